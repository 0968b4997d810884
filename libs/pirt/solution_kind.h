#pragma once

#include "pirt/pirt.h"

namespace quilmar {

/// A pivot this much smaller than the elements around it counts as zero. Rounding leaves residues
/// near 1e-16, and the Hilbert matrix of order 9 has no pivot that comes close.
inline constexpr double negligibleRatio = 1e-13;

enum class SolutionKind { Unique = 1, Many = 2, None = 3 };

/// How many solutions a system has, from the ranks of A and of A with B.
SolutionKind kindByRank(const Matrix& A, const Vector& B, int n);

/// What a partly reduced matrix shows of its system: Unique until it has a row of zeros, and from
/// then on the `trueKind` that kindByRank found. The row itself proves nothing: a regular system
/// can have one that is merely small, and rounding decides what is left on its right-hand side.
SolutionKind JENISSOLUSI(const Matrix& A, int UKURAN, SolutionKind trueKind);

} // namespace quilmar
