// A step does the same to every column, of A and of whatever goes along with it, so the row
// operations are written for one column.
#include "pirt/elimination.h"

#include "pirt/system.h"

#include <utility>

namespace quilmar {
namespace {

constexpr double usablePivot = 1e-9F;

/// Row k, unless its element is too small and one below it is not.
int firstUsableRow(const Vector& column, int k, int n) {
    if (abs(column[k]) >= usablePivot)
        return k;
    for (int i = k + 1; i < n; ++i) {
        if (abs(column[i]) > usablePivot)
            return i;
    }
    return k;
}

/// Exchanges rows k and p in the first `width` columns.
void exchangeRows(Matrix& matrix, int k, int p, int width) {
    for (int j = 0; j < width; ++j)
        std::swap(matrix[j][k], matrix[j][p]);
}

/// Subtracts m[i] times row k from each row i, from `first` on, other than k itself.
void subtractPivotRow(Vector& column, const Vector& m, int k, int first, int n) {
    for (int i = first; i < n; ++i) {
        if (i != k)
            column[i] = store(column[i] - Extended{m[i]} * column[k]);
    }
}

/// Brings the pivot to row k and clears the column below it. Returns the multipliers.
Vector clearBelow(Elimination& system, int k, int p) {
    Matrix& A = system.A;
    exchangeRows(A, k, p, system.n);
    std::swap(system.B[k], system.B[p]);
    Vector m{};
    for (int i = k + 1; i < system.n; ++i)
        m[i] = store(Extended{A[k][i]} / A[k][k]);
    for (int j = k; j < system.n; ++j)
        subtractPivotRow(A[j], m, k, k + 1, system.n);
    return m;
}

/// Applies to `column` the operations that turn `pivotColumn` into column k of the identity.
void reduceColumn(Vector& column, Vector pivotColumn, int k, int p, int n) {
    std::swap(pivotColumn[k], pivotColumn[p]);
    std::swap(column[k], column[p]);
    column[k] = store(Extended{column[k]} / pivotColumn[k]);
    subtractPivotRow(column, pivotColumn, k, 0, n);
}

/// The pivot column is a copy because it may be one of the columns reduced.
void reduceMatrix(Matrix& matrix, Vector pivotColumn, int k, int p, int n) {
    for (int j = 0; j < n; ++j)
        reduceColumn(matrix[j], pivotColumn, k, p, n);
}

std::optional<Vector> solveUpperTriangle(const Matrix& U, const Vector& y, int n) {
    Vector x{};
    for (int k = n - 1; k >= 0; --k) {
        if (U[k][k] == 0)
            return std::nullopt;
        x[k] = store((Extended{y[k]} - rowSum(U, k, x, k + 1, n)) / U[k][k]);
    }
    return x;
}

} // namespace

Elimination::Elimination(Matrix& matrix, Vector& rightSide, int order)
    : A(matrix), B(rightSide), n(order), kind(kindByRank(A, B, n)) {
    for (int i = 0; i < n; ++i)
        companion[i][i] = 1;
}

int largestPivotRow(const Elimination& system, int k) {
    const Vector& column = system.A[k];
    int p = k;
    for (int i = k + 1; i < system.n; ++i) {
        if (abs(column[i]) > abs(column[p]))
            p = i;
    }
    return p;
}

int decompositionPivotRow(const Elimination& system, int k) {
    const Vector& column = system.A[k];
    const int p = firstUsableRow(column, k, system.n);
    // The threshold suits elements near 1. At other scales it can settle on a zero or on a residue
    // of rounding, which would make a regular system pass for singular, or ruin its solution.
    const int largest = largestPivotRow(system, k);
    const bool isResidue = abs(column[p]) < abs(column[largest]) * negligibleRatio;
    return isResidue && system.kind == SolutionKind::Unique ? largest : p;
}

void gaussStep(Elimination& system, int k, int p) {
    const Vector m = clearBelow(system, k, p);
    subtractPivotRow(system.B, m, k, k + 1, system.n);
}

void gaussJordanStep(Elimination& system, int k, int p) {
    reduceColumn(system.B, system.A[k], k, p, system.n);
    reduceMatrix(system.A, system.A[k], k, p, system.n);
}

void inverseStep(Elimination& system, int k, int p) {
    reduceMatrix(system.companion, system.A[k], k, p, system.n);
    reduceMatrix(system.A, system.A[k], k, p, system.n);
}

void decompositionStep(Elimination& system, int k, int p) {
    Matrix& L = system.companion;
    exchangeRows(L, k, p, k);
    L[k] = clearBelow(system, k, p);
    L[k][k] = 1;
}

std::optional<Vector> substituteBack(const Elimination& system) {
    return solveUpperTriangle(system.A, system.B, system.n);
}

std::optional<Vector> readOffSolution(const Elimination& system) {
    return system.B;
}

std::optional<Vector> multiplyByInverse(const Elimination& system) {
    Vector x{};
    for (int i = 0; i < system.n; ++i)
        x[i] = rowSum(system.companion, i, system.B, 0, system.n);
    return x;
}

std::optional<Vector> substituteForwardAndBack(const Elimination& system) {
    Vector y{};
    for (int k = 0; k < system.n; ++k)
        y[k] = store(Extended{system.B[k]} - rowSum(system.companion, k, y, 0, k));
    return solveUpperTriangle(system.A, y, system.n);
}

} // namespace quilmar
