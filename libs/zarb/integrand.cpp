/*
 * Evaluates the integrand that a case number selects: a polynomial with the caller's coefficients,
 * or a fixed function that can fail through GAGAL.
 */
#include "zarb/integrand.h"

#include "report/arithmetic.h"
#include "report/polynomial.h"

namespace quilmar {
namespace {

constexpr CaseNumber polynomialCase = 3;

// Single precision on purpose, here and in the table: it shows in the printed digits.
constexpr double twoPi = 6.2831855F;
constexpr std::array hourlyHeatFlow{0.1F,  1.62F, 5.32F, 6.29F, 7.8F,  8.81F, 8.0F, 8.57F,
                                    8.03F, 7.04F, 6.27F, 5.56F, 3.54F, 1.0F,  0.2F};

double squaredCurrent(Extended t) {
    constexpr double period = 1;
    // Zero outside the first half period. At t = 0.25 the current is 5 * 0.6065 * 1 = 3.03 and its
    // square 9.20.
    if (t < 0 || t > period / 2)
        return 0;
    const Extended current = store(5 * exp(-2 * t) * sin(twoPi * t));
    return store(current * current);
}

void FUNGSI(double X, double& F, CaseNumber KASUS, FailureFlag& GAGAL) {
    const Extended x = X;
    GAGAL = 0;
    switch (KASUS) {
    case 1:
        F = store(x * x * cos(x * x));
        break;
    case 2:
        // At x = 0 the denominator is 0 and F stays unset.
        if (const Extended denominator = store(x * (exp(x) + 1)); denominator == 0)
            GAGAL = 1;
        else
            F = store(1 / denominator);
        break;
    case 5:
        F = squaredCurrent(x);
        break;
    case 6:
        // Whole x from 0 to 14 have a value; 2.5 or 15 leaves F as the caller had it, without a
        // failure.
        if (X >= 0 && X < hourlyHeatFlow.size() && X == std::floor(X))
            F = hourlyHeatFlow[static_cast<std::size_t>(X)];
        break;
    default:
        break;
    }
}

} // namespace

bool Integrand::evaluate(double x, double& f) const {
    // This path does not touch GAGAL, so whoever reads the flag afterwards must have cleared it
    // before.
    if (KASUS == polynomialCase) {
        POLINOM(KOEF, DERAJAT, x, f);
        return true;
    }
    FUNGSI(x, f, KASUS, GAGAL);
    return GAGAL == 0;
}

} // namespace quilmar
