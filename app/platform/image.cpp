/*
 * Holds a picture that is loaded from a bitmap, drawn on and saved. Drawing changes only the image
 * in memory, so showPicture must follow before the label shows it. Lines are first cut to a range
 * around the origin, then set pixel by pixel, which keeps the loop short however far out their
 * ends lie.
 */
#include "platform/image.h"

#include "platform/files.h"
#include "platform/messages.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quilmar {
namespace {

constexpr qint64 maxBitmapBytes = 16 << 20;

/// Lines are cut this far out, where rounding their ends no longer bends what is seen of them.
constexpr long double reach = 4096;

/// Shortens a line so that its coordinate `along` stays within reach. False if nothing is left.
bool cut(Pixel& from, Pixel& to, long double Pixel::*along, long double Pixel::*across) {
    if (std::min(from.*along, to.*along) > reach || std::max(from.*along, to.*along) < -reach)
        return false;
    // Each end beyond reach moves to the edge, and the other coordinate follows in proportion.
    // From (0, 0) to (8192, 100), the far end keeps 4096 / 8192 = 0.5 of the line and becomes
    // (4096, 50). The divisor is not zero, as the check above ruled out two ends beyond the same
    // edge.
    for (const auto& [end, other] : {std::pair(&from, &to), std::pair(&to, &from)}) {
        const long double edge = std::clamp(end->*along, -reach, reach);
        if (edge == end->*along)
            continue;
        const long double kept = (edge - other->*along) / (end->*along - other->*along);
        end->*across = other->*across + (end->*across - other->*across) * kept;
        end->*along = edge;
    }
    return true;
}

} // namespace

Image::Image(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::loadFromFile(const QString& name) {
    const QImage loaded = QImage::fromData(InputFile(name).read(0, maxBitmapBytes), "BMP");
    if (loaded.isNull())
        throw Error("Bitmap image " + name + " is not valid");
    // In a format with a palette, setPixel would take an index instead of a colour.
    picture_ = loaded.convertToFormat(QImage::Format_RGB32);
    showPicture();
}

QByteArray Image::bitmapBytes() const {
    QBuffer buffer;
    if (!picture_.save(&buffer, "BMP"))
        throw Error("There is no picture to save");
    return buffer.data();
}

void Image::drawLine(Pixel from, Pixel to, const QColor& color) {
    if (!cut(from, to, &Pixel::x, &Pixel::y) || !cut(from, to, &Pixel::y, &Pixel::x))
        return;
    const QPointF start(static_cast<double>(from.x), static_cast<double>(from.y));
    const QPointF span = QPointF(static_cast<double>(to.x), static_cast<double>(to.y)) - start;
    // One step for each pixel of the longer side leaves no gaps. From (0, 0) to (4, 2) there are 4
    // steps, which set (0, 0), (1, 1), (2, 1) and (3, 2). A line without length sets nothing.
    const int steps = qRound(std::max(std::abs(span.x()), std::abs(span.y())));
    for (int i = 0; i < steps; ++i) {
        const QPoint pixel = (start + span * i / steps).toPoint();
        if (picture_.valid(pixel))
            picture_.setPixel(pixel, color.rgb());
    }
}

void Image::drawText(QPoint topLeft, const QString& text, const QFont& textFont) {
    QPainter painter(&picture_);
    painter.setFont(textFont);
    const QFontMetrics metrics = painter.fontMetrics();
    // On a picture 200 wide, a text 60 wide meant for 170 starts at 140.
    const int left = std::min(topLeft.x(), picture_.width() - metrics.horizontalAdvance(text));
    // Qt places text by its baseline, so the ascent is added to the top.
    painter.drawText(left, topLeft.y() + metrics.ascent(), text);
}

void Image::showPicture() {
    setPixmap(QPixmap::fromImage(picture_));
}

} // namespace quilmar
