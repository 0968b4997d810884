#pragma once

#include "platform/image.h"
#include "report/interface.h"

namespace quilmar {

/// The third result page: a function drawn through its tabulated points, the origin in the middle.
class Graph : public Image {
public:
    using Image::Image;

    /// Replaces the picture by "blank.bmp".
    void ClearGraph();

    /// Draws the axes and the line through the first `n` points, over what is there.
    void PlotXY(const PointArray& X, const PointArray& Y, int n, const QColor& Color);

private:
    struct Axis;

    void DrawAxes(const Axis& x, const Axis& y);
    [[nodiscard]] long double FlipY(long double y) const;
};

} // namespace quilmar
