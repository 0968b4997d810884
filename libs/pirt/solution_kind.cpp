#include "pirt/solution_kind.h"

#include "report/arithmetic.h"

#include <algorithm>
#include <vector>

namespace quilmar {
namespace {

constexpr double zeroElement = 1e-10F;

/// The rows of A with B, in extended precision, whose range no scaling of stored reals can leave.
using Row = std::vector<Extended>;
using Rows = std::vector<Row>;

Row scaledRow(const Matrix& A, const Vector& B, int n, int i) {
    Row row;
    Extended largest = 0;
    for (int j = 0; j < n; ++j) {
        row.emplace_back(A[j][i]);
        largest = std::max(largest, abs(row.back()));
    }
    row.emplace_back(B[i]);
    // B has no say in the scale, or a large one would make a regular matrix look singular.
    if (largest != 0) {
        for (Extended& element : row)
            element = element / largest;
    }
    return row;
}

void scaleColumn(Rows& rows, int j) {
    Extended largest = 0;
    for (const Row& row : rows)
        largest = std::max(largest, abs(row[j]));
    if (largest == 0)
        return;
    for (Row& row : rows)
        row[j] = row[j] / largest;
}

/// The rank of the first `width` columns, by elimination with complete pivoting.
int rankOf(Rows rows, int width) {
    int rank = 0;
    for (; !rows.empty(); ++rank) {
        auto p = rows.begin();
        int q = 0;
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            for (int j = 0; j < width; ++j) {
                if (abs((*row)[j]) > abs((*p)[q])) {
                    p = row;
                    q = j;
                }
            }
        }
        const Row pivotRow = *p;
        if (abs(pivotRow[q]) < negligibleRatio)
            break;
        rows.erase(p);
        for (Row& row : rows) {
            const Extended m = row[q] / pivotRow[q];
            for (int j = 0; j < width; ++j)
                row[j] = row[j] - m * pivotRow[j];
        }
    }
    return rank;
}

bool isZeroRow(const Matrix& A, int n, int i, double tolerance) {
    return std::all_of(A.begin(), A.begin() + n,
                       [&](const Vector& column) { return abs(column[i]) <= tolerance; });
}

} // namespace

SolutionKind kindByRank(const Matrix& A, const Vector& B, int n) {
    Rows rows;
    for (int i = 0; i < n; ++i) {
        // Such a row has no scale against which its right-hand side could be called small.
        if (isZeroRow(A, n, i, 0) && B[i] != 0)
            return SolutionKind::None;
        rows.push_back(scaledRow(A, B, n, i));
    }
    for (int j = 0; j <= n; ++j)
        scaleColumn(rows, j);

    const int rank = rankOf(rows, n);
    if (rank == n)
        return SolutionKind::Unique;
    return rankOf(rows, n + 1) > rank ? SolutionKind::None : SolutionKind::Many;
}

SolutionKind JENISSOLUSI(const Matrix& A, int UKURAN, SolutionKind trueKind) {
    for (int i = 0; i < UKURAN; ++i) {
        if (isZeroRow(A, UKURAN, i, zeroElement))
            return trueKind;
    }
    return SolutionKind::Unique;
}

} // namespace quilmar
