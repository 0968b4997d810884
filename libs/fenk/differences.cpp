/*
 * Estimates derivatives at one tabulated point from weighted sums of the ordinates around it. The
 * exported functions differ in the formula table they hand to differentiate, which finds the point
 * and walks the table from low to high order. The listing is left closed with its head alone, so
 * that DATAHASIL1 can append the derivatives afterwards.
 */
#include "fenk/fenk.h"
#include "report/arithmetic.h"
#include "report/report.h"

#include <algorithm>
#include <span>

namespace quilmar {
namespace {

constexpr double pointTolerance = 1.0e-6F;

/// `weight` times the ordinate `offset` points after the one in question.
struct Term {
    int weight;
    int offset;
};

/// The derivative of one order: the sum of the terms / (divisor * h^order).
struct Formula {
    int order;
    // Shorter formulas leave the remaining terms at weight 0 and offset 0. These add nothing to
    // the sum, and the point they refer to is the one in question, so they do not disturb
    // hasItsPoints.
    std::array<Term, 5> terms;
    int divisor = 1;
};

struct DifferenceMethod {
    Head head;
    /// By rising order. Of the formulas for one order, the first whose points exist is used.
    std::span<const Formula> formulas;
};

constexpr Formula forwardFormulas[] = {
    {1, {{{-3, 0}, {4, 1}, {-1, 2}}}, 2},      {1, {{{1, 1}, {-1, 0}}}},
    {2, {{{2, 0}, {-5, 1}, {4, 2}, {-1, 3}}}}, {2, {{{1, 0}, {-2, 1}, {1, 2}}}},
    {3, {{{-1, 0}, {3, 1}, {-3, 2}, {1, 3}}}}, {4, {{{1, 0}, {-4, 1}, {6, 2}, {-4, 3}, {1, 4}}}},
};

constexpr Formula backwardFormulas[] = {
    {1, {{{1, 0}, {-1, -1}}}},
    {2, {{{1, 0}, {-2, -1}, {1, -2}}}},
};

// For orders 1 and 2 the five-point formula must come before the three-point one, which serves
// next to the table's ends.
constexpr Formula centralFormulas[] = {
    {1, {{{-1, 2}, {8, 1}, {-8, -1}, {1, -2}}}, 12},
    {1, {{{1, 1}, {-1, -1}}}, 2},
    {2, {{{-1, 2}, {16, 1}, {-30, 0}, {16, -1}, {-1, -2}}}, 12},
    {2, {{{1, 1}, {-2, 0}, {1, -1}}}},
    {3, {{{1, 2}, {-2, 1}, {2, -1}, {-1, -2}}}, 2},
    {4, {{{1, 2}, {-4, 1}, {6, 0}, {-4, -1}, {1, -2}}}},
};

constexpr DifferenceMethod forward{{"Hampiran Beda Maju", 18}, forwardFormulas};
constexpr DifferenceMethod backward{{"Hampiran Beda Mundur", 20}, backwardFormulas};
constexpr DifferenceMethod central{{"Hampiran Beda Pusat", 20}, centralFormulas};

bool hasItsPoints(const Formula& formula, int i, int count) {
    return std::ranges::all_of(formula.terms, [&](const Term& term) {
        return i + term.offset >= 0 && i + term.offset < count;
    });
}

// With ordinates 1, 4, 9 (x^2 at 1, 2, 3) and h = 1, the first forward formula gives (-3 + 16 - 9)
// / 2 = 2, the slope at 1.
double estimate(const Formula& formula, const PointArray& y, int i, double h) {
    Extended sum = 0;
    for (const Term& term : formula.terms)
        sum = sum + term.weight * Extended{y[i + term.offset]};
    Extended power = 1;
    for (int k = 0; k < formula.order; ++k)
        power = power * h;
    return store(sum / (formula.divisor * power));
}

void differentiate(const DifferenceMethod& method, const PointArray& x, const PointArray& y,
                   double xp, double h, int n, DerivativeList& D, std::int32_t& JUMLAH,
                   FailureFlag& GAGAL) {
    LAPORAN listing;
    startReport(listing, listingFile, TIMPA, method.head);
    TUTUPLAPORAN(listing);

    GAGAL = 0;
    JUMLAH = 0;
    const int count = std::clamp(n, 0, maxPoints);
    int i = 0;
    while (i < count && abs(Extended{xp} - x[i]) > pointTolerance)
        ++i;
    if (i == count) {
        GAGAL = 1;
        return;
    }
    for (const Formula& formula : method.formulas) {
        // JUMLAH + 1 is the order still wanted, so a second formula for an order already estimated
        // is skipped, and an order without its points ends the list: D has no gaps. With 5 points
        // and i = 1, central differences use the three-point formulas for orders 1 and 2 and stop
        // there, as order 3 needs the point at i - 2.
        if (formula.order == JUMLAH + 1 && hasItsPoints(formula, i, count)) {
            D[JUMLAH] = estimate(formula, y, i, h);
            ++JUMLAH;
        }
    }
}

} // namespace

void BDMAJU(const PointArray& X, const PointArray& Y, const double& XP, const double& H,
            const std::int32_t& N, DerivativeList& D, std::int32_t& JUMLAH, FailureFlag& GAGAL) {
    differentiate(forward, X, Y, XP, H, N, D, JUMLAH, GAGAL);
}

void BDMUNDUR(const PointArray& X, const PointArray& Y, const double& XP, const double& H,
              const std::int32_t& N, DerivativeList& D, std::int32_t& JUMLAH, FailureFlag& GAGAL) {
    differentiate(backward, X, Y, XP, H, N, D, JUMLAH, GAGAL);
}

void BDPUSAT(const PointArray& X, const PointArray& Y, const double& XP, const double& H,
             const std::int32_t& N, DerivativeList& D, std::int32_t& JUMLAH, FailureFlag& GAGAL) {
    differentiate(central, X, Y, XP, H, N, D, JUMLAH, GAGAL);
}

} // namespace quilmar
