#pragma once

#include "platform/grid.h"
#include "platform/input_dialog.h"
#include "report/interface.h"

namespace quilmar {

constexpr bool isValidDegree(int degree) {
    return degree >= 1 && degree <= maxDegree;
}

/// Where a polynomial is typed: one row for each power, from 0 up to the degree.
class CoefficientGrid : public Grid {
public:
    explicit CoefficientGrid(QWidget* parent);

    /// Gives the grid the rows for the degree in `field`, or refuses that degree.
    void followDegree(const Edit& field);

    /// Shows or hides the grid at a showing of its dialog.
    void activate(bool shown, const Edit& degreeField);

    /// False if a coefficient up to `degree` is non-numeric.
    [[nodiscard]] bool read(int degree, CoefficientVector& coefficients) const;
};

} // namespace quilmar
