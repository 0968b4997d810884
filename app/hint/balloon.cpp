/*
 * Paints a hint balloon and derives its window shape from the same painting. The body, pointer and
 * shadow are all computed from the balloon's size and direction, so their offsets must agree with
 * one another. The shadow goes first, then the body, then the pointer, each covering part of what
 * lies beneath.
 */
#include "hint/balloon.h"

#include <QBitmap>
#include <QPainterPath>

namespace quilmar {
namespace {

constexpr int pointerHeight = 15;

/// The rectangle with these edges, the right and the bottom one excluded.
QRect between(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

/// The two ends of the pointer's base, then its tip.
QPolygon pointerOf(const Balloon& balloon) {
    const int w = balloon.size.width();
    const int h = balloon.size.height();
    const int base = isUp(balloon.direction) ? h - pointerHeight : pointerHeight;
    const int tip = isUp(balloon.direction) ? h : 0;
    // An up balloon stands above the mouse and points down. At 100 by 60, hdUpRight has its base
    // at y = 45 and its tip at (0, 60), the lower left corner.
    if (isLeft(balloon.direction))
        return QPolygon({{w - 26, base}, {w - 16, base}, {w - 6, tip}});
    return QPolygon({{10, base}, {20, base}, {0, tip}});
}

QRect bodyOf(const Balloon& balloon) {
    const int w = balloon.size.width();
    const int h = balloon.size.height();
    // The body's edge row on the pointer's side is h - 15 or 15, exactly the pointer's base. The
    // space left at the right and below is for the shadow.
    return isUp(balloon.direction) ? between(0, 0, w - 6, h - 14)
                                   : between(0, pointerHeight, w - 6, h - 8);
}

/// The whole shadow. The body is drawn over most of it.
QRegion shadowOf(const Balloon& balloon) {
    const int w = balloon.size.width();
    const int h = balloon.size.height();
    const bool up = isUp(balloon.direction);

    QPainterPath body;
    body.addRoundedRect(up ? between(10, 8, w, h - 9) : between(10, 23, w, h - 2), 4, 4);
    QRegion shadow(body.toFillPolygon().toPolygon());
    // Only a pointer that points down gets a shadow of its own; for the other directions the
    // body's shadow is enough.
    if (balloon.direction == hdUpRight)
        shadow += QRegion(QPolygon({{12, h - 15}, {25, h - 15}, {12, h}}));
    if (balloon.direction == hdUpLeft)
        shadow += QRegion(QPolygon({{w - 33, h - 15}, {w - 11, h - 15}, {w - 6, h}}));
    return shadow;
}

void drawCheckerboard(QPainter& painter, const QRegion& region, const QColor& color) {
    for (const QRect& part : region) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            // Starts on the first x for which x + y is even, so the dots line up across the
            // region's rectangles: left 10 in row 9 starts at 11.
            for (int x = part.left() + (part.left() + y) % 2; x <= part.right(); x += 2)
                painter.fillRect(x, y, 1, 1, color);
        }
    }
}

} // namespace

void Balloon::draw(QPainter& painter) const {
    const QRect body = bodyOf(*this);
    // Shrinking the body by 4 keeps the dots that show outside its rounded corners.
    drawCheckerboard(painter, shadowOf(*this) - body.adjusted(4, 4, -4, -4), shadowColor);

    painter.setPen(Qt::black);
    painter.setBrush(color);
    painter.drawRoundedRect(body.adjusted(0, 0, -1, -1), 4.5, 4.5);

    // Outlining the pointer in the body's colour opens the body's outline at its base.
    const QPolygon pointer = pointerOf(*this);
    painter.setPen(color);
    painter.drawPolygon(pointer);
    painter.setPen(Qt::black);
    // An open line from one end of the base through the tip to the other, so no black line
    // separates pointer and body.
    painter.drawPolyline(QPolygon({pointer[1], pointer[2], pointer[0]}));
}

QRegion Balloon::shape() const {
    // Painting on a transparent layer and taking its alpha mask keeps the shape in step with draw.
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    draw(painter);
    return QBitmap::fromImage(layer.createAlphaMask());
}

QRect Balloon::textArea() const {
    // The text starts 3 pixels below the body's top: at 3 for an up balloon, at 18 for a down one.
    return between(8, isUp(direction) ? 3 : 3 + pointerHeight, size.width(), size.height());
}

} // namespace quilmar
