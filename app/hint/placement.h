// Where a balloon goes.
#pragma once

#include <QRect>

namespace quilmar {

/// Where the balloon stands, seen from the mouse.
enum THintDirection { hdUpRight, hdUpLeft, hdDownRight, hdDownLeft };

constexpr bool isUp(THintDirection direction) {
    return direction == hdUpRight || direction == hdUpLeft;
}

constexpr bool isLeft(THintDirection direction) {
    return direction == hdUpLeft || direction == hdDownLeft;
}

struct Placement {
    THintDirection direction;
    QRect window;
};

/// Places a balloon for a text of size `text` next to the mouse: in the direction preferred, or
/// on the other side where the screen's edge is in the way. With room on neither side, it is moved
/// onto the screen as far as it goes.
Placement placeBalloon(THintDirection preferred, QPoint mouse, QSize text, const QRect& screen);

} // namespace quilmar
