// PIRT: systems of linear equations, A x = B, of order UKURAN.
//
// Only the first UKURAN rows and columns are read or written. With an order outside 1 to 9 every
// routine but BACA does nothing, and the reports of an earlier call stay as they are.
//
// A method lists its steps in "out1.tmp" and puts its outcome into "out2.tmp": the solution, or a
// line that says why there is none. Whether a system has one solution, many or none is judged
// whatever the scale of its rows and columns; one that is singular to 13 digits counts as singular.
#pragma once

#include "report/interface.h"

namespace quilmar {

inline constexpr int maxOrder = 9;

using Vector = std::array<double, maxOrder>;
using GuessVector = Vector;

/// Stored column by column: A[j][i] is the element in row i of column j.
using Matrix = std::array<Vector, maxOrder>;

/// A file name: the text before the first NUL, if any, without its leading and trailing blanks.
using FileNameBuffer = std::array<char, 64>;

/// Reads a system from a matrix file. Its first line starts with the order, in a field of 3
/// columns; each of the next holds a row of A and its element of B, in fields of 10 columns.
///
/// A comma ends a field early, blanks and TABs count for nothing, and an empty or missing field is
/// 0. A real may have an exponent ("1.5E2", "1.5D2", "1.5+2"). One without a point has four implied
/// decimals: "1" is 0.0001, "1." is 1. Whatever follows the fields of a line is ignored.
///
/// An order outside 1 to 9 goes into UKURAN, and no row is read. A file that is missing, damaged or
/// too short is a fatal error, which leaves A, B and UKURAN as they were.
QUILMAR_EXPORT void BACA(Matrix& A, Vector& B, std::int32_t& UKURAN,
                         const FileNameBuffer& NAMAFILE);

/// Fills A with the Hilbert matrix and B with ones.
QUILMAR_EXPORT void ISIHILBERT(Matrix& A, Vector& B, const std::int32_t& UKURAN);

/// Gauss elimination with partial pivoting. A and B are reduced in place, A to an upper triangle.
QUILMAR_EXPORT void ELGAUSS(Matrix& A, Vector& B, const std::int32_t& UKURAN);

/// Gauss-Jordan elimination with partial pivoting. A is reduced to the identity and B to the
/// solution, if there is just one.
QUILMAR_EXPORT void ELGAUSSJOR(Matrix& A, Vector& B, const std::int32_t& UKURAN);

/// Multiplies B by the inverse of A, which it finds by reducing A to the identity.
QUILMAR_EXPORT void BALIKAN(Matrix& A, const Vector& B, const std::int32_t& UKURAN);

/// Doolittle's decomposition, which exchanges rows only for a pivot under 1e-9 or, in a regular
/// system, one that vanishes beside the rest of its column. A is replaced by U; the elements of B
/// are exchanged with the rows.
QUILMAR_EXPORT void LU(Matrix& A, Vector& B, const std::int32_t& UKURAN);

/// Jacobi's iteration from the guesses in TEBAKAN, which receives the last iterate. It ends when no
/// element changes by more than 1e-10. "Lelaran dihentikan" marks a run that was stopped instead:
/// after sweep 1000, or because the next sweep would overflow. A zero on the diagonal is reported
/// when the first sweep comes to it.
QUILMAR_EXPORT void LELJACOB(const Matrix& A, const Vector& B, const std::int32_t& UKURAN,
                             GuessVector& TEBAKAN);

/// The Gauss-Seidel iteration, called like LELJACOB.
QUILMAR_EXPORT void LELGAUS(const Matrix& A, const Vector& B, const std::int32_t& UKURAN,
                            GuessVector& TEBAKAN);

} // namespace quilmar
