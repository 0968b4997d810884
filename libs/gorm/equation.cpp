/*
 * Holds the worked equations with their first two derivatives and computes one of these at a
 * point. FX, DFX and D2FX each pass a pointer to the wanted member to evaluate, which looks the
 * problem up by case number. A case without an entry leaves the caller's value as it was, and
 * Equation relies on this: the NaN it starts from survives.
 */
#include "gorm/equation.h"

#include <algorithm>

namespace quilmar {
namespace {

// 6 * 0.1, from differentiating the cubic term of problem 3 twice.
constexpr double sixTenths = 0.6F;

// Carbon monoxide: pressure, temperature, the gas constant and the two of van der Waals.
constexpr double P = 70;
constexpr double T = 215;
constexpr double R = 0.08314F;
constexpr double a = 1.463F;
constexpr double b = 0.0394F;

using Formula = Extended (*)(Extended x);

// When f changes, df and d2f must follow. CARISELANG passes over steps outside rootBounds, so
// bounds that are too narrow hide roots.
struct Problem {
    int number;
    Formula f;
    Formula df;
    Formula d2f;
    Interval rootBounds;
};

// Entries are found by number, not by position, so 4 can be absent. The roots of problem 1 lie
// near -0.46, 0.91 and 3.73, all inside its bounds of -1 and 4.
constexpr std::array problems{
    Problem{
        .number = 1,
        .f = [](Extended x) { return exp(x) - 3 * (x * x); },
        .df = [](Extended x) { return exp(x) - 6 * x; },
        .d2f = [](Extended x) { return exp(x) - 6; },
        .rootBounds = {-1, 4},
    },
    Problem{
        .number = 2,
        .f = [](Extended x) { return sin(x) - threeTenths * exp(x); },
        .df = [](Extended x) { return cos(x) - threeTenths * exp(x); },
        .d2f = [](Extended x) { return -sin(x) - threeTenths * exp(x); },
        // The roots go on to the left for as long as the sine can be computed.
        .rootBounds = {-0x1p31, 2},
    },
    Problem{
        .number = 3,
        .f = [](Extended x) { return oneTenth * (x * x * x) - 5 * (x * x) - x + 4 + exp(-x); },
        .df = [](Extended x) { return threeTenths * (x * x) - 10 * x - 1 - exp(-x); },
        .d2f = [](Extended x) { return sixTenths * x - 10 + exp(-x); },
        .rootBounds = {-5, 51},
    },
    Problem{
        .number = 5,
        .f = [](Extended x) { return (P + a / (x * x)) * (x - b) - Extended{R} * T; },
        .df = [](Extended x) { return P - a / (x * x) + 2 * Extended{a} * b / (x * x * x); },
        .d2f =
            [](Extended x) {
                // Multiplied out, f is P x - P b + a / x - a b / x^2 - R T; differentiating twice
                // leaves these two terms.
                return 2 * Extended{a} / (x * x * x) - 6 * Extended{a} * b / (x * x * x * x);
            },
        .rootBounds = {0, 1},
    },
    Problem{
        .number = 6,
        .f = [](Extended x) { return P * x - Extended{R} * T; },
        .df = [](Extended) { return Extended{P}; },
        .d2f = [](Extended) { return Extended{0}; },
        .rootBounds = {0, 1},
    },
};

const Problem* findProblem(CaseNumber KASUS) {
    // A case number of 65537 finds problem 1, as problemOf keeps the low 16 bits.
    const auto found = std::ranges::find(problems, problemOf(KASUS), &Problem::number);
    return found == problems.end() ? nullptr : &*found;
}

void evaluate(Formula Problem::*formula, double x, CaseNumber KASUS, double& value) {
    if (const Problem* problem = findProblem(KASUS))
        value = store((problem->*formula)(x));
}

} // namespace

void FX(double X, CaseNumber KASUS, double& F) {
    evaluate(&Problem::f, X, KASUS, F);
}

void DFX(double X, CaseNumber KASUS, double& F) {
    evaluate(&Problem::df, X, KASUS, F);
}

void D2FX(double X, CaseNumber KASUS, double& F) {
    evaluate(&Problem::d2f, X, KASUS, F);
}

Interval rootBounds(CaseNumber KASUS) {
    const Problem* problem = findProblem(KASUS);
    // Without a problem both bounds are 0.
    return problem != nullptr ? problem->rootBounds : Interval{};
}

} // namespace quilmar
