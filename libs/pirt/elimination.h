// The arithmetic of the direct methods. Step k works on column k.
#pragma once

#include "pirt/solution_kind.h"

#include <optional>

namespace quilmar {

/// A system on its way through a direct method.
struct Elimination {
    Elimination(Matrix& matrix, Vector& rightSide, int order);

    Matrix& A;
    Vector& B;
    const int n;
    /// The kind of the system as it was passed.
    const SolutionKind kind;
    /// Starts as the identity. BALIKAN turns it into the inverse, LU into the factor L.
    Matrix companion{};
};

// The row of the pivot for step k.
int largestPivotRow(const Elimination& system, int k);
int decompositionPivotRow(const Elimination& system, int k);

// Step k with the pivot, which is not 0, in row p.
void gaussStep(Elimination& system, int k, int p);
void gaussJordanStep(Elimination& system, int k, int p);
void inverseStep(Elimination& system, int k, int p);
void decompositionStep(Elimination& system, int k, int p);

// The solution after the last step; none if it would take a division by zero.
std::optional<Vector> substituteBack(const Elimination& system);
std::optional<Vector> readOffSolution(const Elimination& system);
std::optional<Vector> multiplyByInverse(const Elimination& system);
std::optional<Vector> substituteForwardAndBack(const Elimination& system);

} // namespace quilmar
