/*
 * Draws curves in red and compares the rectangle around the red pixels with the expected one,
 * which checks scaling, clamping and clipping without a stored picture.
 */
#include "graph.h"
#include "support/files.h"

namespace quilmar {
namespace {

class Plot : public InScratchFolder {
protected:
    Plot() {
        copyDataFiles();
        graph.resize(552, 196);
    }

    /// The smallest rectangle around the curve.
    QRect plot(const PointArray& x, const PointArray& y, int n) {
        // The cases share one graph, so the curve of the last case has to go before the pixels are
        // searched.
        graph.ClearGraph();
        graph.PlotXY(x, y, n, Qt::red);
        QRect bounds;
        for (int row = 0; row < graph.height(); ++row) {
            for (int column = 0; column < graph.width(); ++column) {
                if (graph.picture().pixelColor(column, row) == Qt::red)
                    bounds |= QRect(column, row, 1, 1);
            }
        }
        // Still a null rectangle if no pixel is red, which is what the cases with {} expect.
        return bounds;
    }

    Graph graph{nullptr};
};

// With -3 and 1, the 3 fills the 276 pixels of its half and 1 lands at 276 + 92 = 368, so 367 is
// the last column drawn.
TEST_F(Plot, TheCurveIsScaledAndCut) {
    // The origin is at (276, 98), and a line leaves out its last pixel.
    const struct {
        const char* name;
        int n;
        PointArray x;
        PointArray y;
        QRect curve;
    } cases[] = {
        {"one point", 1, {1}, {1}, {}},
        {"the larger magnitude fills its half", 2, {-3, 1}, {2, 2}, {QPoint(0, 0), QPoint(367, 0)}},
        {"clamped to 50", 3, {0, 1, 2}, {25, 25, 1e9}, {QPoint(276, 0), QPoint(414, 49)}},
        {"not clamped when all are far", 2, {0, 1}, {100, 50}, {QPoint(276, 0), QPoint(551, 49)}},
        {"an axis of zeros", 2, {0, 1}, {0, 0}, {QPoint(276, 98), QPoint(551, 98)}},
        {"both axes zeros", 2, {0, 0}, {0, 0}, {}},
        {"far above, with no wrapping", 3, {1, 2, 3}, {-1e9, -2e4, -4e4}, {}},
        {"across all the reals", 2, {0, 1}, {-1e308, 1e308}, {QPoint(414, 0), QPoint(414, 195)}},
        {"the smallest reals", 2, {0, 5e-324}, {5e-324, 5e-324}, {QPoint(276, 0), QPoint(551, 0)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plot(c.x, c.y, c.n), c.curve) << c.name;
}

} // namespace
} // namespace quilmar
