#include "report/polynomial.h"

#include "report/arithmetic.h"

namespace quilmar {

void PANGKAT(double X, int K, double& F) {
    F = store(X);
    for (int i = 1; i < K; ++i)
        F = store(Extended{X} * F);
}

// Not Horner's scheme: it rounds differently, and that shows in the printed digits.
void POLINOM(const CoefficientVector& KOEF, int DERAJAT, double X, double& F) {
    if (DERAJAT > maxDegree)
        KESALAHANFATAL(FloatingPointFault::Invalid);
    F = store(KOEF[0]);
    for (int i = 1; i <= DERAJAT; ++i) {
        double power = 0;
        PANGKAT(X, i, power);
        F = store(Extended{KOEF[i]} * power + F);
    }
}

} // namespace quilmar
