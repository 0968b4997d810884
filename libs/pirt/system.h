// What the methods share in working on a system.
#pragma once

#include "pirt/pirt.h"
#include "report/arithmetic.h"

namespace quilmar {

constexpr bool isValidOrder(int n) {
    return n >= 1 && n <= maxOrder;
}

/// `sum` plus A(i, j) x(j) for j from `first` up to but not including `last`, rounded at every
/// term.
inline double rowSum(const Matrix& A, int i, const Vector& x, int first, int last, double sum = 0) {
    for (int j = first; j < last; ++j)
        sum = store(Extended{A[j][i]} * x[j] + sum);
    return sum;
}

} // namespace quilmar
