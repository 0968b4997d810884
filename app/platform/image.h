#pragma once

#include <QImage>
#include <QLabel>

namespace quilmar {

/// A place on a picture, in whole pixels. It may lie any distance outside.
struct Pixel {
    Pixel(long double column, long double row) : x(column), y(row) {}
    Pixel(QPoint point) : x(point.x()), y(point.y()) {}

    long double x;
    long double y;
};

/// A picture to draw on, shown unstretched.
class Image : public QLabel {
public:
    explicit Image(QWidget* parent);

    /// Null until a file is loaded.
    [[nodiscard]] const QImage& picture() const { return picture_; }

    void loadFromFile(const QString& name);

    /// The picture as a bitmap file.
    [[nodiscard]] QByteArray bitmapBytes() const;

protected:
    /// A line one pixel wide, without its last pixel, cut at the picture's edges.
    void drawLine(Pixel from, Pixel to, const QColor& color);

    /// A text too long for its place is moved left until all of it is on the picture.
    void drawText(QPoint topLeft, const QString& text, const QFont& textFont);

    /// Shows what has been drawn.
    void showPicture();

private:
    QImage picture_;
};

} // namespace quilmar
