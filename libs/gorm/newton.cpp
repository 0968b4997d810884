/*
 * Fits two Newton variants to the shared iterate. A NewtonMethod pairs the report texts with a
 * step function, and solve binds that step and the residual test to one Equation, which the
 * lambdas hold by reference while iterate runs. persists stays false, so the first short step
 * decides between root and failure.
 */
#include "gorm/gorm.h"
#include "gorm/iteration.h"

namespace quilmar {
namespace {

struct NewtonMethod {
    Layout layout;
    Extended (*step)(const Equation& equation, double x);
};

Extended plainStep(const Equation& equation, double x) {
    return newtonStep(x, equation.f(x), equation.df(x));
}

Extended multipleRootStep(const Equation& equation, double x) {
    const Extended f = equation.f(x);
    const Extended df = equation.df(x);
    // For f = (x - 1)^2 at x = 3, the values 4, 4 and 2 give 3 - 16 / (16 - 8) = 1, where
    // plainStep only gets to 2.
    return f == 0 ? x : x - f * df / (df * df - f * equation.d2f(x));
}

constexpr NewtonMethod newtonRaphson{
    .layout{
        .listingHead = {"Hasil lelaran metode Newton Raphson :", dashCount},
        .methodLine = "   Metode\t   :Newton Raphson",
    },
    .step = plainStep,
};

constexpr NewtonMethod modifiedNewtonRaphson{
    .layout{
        .listingHead = {"Hasil lelaran metode Newton Raphson Modifikasi:", 51},
        .methodLine = "Metode : Newton Raphson Modifikasi",
        .rootLabel = " Akar = ",
    },
    .step = multipleRootStep,
};

void solve(const NewtonMethod& method, double& guess, CaseNumber KASUS) {
    const Equation equation(KASUS);
    const Iteration iteration{
        .next = [&](double x) { return method.step(equation, x); },
        .isRoot = [&](double x) { return isNegligible(equation.f(x)); },
    };
    iterate(method.layout, iteration, guess);
}

} // namespace

void N_RAPSON(double& TEBAKAN, const CaseNumber& KASUS) {
    solve(newtonRaphson, TEBAKAN, KASUS);
}

void N_RMODIF(double& TEBAKAN, const CaseNumber& KASUS) {
    solve(modifiedNewtonRaphson, TEBAKAN, KASUS);
}

} // namespace quilmar
