// GORM: roots of nonlinear equations.
//
// KASUS, of which only the low 16 bits count, selects f in f(x) = 0:
//   1  e^x - 3x^2
//   2  sin x - 0.3 e^x
//   3  0.1x^3 - 5x^2 - x + 4 + e^(-x)
//   5  (P + a/x^2)(x - b) - R T, the volume of a gas by van der Waals
//   6  P x - R T, the volume of an ideal gas
// Case 4, a polynomial, is solved by POL. For that and any other number f cannot be computed.
//
// A method puts its iterations into "out1.tmp", and its starting values and outcome into
// "out2.tmp". The last line there holds "Akar" and the root only if a root was found.
//
// The open methods, those that start from guesses, stop at a step below 1e-6 and take the point as
// a root if |f| <= 1e-5 there. They end with "Lelaran divergen" if it is none, after 1000
// iterations, and at a step that cannot be computed. A guess at which f is exactly 0 is a root.
#pragma once

#include "report/interface.h"

namespace quilmar {

inline constexpr int maxIntervals = 50;

/// Interval i reaches from lower[i] to upper[i].
struct IntervalList {
    std::array<double, maxIntervals> lower, upper;
};

/// Fills X with N abscissas from AWAL in steps of H, and Y with f at them. More than 101 points set
/// GAGAL, and nothing is filled. A fault in computing a value is a fatal error. KOEF and DERAJAT
/// are not read.
QUILMAR_EXPORT void DATAAWALGORM(PointArray& X, PointArray& Y, const CaseNumber& KASUS,
                                 const std::int32_t& N, FailureFlag& GAGAL, const double& AWAL,
                                 const double& H, const CoefficientVector& KOEF,
                                 const std::int32_t& DERAJAT);

/// Walks [AWAL, AKHIR] in steps of H, the last of which may be shorter, and lists in SELANG the
/// first 50 steps over which f changes sign or reaches 0. JUMLAH receives their count; GAGAL is set
/// when there is none, as for a step of 0 or less. Points where f cannot be computed are passed
/// over, and a search of more than 100,000 steps is made on a coarser or shorter grid.
QUILMAR_EXPORT void CARISELANG(const double& AWAL, const double& AKHIR, const double& H,
                               const CaseNumber& KASUS, FailureFlag& GAGAL, IntervalList& SELANG,
                               std::int32_t& JUMLAH);

/// Bisection of [AWAL, AKHIR], which is narrowed in place until its width or |f| is below 1e-5.
/// Unless f changes sign over it or is 0 at an end, the outcome is "Tidak ada akar!". A value that
/// cannot be computed is a fatal error.
QUILMAR_EXPORT void BAGIDUA(double& AWAL, double& AKHIR, const CaseNumber& KASUS);

/// Regula falsi, halving the function value at an end that is kept. Called like BAGIDUA.
QUILMAR_EXPORT void REGFALSI(double& AWAL, double& AKHIR, const CaseNumber& KASUS);

/// Newton-Raphson from TEBAKAN, which receives the last iterate.
QUILMAR_EXPORT void N_RAPSON(double& TEBAKAN, const CaseNumber& KASUS);

/// Newton-Raphson modified for multiple roots, that is, on f/f'. Called like N_RAPSON.
QUILMAR_EXPORT void N_RMODIF(double& TEBAKAN, const CaseNumber& KASUS);

/// The fixed-point iteration x = g(x) from TEBAKAN, which receives the last iterate. PROSEDUR, 1 to
/// 3, is the line of "fungsi1.fdt" to "fungsi3.fdt" that states g; without such a g no step can be
/// computed. A short step that is not yet at a root does not stop it.
QUILMAR_EXPORT void TTETAP(double& TEBAKAN, const CaseNumber& KASUS, const std::int32_t& PROSEDUR);

/// Newton-Raphson on the polynomial KOEF of degree DERAJAT from TEBAKAN, which receives the last
/// iterate; with a degree outside 0 to 50 no step can be computed. A short step that is not yet at
/// a root does not stop it. Whatever the scale of the coefficients, a root is reported only beside
/// a real one that rounding errors do not blur by more than about 0.001 (0.1% for a root beyond 1).
QUILMAR_EXPORT void POL(const std::int32_t& DERAJAT, const CoefficientVector& KOEF,
                        double& TEBAKAN);

/// The secant method from TEBAKAN1 and TEBAKAN2, which receive the last two iterates, TEBAKAN2 the
/// newer. It also stops where the secant is flat.
QUILMAR_EXPORT void SECANT(double& TEBAKAN1, double& TEBAKAN2, const CaseNumber& KASUS);

/// The secant method modified for multiple roots, that is, on f/f'. Called like SECANT.
QUILMAR_EXPORT void SECMODIF(double& TEBAKAN1, double& TEBAKAN2, const CaseNumber& KASUS);

} // namespace quilmar
