#include "hint/placement.h"

#include <algorithm>
#include <array>

namespace quilmar {
namespace {

/// What a balloon adds to the size of its text.
constexpr QSize upMargin(16, 20);
constexpr QSize downMargin(16, 29);

// The pointer's tip lands at the mouse's x, 5 pixels above it or, clear of the arrow, 15 below.

QRect PlaceUpRight(QPoint P, QSize text) {
    const QSize size = text + upMargin;
    return {{P.x(), P.y() - 5 - size.height()}, size};
}

QRect PlaceDownRight(QPoint P, QSize text) {
    return {{P.x(), P.y() + 15}, text + downMargin};
}

QRect turnedLeft(const QRect& window) {
    return window.translated(6 - window.width(), 0);
}

QRect PlaceUpLeft(QPoint P, QSize text) {
    return turnedLeft(PlaceUpRight(P, text));
}

QRect PlaceDownLeft(QPoint P, QSize text) {
    return turnedLeft(PlaceDownRight(P, text));
}

struct Step {
    QRect (*place)(QPoint P, QSize text);
    THintDirection otherSide;
    THintDirection otherLevel;
};

/// By direction.
constexpr std::array<Step, 4> steps{{
    {PlaceUpRight, hdUpLeft, hdDownRight},
    {PlaceUpLeft, hdUpRight, hdDownLeft},
    {PlaceDownRight, hdDownLeft, hdUpRight},
    {PlaceDownLeft, hdDownRight, hdUpLeft},
}};

} // namespace

Placement placeBalloon(THintDirection preferred, QPoint mouse, QSize text, const QRect& screen) {
    const auto windowFor = [&](THintDirection d) { return steps[d].place(mouse, text); };
    const auto fitsAcross = [&](THintDirection d) {
        return isLeft(d) ? windowFor(d).left() >= screen.left()
                         : windowFor(d).right() <= screen.right();
    };
    const auto fitsVertically = [&](THintDirection d) {
        return isUp(d) ? windowFor(d).top() >= screen.top()
                       : windowFor(d).bottom() <= screen.bottom();
    };

    THintDirection direction = preferred;
    if (!fitsAcross(direction) && fitsAcross(steps[direction].otherSide))
        direction = steps[direction].otherSide;
    if (!fitsVertically(direction) && fitsVertically(steps[direction].otherLevel))
        direction = steps[direction].otherLevel;

    // A balloon larger than the screen keeps the start of its text in view.
    QRect window = windowFor(direction);
    if (!fitsAcross(direction)) {
        window.moveRight(std::min(window.right(), screen.right()));
        window.moveLeft(std::max(window.left(), screen.left()));
    }
    if (!fitsVertically(direction)) {
        window.moveBottom(std::min(window.bottom(), screen.bottom()));
        window.moveTop(std::max(window.top(), screen.top()));
    }
    return {direction, window};
}

} // namespace quilmar
