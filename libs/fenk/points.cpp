/*
 * Fills the table of points that the difference formulas work on. One case copies a fixed table;
 * for the others pointCount derives the number of points from the interval before anything is
 * written, and the values then follow one by one from POLINOM or FUNGSITURUNAN.
 */
#include "fenk/fenk.h"
#include "report/arithmetic.h"
#include "report/polynomial.h"

#include <algorithm>

namespace quilmar {
namespace {

constexpr CaseNumber polynomialCase = 2;
constexpr CaseNumber fixedTableCase = 3;

constexpr double fixedStep = 0.125;
// Single precision on purpose: it shows in the printed digits of the derivatives.
constexpr std::array fixedOrdinates{1.0F,     0.88889F, 0.8F,     0.72727F, 0.66667F,
                                    0.61538F, 0.57143F, 0.53333F, 0.5F};

void FUNGSITURUNAN(double X, CaseNumber KASUS, double& F, FailureFlag& GAGAL) {
    const Extended x = X;
    GAGAL = 0;
    switch (KASUS) {
    case 1:
        if (x <= 0)
            GAGAL = 1;
        else
            F = store(1 + log10(x) * log10(x));
        break;
    case 4:
        F = store(2 * x * x * exp(x + 1));
        break;
    default:
        break;
    }
}

void fillFixedTable(PointArray& x, PointArray& y, std::int32_t& count) {
    count = fixedOrdinates.size();
    for (int i = 0; i < count; ++i) {
        x[i] = store(Extended{fixedStep} * i);
        y[i] = fixedOrdinates[i];
    }
}

/// The number of points in an interval that is `steps` steps long.
std::int64_t pointCount(Extended steps) {
    // A quotient this large in either direction counts as too many points, which also keeps the
    // integer conversions below in range.
    if (steps >= 0x1p31 || steps < -0x1p31)
        return maxPoints + 1;
    // A step that divides the interval reaches its end, however the quotient was rounded.
    const std::int64_t nearest = std::llround(steps.value());
    if (nearest >= 0 && abs(steps - static_cast<double>(nearest)) <= wholeStepTolerance)
        return nearest + 1;
    // Left over are fractions of a step and steps that lead away from the end. 2.5 steps make 3
    // points, at 0, 1 and 2 steps; -2.5 make -1, for which the caller still fills the first point.
    const bool hasFraction = steps != std::trunc(steps.value());
    return static_cast<std::int64_t>(store(steps)) + (hasFraction ? 1 : 0);
}

} // namespace

void DATAAWAL1(const double& AWAL, const double& AKHIR, PointArray& X, PointArray& Y,
               const double& H, const CaseNumber& KASUS, std::int32_t& N,
               const CoefficientVector& KOEF, const std::int32_t& DERAJAT, FailureFlag& GAGAL) {
    if (KASUS == fixedTableCase) {
        fillFixedTable(X, Y, N);
        return;
    }
    GAGAL = 0;
    const std::int64_t count = pointCount((Extended{AKHIR} - AWAL) / H);
    // The count can slightly exceed 32 bits, so it is limited before it is narrowed.
    N = static_cast<std::int32_t>(std::min<std::int64_t>(count, maxPoints));
    if (count > maxPoints) {
        GAGAL = 1;
        return;
    }
    for (int i = 0; i < std::max(N, 1) && GAGAL == 0; ++i) {
        // Each abscissa builds on the stored one before it, so the points must be filled in order.
        X[i] = i == 0 ? AWAL : store(Extended{X[i - 1]} + H);
        if (KASUS == polynomialCase)
            POLINOM(KOEF, DERAJAT, X[i], Y[i]);
        else
            FUNGSITURUNAN(X[i], KASUS, Y[i], GAGAL);
    }
}

} // namespace quilmar
