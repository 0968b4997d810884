/*
 * Plots tabulated points as a connected line on axes that cross in the middle of the picture. An
 * Axis is computed for each direction from the points' extremes and turns values into pixels; it
 * also supplies the labels. Plotting does not erase, so ClearGraph comes first unless the curve is
 * to lie over the earlier picture.
 */
#include "graph.h"

#include "platform/numbers.h"
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace quilmar {
namespace {

/// An axis shows no more than this range, unless all its values are `farValue` or more.
constexpr int widestRange = 50;
constexpr int farValue = 40;

} // namespace

struct Graph::Axis {
    Axis(std::span<const double> values, int length)
        : min(std::ranges::min(values)), max(std::ranges::max(values)), centre(length / 2) {
        // The origin is central, so the larger magnitude sets the scale for both sides. Values
        // from -3 to 8 on 400 pixels give a centre of 200 and 25 pixels per unit. All-zero values
        // use 1 to avoid a division by zero.
        const double largest = std::max(std::abs(min), std::abs(max));
        showRange(largest == 0 ? 1 : largest);
        // Values from 0 to 1000 are cut to a range of 50 and run off the picture; values from 100
        // to 1000 keep their full range.
        if (range() > widestRange && min < farValue)
            showRange(widestRange);
    }

    void showRange(double units) {
        // Only values so small that their scale overflows a double need the wider type.
        const double pixelsPerUnit = centre / units;
        scale =
            std::isfinite(pixelsPerUnit) ? pixelsPerUnit : centre / static_cast<long double>(units);
    }

    /// The whole number that labels the ends of the axis.
    [[nodiscard]] double range() const {
        // Rounding in the wider type can pass the largest double, so the result is capped before
        // it is narrowed.
        constexpr long double largest = std::numeric_limits<double>::max();
        return static_cast<double>(std::min(std::nearbyint(centre / scale), largest));
    }

    [[nodiscard]] long double pixelOf(double value) const {
        return centre + std::nearbyint(scale * value);
    }

    double min;
    double max;
    int centre;
    long double scale = 1;
};

void Graph::ClearGraph() {
    loadFromFile("blank.bmp");
}

void Graph::PlotXY(const PointArray& X, const PointArray& Y, int n, const QColor& Color) {
    // The extremes need at least one point, and the arrays hold no more than maxPoints. A single
    // point yields axes and labels but no line.
    n = std::clamp(n, 1, maxPoints);
    const Axis x(std::span{X}.first(n), width());
    const Axis y(std::span{Y}.first(n), height());
    DrawAxes(x, y);

    const auto point = [&](int i) { return Pixel{x.pixelOf(X[i]), FlipY(y.pixelOf(Y[i]))}; };
    for (int i = 1; i < n; ++i)
        drawLine(point(i - 1), point(i), Color);
    showPicture();
}

void Graph::DrawAxes(const Axis& x, const Axis& y) {
    const int cx = x.centre;
    const int cy = y.centre;
    drawLine(QPoint(0, cy), QPoint(width(), cy), Qt::black);
    drawLine(QPoint(cx, 0), QPoint(cx, height()), Qt::black);

    const std::pair<QPoint, QString> labels[]{
        {{cx - 37, 3}, "0," + generalText(y.range())},
        {{cx - 37, height() - 15}, "0," + generalText(-y.range())},
        {{2, cy + 3}, generalText(-x.range()) + ",0"},
        {{width() - 27, cy + 3}, generalText(x.range()) + ",0"},
        {{3, 2}, "Maks. X=" + generalText(x.max)},
        {{3, 17}, "Min.  X=" + generalText(x.min)},
        {{3, 32}, "Maks. Y=" + generalText(y.max)},
        {{3, 47}, "Min.  Y=" + generalText(y.min)},
    };
    for (const auto& [place, text] : labels)
        drawText(place, text, sansFont(11));
}

long double Graph::FlipY(long double y) const {
    const int centre = height() / 2;
    // Pixels count downward, so y is mirrored about the axis: with a height of 301 the centre is
    // 150, and 160 becomes 140. Using height() - y instead would move zero off the axis when the
    // height is odd.
    return 2 * centre - y;
}

} // namespace quilmar
