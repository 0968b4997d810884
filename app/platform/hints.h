#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace quilmar {

/// A window that shows hints. It takes neither the focus nor the mouse.
class HintWindow : public QWidget {
public:
    HintWindow();

    /// Shows `text`. The rectangle stands at the mouse and holds the text in the window's font.
    virtual void ActivateHint(const QRect& textRect, const QString& text) = 0;

protected:
    /// Draws a text with the line breaks that its rectangle was measured with.
    static void drawHintText(QPainter& painter, const QRect& area, const QString& text);
};

/// Decides when a control's tool tip shows and when it goes. Until a window class is installed,
/// Qt's own window shows it.
class Hints : public QObject {
public:
    /// The milliseconds that the mouse must rest.
    int pause = 500;

    /// Makes the hint window. It is asked whenever hints are switched on.
    std::function<std::unique_ptr<HintWindow>()> windowClass;

    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Null while hints are off or no class is installed.
    [[nodiscard]] HintWindow* window() const { return window_.get(); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void show(QWidget& control, QPoint mouse);
    void hide();

    bool enabled_ = true;
    /// The control whose hint is showing.
    QPointer<QWidget> control_;
    std::unique_ptr<HintWindow> window_;
};

/// The screen that a point lies on.
QScreen& screenOf(QPoint point);

} // namespace quilmar
