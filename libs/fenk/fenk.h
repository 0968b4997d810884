// FENK: numerical differentiation.
//
// A run makes a table of equally spaced points with DATAAWAL1, estimates the derivatives at one of
// them with BDMAJU, BDMUNDUR or BDPUSAT, and reports with DATAHASIL1. A count passed in that is
// larger than its array is taken as the size of the array.
#pragma once

#include "report/interface.h"

namespace quilmar {

inline constexpr int maxDerivatives = 4;
/// Element k is the estimate of the derivative of order k + 1.
using DerivativeList = std::array<double, maxDerivatives>;

/// Fills X and Y with the function KASUS from AWAL, in steps of H, up to AKHIR:
///   1  1 + (log10 x)^2, undefined unless x is positive
///   2  the polynomial KOEF of degree DERAJAT (at most 50); no other case reads these two
///   3  a fixed table of 1 / (1 + x) from 0 to 1 in steps of 0.125; writes X, Y and N only
///   4  2 x^2 e^(x + 1)
/// N receives the count. It is 1 or less when H leads away from AKHIR; the first point is filled
/// even then. GAGAL is set by an undefined value, which ends the table, and with nothing filled by
/// more than 101 points, which make N 101.
QUILMAR_EXPORT void DATAAWAL1(const double& AWAL, const double& AKHIR, PointArray& X, PointArray& Y,
                              const double& H, const CaseNumber& KASUS, std::int32_t& N,
                              const CoefficientVector& KOEF, const std::int32_t& DERAJAT,
                              FailureFlag& GAGAL);

/// Forward differences at the first point within 1e-6 of XP, in a table of N points spaced by H.
/// D receives the JUMLAH derivatives, 0 to 4, for which the point has enough neighbours. GAGAL
/// tells whether there is no such point. Rewrites "out1.tmp" with its head, whatever the outcome.
QUILMAR_EXPORT void BDMAJU(const PointArray& X, const PointArray& Y, const double& XP,
                           const double& H, const std::int32_t& N, DerivativeList& D,
                           std::int32_t& JUMLAH, FailureFlag& GAGAL);

/// Backward differences, called like BDMAJU. They give two derivatives at most.
QUILMAR_EXPORT void BDMUNDUR(const PointArray& X, const PointArray& Y, const double& XP,
                             const double& H, const std::int32_t& N, DerivativeList& D,
                             std::int32_t& JUMLAH, FailureFlag& GAGAL);

/// Central differences, called like BDMAJU.
QUILMAR_EXPORT void BDPUSAT(const PointArray& X, const PointArray& Y, const double& XP,
                            const double& H, const std::int32_t& N, DerivativeList& D,
                            std::int32_t& JUMLAH, FailureFlag& GAGAL);

/// Adds the JUMLAH derivatives D to "out1.tmp" and writes the N points into "out2.tmp".
QUILMAR_EXPORT void DATAHASIL1(const PointArray& X, const PointArray& Y, const std::int32_t& N,
                               const DerivativeList& D, const std::int32_t& JUMLAH);

} // namespace quilmar
