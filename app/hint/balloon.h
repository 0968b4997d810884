// What a balloon looks like: a rounded body, a pointer toward the mouse, and a dotted shadow.
#pragma once

#include "hint/placement.h"

#include <QPainter>

namespace quilmar {

struct Balloon {
    THintDirection direction = hdUpRight;
    QSize size;
    QColor color;
    QColor shadowColor;

    /// Draws all but the text, leaving the pixels around the balloon alone.
    void draw(QPainter& painter) const;

    /// The pixels that `draw` colours.
    [[nodiscard]] QRegion shape() const;

    [[nodiscard]] QRect textArea() const;
};

} // namespace quilmar
