#pragma once

#include "report/interface.h"

namespace quilmar {

/// The points that a polynomial goes through: elements 0 to `degree` of a table.
struct Window {
    const PointArray& x;
    const PointArray& y;
    int degree;
};

/// Whether a table of `count` points holds a window of this degree.
constexpr bool isPossibleDegree(int degree, int count = maxPoints) {
    return degree >= 1 && degree < count && count <= maxPoints;
}

} // namespace quilmar
