// ZARB: numerical integration.
//
// KASUS selects the integrand:
//   1  x^2 cos(x^2)
//   2  1 / (x (e^x + 1)), undefined at 0
//   3  the polynomial KOEF of degree DERAJAT (at most 50); no other case reads these two
//   5  the square of the current 5 e^(-2t) sin(2 pi t), cut off at t = 0.5, on [0, 1]
//   6  a heat flow, known at the whole hours 0 to 14 only
//
// A rule puts the integral into HASIL, its table into "out1.tmp", and its formula and result into
// "out2.tmp". Where the integrand is undefined it stops without a result and sets GAGAL; other
// evaluations clear the flag, except those of case 3, which leave it alone.
#pragma once

#include "report/interface.h"

namespace quilmar {

inline constexpr int maxSubintervals = maxPoints - 1;

/// Divides [AWAL, AKHIR] into NPIAS subintervals: H receives their width and X their NPIAS + 1
/// ends. For a count outside 1 to 100, X is left as it is.
QUILMAR_EXPORT void BENTUKDATA(const double& AWAL, const double& AKHIR, const std::int32_t& NPIAS,
                               double& H, PointArray& X);

/// Fills Y with the integrand at the first N abscissas of X. More than 101 points set N to 101 and
/// GAGAL to 1, and nothing is filled.
QUILMAR_EXPORT void DATAAWALZARB(const PointArray& X, PointArray& Y, const CaseNumber& KASUS,
                                 std::int32_t& N, FailureFlag& GAGAL, const CoefficientVector& KOEF,
                                 const std::int32_t& DERAJAT);

/// The trapezoid rule on the grid X, of step H, that BENTUKDATA made for NPIAS subintervals.
/// A count outside 1 to 100 sets GAGAL, and nothing is written.
QUILMAR_EXPORT void TRAPESIUM(const PointArray& X, const double& H, const std::int32_t& NPIAS,
                              const CaseNumber& KASUS, FailureFlag& GAGAL, double& HASIL,
                              const CoefficientVector& KOEF, const std::int32_t& DERAJAT);

/// Simpson's 1/3 rule, called like TRAPESIUM. The caller sees to it that NPIAS is even.
QUILMAR_EXPORT void SIMPSON_1_3(const PointArray& X, const double& H, const std::int32_t& NPIAS,
                                const CaseNumber& KASUS, FailureFlag& GAGAL, double& HASIL,
                                const CoefficientVector& KOEF, const std::int32_t& DERAJAT);

/// Simpson's 3/8 rule, called like TRAPESIUM. The caller sees to it that NPIAS is a multiple of 3.
QUILMAR_EXPORT void SIMPSON_3_8(const PointArray& X, const double& H, const std::int32_t& NPIAS,
                                const CaseNumber& KASUS, FailureFlag& GAGAL, double& HASIL,
                                const CoefficientVector& KOEF, const std::int32_t& DERAJAT);

/// The midpoint rule on NPIAS subintervals of [AWAL, AKHIR]. A count of 0 is a division by zero;
/// any other outside 1 to 100 sets GAGAL, and nothing is written.
QUILMAR_EXPORT void T_TENGAH(const double& AWAL, const double& AKHIR, const std::int32_t& NPIAS,
                             const CaseNumber& KASUS, FailureFlag& GAGAL, double& HASIL,
                             const CoefficientVector& KOEF, const std::int32_t& DERAJAT);

/// Romberg's method from the trapezoid values for 1, 2, 4, ... NPIAS subintervals. GAGAL must be 0
/// on entry. A count of 0 or less is a math error; any other but a power of two up to 64 sets
/// GAGAL, and nothing is written.
QUILMAR_EXPORT void ROMBERG(const double& AWAL, const double& AKHIR, const std::int32_t& NPIAS,
                            const CaseNumber& KASUS, FailureFlag& GAGAL, double& HASIL,
                            const CoefficientVector& KOEF, const std::int32_t& DERAJAT);

/// The Gauss-Legendre rules with 2 to 6 points on [AWAL, AKHIR]. They have no flag: where the
/// integrand is undefined, HASIL is left as it is and the reports hold their heads only.
QUILMAR_EXPORT void GL2TITIK(const double& AWAL, const double& AKHIR, const CaseNumber& KASUS,
                             double& HASIL, const CoefficientVector& KOEF,
                             const std::int32_t& DERAJAT);
QUILMAR_EXPORT void GL3TITIK(const double& AWAL, const double& AKHIR, const CaseNumber& KASUS,
                             double& HASIL, const CoefficientVector& KOEF,
                             const std::int32_t& DERAJAT);
QUILMAR_EXPORT void GL4TITIK(const double& AWAL, const double& AKHIR, const CaseNumber& KASUS,
                             double& HASIL, const CoefficientVector& KOEF,
                             const std::int32_t& DERAJAT);
QUILMAR_EXPORT void GL5TITIK(const double& AWAL, const double& AKHIR, const CaseNumber& KASUS,
                             double& HASIL, const CoefficientVector& KOEF,
                             const std::int32_t& DERAJAT);
QUILMAR_EXPORT void GL6TITIK(const double& AWAL, const double& AKHIR, const CaseNumber& KASUS,
                             double& HASIL, const CoefficientVector& KOEF,
                             const std::int32_t& DERAJAT);

/// The double integral of sqrt(x^2 + y^2) by Simpson's 1/3 rule in both directions, on the grids X
/// (step HX, NPIASX subintervals) and Y (HY, NPIASY). An odd count sets GAGAL and says so in
/// "out2.tmp"; a count above 100, or an even one below 2, sets GAGAL and writes nothing.
QUILMAR_EXPORT void ZARBANDA(const PointArray& X, const PointArray& Y, const double& HX,
                             const double& HY, const std::int32_t& NPIASX,
                             const std::int32_t& NPIASY, FailureFlag& GAGAL, double& HASIL);

} // namespace quilmar
