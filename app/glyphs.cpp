/*
 * Draws the program's small pictures in code instead of loading image files. Each drawing function
 * paints on a square of 16 units, later shapes covering earlier ones. iconOf picks the function by
 * the value of the glyph and runs it at three scales, collecting the results in one icon.
 */
#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace quilmar {
namespace {

// Every glyph is drawn on a square of 16 units.
constexpr int units = 16;
constexpr QColor navy(0x1f, 0x3f, 0x7f);

void drawDisk(QPainter& painter) {
    painter.fillRect(1, 1, 14, 14, navy);
    painter.fillRect(4, 1, 8, 5, Qt::lightGray);
    painter.fillRect(9, 2, 2, 3, navy);
    painter.fillRect(3, 8, 10, 6, Qt::white);
}

void drawPrinter(QPainter& painter) {
    painter.fillRect(0, 5, 16, 7, Qt::darkGray);
    painter.fillRect(13, 6, 2, 1, Qt::green);
    painter.setBrush(Qt::white);
    // A pen one unit wide, centred on a half coordinate, fills whole units: the edge at 3.5 covers
    // 3 to 4 and stays sharp.
    painter.drawRect(QRectF(3.5, 1.5, 9, 4));
    painter.drawRect(QRectF(3.5, 9.5, 9, 5));
    painter.fillRect(5, 12, 6, 1, Qt::gray);
}

void drawDoor(QPainter& painter) {
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(1.5, 1.5, 8, 13));
    painter.setPen(QPen(Qt::darkRed, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawLine(5, 8, 14, 8);
    painter.drawPolyline(QPolygon({{11, 5}, {14, 8}, {11, 11}}));
}

void drawInformationSign(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(navy);
    painter.drawEllipse(1, 1, 14, 14);
    painter.fillRect(7, 4, 2, 2, Qt::white);
    painter.fillRect(7, 7, 2, 5, Qt::white);
}

void drawCurveThroughARoot(QPainter& painter) {
    painter.setPen(QPen(navy, 0.75));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
    painter.drawLine(2, 8, 14, 8);
    painter.drawLine(4, 2, 4, 14);
    // The curve's midpoint is (8.75, 8), right on the horizontal axis, which makes the root.
    QPainterPath curve({2, 13});
    curve.cubicTo(11, 14, 7, 2, 14, 3);
    painter.strokePath(curve, QPen(Qt::red, 1.25));
}

} // namespace

QIcon iconOf(Glyph glyph) {
    // The order must be that of Glyph, whose value is the index.
    constexpr std::array drawings{drawDisk, drawPrinter, drawDoor, drawInformationSign,
                                  drawCurveThroughARoot};
    QIcon icon;
    // Pixmaps of 16, 32 and 64 pixels spare the icon from enlarging the smallest one on dense
    // screens.
    for (const int scale : {1, 2, 4}) {
        QPixmap pixmap(scale * units, scale * units);
        pixmap.fill(Qt::transparent);
        // A new painter for each scale starts with the default pen and brush, on which several
        // drawings rely.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        drawings[static_cast<std::size_t>(glyph)](painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace quilmar
