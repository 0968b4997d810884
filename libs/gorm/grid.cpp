#include "gorm/equation.h"
#include "gorm/gorm.h"

#include <algorithm>

namespace quilmar {
namespace {

/// The search runs whenever the user leaves a field, so it must not be felt.
constexpr int maxSearchSteps = 100'000;

/// Steps of equal width over a range, the last cut off at its end.
struct SearchGrid {
    Interval range;
    Extended width;

    [[nodiscard]] Extended stepCount() const {
        return (Extended{range.upper} - range.lower) / width;
    }

    [[nodiscard]] double point(int i) const {
        return store(std::min<Extended>(range.lower + i * width, range.upper));
    }
};

/// The grid asked for, unless it has too many steps. It is then confined to where the roots are
/// before it is widened, lest a vast range leave all of them inside one step.
SearchGrid affordable(SearchGrid grid, Interval bounds) {
    if (grid.stepCount() > maxSearchSteps) {
        grid.range = {std::max(grid.range.lower, bounds.lower),
                      std::min(grid.range.upper, bounds.upper)};
        grid.width = grid.width * std::max<Extended>(grid.stepCount() / maxSearchSteps, 1);
    }
    return grid;
}

/// Whether a step holds a root that the step before it, if that was listed, has not shown.
bool holdsNewRoot(const Equation& equation, Interval step, bool followsListedStep) {
    const auto test = [&] {
        const Extended atLower = equation.f(step.lower);
        const Extended atUpper = equation.f(step.upper);
        return atLower * atUpper < 0 || atUpper == 0 || (atLower == 0 && !followsListedStep);
    };
    return attempt(test).value_or(false);
}

int listBrackets(const SearchGrid& wanted, CaseNumber KASUS, IntervalList& brackets) {
    const Equation equation(KASUS);
    const Interval bounds = rootBounds(KASUS);
    const SearchGrid grid = affordable(wanted, bounds);
    int count = 0;
    for (int i = 0; grid.point(i) < grid.range.upper && count < maxIntervals; ++i) {
        const Interval step{grid.point(i), grid.point(i + 1)};
        // Far from the roots f overflows at every point, and that is slow to find out.
        if (step.lower == step.upper || step.upper < bounds.lower || step.lower > bounds.upper)
            continue;
        if (holdsNewRoot(equation, step, count > 0 && brackets.upper[count - 1] == step.lower)) {
            brackets.lower[count] = step.lower;
            brackets.upper[count] = step.upper;
            ++count;
        }
    }
    return count;
}

} // namespace

void DATAAWALGORM(PointArray& X, PointArray& Y, const CaseNumber& KASUS, const std::int32_t& N,
                  FailureFlag& GAGAL, const double& AWAL, const double& H,
                  const CoefficientVector& /*KOEF*/, const std::int32_t& /*DERAJAT*/) {
    if (N > maxPoints) {
        GAGAL = 1;
        return;
    }
    for (int i = 0; i < N; ++i) {
        X[i] = store(AWAL + i * Extended{H});
        FX(X[i], KASUS, Y[i]);
    }
}

void CARISELANG(const double& AWAL, const double& AKHIR, const double& H, const CaseNumber& KASUS,
                FailureFlag& GAGAL, IntervalList& SELANG, std::int32_t& JUMLAH) {
    const auto search = [&] { return listBrackets({{AWAL, AKHIR}, H}, KASUS, SELANG); };
    JUMLAH = H > 0 ? attempt(search).value_or(0) : 0;
    GAGAL = JUMLAH == 0 ? 1 : 0;
}

} // namespace quilmar
