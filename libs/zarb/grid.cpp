/*
 * Builds the evenly spaced points of an interval and tabulates the integrand on given points.
 */
#include "report/arithmetic.h"
#include "zarb/integrand.h"
#include "zarb/zarb.h"

namespace quilmar {

void BENTUKDATA(const double& AWAL, const double& AKHIR, const std::int32_t& NPIAS, double& H,
                PointArray& X) {
    // H is set even when the count is refused below; X is then left alone.
    H = store((Extended{AKHIR} - AWAL) / NPIAS);
    if (NPIAS < 1 || NPIAS > maxSubintervals)
        return;
    X[0] = AWAL;
    for (int r = 1; r < NPIAS; ++r)
        X[r] = store(Extended{X[r - 1]} + H);
    // Set directly, so that the rounding errors of the repeated additions do not reach the end
    // point.
    X[NPIAS] = AKHIR;
}

void DATAAWALZARB(const PointArray& X, PointArray& Y, const CaseNumber& KASUS, std::int32_t& N,
                  FailureFlag& GAGAL, const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    // N counts points, not subintervals. Too large a count is cut down in the caller's variable,
    // and nothing is computed.
    if (N > maxPoints) {
        N = maxPoints;
        GAGAL = 1;
        return;
    }
    GAGAL = 0;
    const Integrand integrand{KASUS, KOEF, DERAJAT, GAGAL};
    for (int i = 0; i < N; ++i) {
        // Stops at once, since the next evaluation would clear GAGAL.
        if (!integrand.evaluate(X[i], Y[i]))
            return;
    }
}

} // namespace quilmar
