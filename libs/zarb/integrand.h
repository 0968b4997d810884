#pragma once

#include "report/interface.h"

namespace quilmar {

/// The function that a call integrates, bound to the flag through which it reports.
struct Integrand {
    CaseNumber KASUS;
    const CoefficientVector& KOEF;
    int DERAJAT;
    FailureFlag& GAGAL;

    /// Puts the value at x into f. Returns false, leaving f alone, where it is undefined.
    [[nodiscard]] bool evaluate(double x, double& f) const;
};

} // namespace quilmar
