/*
 * Solves f(x) = 0 by repeating x = g(x), where case and PROSEDUR pick g from a table of
 * rearrangements. TTETAP packs the step and the root test into an Iteration and hands it to
 * iterate. The test looks at f itself, as short steps alone do not prove a root.
 */
#include "gorm/gorm.h"
#include "gorm/iteration.h"

namespace quilmar {
namespace {

constexpr Layout layout{
    .listingHead = {"Hasil lelaran metode Lelaran Langsung :", dashCount},
    .methodLine = "   Metode\t   :Lelaran Langsung",
};

// A fixed point of g must be a root of f: e^x = 3x^2 gives x = sqrt(e^x / 3). That g yields no
// negative value, so the negative root of problem 1 needs another procedure.
struct Rearrangement {
    int problem;
    int procedure;
    Extended (*g)(Extended x);
};

// The user chooses among these by the lines of data/fungsi1.fdt to fungsi3.fdt: change both.
constexpr Rearrangement rearrangements[] = {
    {1, 1, [](Extended x) { return sqrt(exp(x) / 3); }},
    {1, 2, [](Extended x) { return log(3 * (x * x)); }},
    {1, 3, [](Extended x) { return x + exp(x) - 3 * (x * x); }},

    {2, 1, [](Extended x) { return log(sin(x) / threeTenths); }},
    {2, 2, [](Extended x) { return x - sin(x) + threeTenths * exp(x); }},
    {2, 3, [](Extended x) { return x + sin(x) - threeTenths * exp(x); }},

    {3, 1, [](Extended x) { return sqrt((oneTenth * (x * x * x) - x + 4 + exp(-x)) / 5); }},
    {3, 2, [](Extended x) { return (5 * (x * x) + x - 4 - exp(-x)) / (oneTenth * (x * x)); }},
    {3, 3, [](Extended x) { return oneTenth * (x * x * x) - 5 * (x * x) + 4 + exp(-x); }},
};

Extended iterationFunction(double x, CaseNumber KASUS, int PROSEDUR) {
    for (const auto& [problem, procedure, g] : rearrangements) {
        if (problem == problemOf(KASUS) && procedure == PROSEDUR)
            return g(x);
    }
    // Reached when no g fits, as for case 5 or a PROSEDUR of 4.
    KESALAHANFATAL(FloatingPointFault::Invalid);
}

} // namespace

void TTETAP(double& TEBAKAN, const CaseNumber& KASUS, const std::int32_t& PROSEDUR) {
    const Equation equation(KASUS);
    const Iteration iteration{
        .next =
            [&](double x) {
                // At an exact root g is not computed, since rounding in it could push x off again.
                return equation.vanishesAt(x) ? x : iterationFunction(x, KASUS, PROSEDUR);
            },
        .isRoot = [&](double x) { return isNegligible(equation.f(x)); },
        // Convergence is only linear, so where f is steep the steps are short before f is small.
        .persists = true,
    };
    iterate(layout, iteration, TEBAKAN);
}

} // namespace quilmar
