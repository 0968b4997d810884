#pragma once

#include "report/interface.h"

namespace quilmar {

struct Point {
    double x;
    double y;
};

/// The single equation y' = f(x, y) that a call solves.
struct Equation {
    CaseNumber KASUS;

    [[nodiscard]] double slope(Point at) const;
};

} // namespace quilmar
