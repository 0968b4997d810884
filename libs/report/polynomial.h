#pragma once

#include "report/interface.h"

namespace quilmar {

/// F = X to the power K, for K >= 1, with every product rounded.
void PANGKAT(double X, int K, double& F);

/// F = the polynomial at X, summed term by term from the constant upward. A degree above 50 is an
/// invalid operation.
void POLINOM(const CoefficientVector& KOEF, int DERAJAT, double X, double& F);

} // namespace quilmar
