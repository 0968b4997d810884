// DUVEX: polynomial interpolation.
//
// A run takes a table of points X, Y with ascending abscissas, from DATAAWAL or from the caller.
// DATAPROSES moves the DERAJAT + 1 points around XP, the window, to its front and starts
// "out1.tmp". One method then puts the value at XP of the polynomial through the window into HASIL
// and its DERAJAT + 1 terms into C, adds its table to "out1.tmp", and writes the polynomial and its
// value into "out2.tmp".
//
// Given a degree outside 1 to 100, a method does nothing.
#pragma once

#include "report/interface.h"

namespace quilmar {

/// One value for each point of the window.
using TermList = std::array<double, maxPoints>;

/// Fills X and Y with N points (at least one), from AWAL in steps of H, of the function KASUS:
///   1  ln(3x^2 + e^(3x))
///   2  sqrt(e^x + cos x) / (x^2 + 1), undefined unless e^x + cos x is positive
/// GAGAL must be 0 on entry. An undefined value sets it and ends the table. More than 101 points
/// set N to 101 and GAGAL to 1, and nothing is filled.
QUILMAR_EXPORT void DATAAWAL(PointArray& X, PointArray& Y, const CaseNumber& KASUS, std::int32_t& N,
                             FailureFlag& GAGAL, const double& AWAL, const double& H);

/// Lists the N points, moves the window to the front of X and Y, and lists the window. As far as
/// the table allows, DERAJAT / 2 + 1 of its points lie at or below XP. Does nothing unless
/// 1 <= DERAJAT < N <= 101.
QUILMAR_EXPORT void DATAPROSES(const double& XP, const std::int32_t& DERAJAT, const std::int32_t& N,
                               PointArray& X, PointArray& Y);

/// Lagrange's form. C receives the values of the basis polynomials at XP. "out1.tmp" must exist.
/// Two equal abscissas are a floating-point error.
QUILMAR_EXPORT void LAGRANGE(const double& XP, const std::int32_t& DERAJAT, const PointArray& X,
                             const PointArray& Y, double& HASIL, TermList& C);

/// Newton's form. C receives the divided differences that start at the first point, from order 0.
/// Two equal abscissas are a floating-point error.
QUILMAR_EXPORT void NEWTON(const double& XP, const std::int32_t& DERAJAT, const PointArray& X,
                           const PointArray& Y, double& HASIL, TermList& C);

/// The Newton-Gregory forward form. C receives the forward differences at the first point, from
/// order 0. The caller sees to it that all points are spaced like the first two.
QUILMAR_EXPORT void NG_MAJU(const double& XP, const std::int32_t& DERAJAT, const PointArray& X,
                            const PointArray& Y, double& HASIL, TermList& C);

/// The Newton-Gregory backward form, called like NG_MAJU. C receives the backward differences at
/// the last point of the window.
QUILMAR_EXPORT void NG_MUNDUR(const double& XP, const std::int32_t& DERAJAT, const PointArray& X,
                              const PointArray& Y, double& HASIL, TermList& C);

} // namespace quilmar
