/*
 * Shows and hides tool tips for all controls, as an event filter on the application. A ToolTip
 * event leads to show, which measures the text and hands it to the installed window; leaving the
 * control, a key, a click or the wheel leads to hide. The control whose hint is up is remembered,
 * and both paths depend on it.
 */
#include "platform/hints.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>

namespace quilmar {
namespace {

constexpr int textFlags = Qt::TextWordWrap;
constexpr QSize textPadding(6, 2);

/// The lines of a hint are separated by CR, at which Qt does not break.
QString withLineBreaks(QString hint) {
    return hint.replace('\r', '\n');
}

} // namespace

HintWindow::HintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HintWindow::drawHintText(QPainter& painter, const QRect& area, const QString& text) {
    painter.drawText(area, textFlags, withLineBreaks(text));
}

void Hints::setEnabled(bool enabled) {
    // Must come before the window is replaced: a control still remembered would make show return
    // early for it, with no hint on the screen.
    hide();
    enabled_ = enabled;
    window_ = enabled && windowClass ? windowClass() : nullptr;
}

bool Hints::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        if (window_ && receiver->isWidgetType())
            show(*static_cast<QWidget*>(receiver), static_cast<QHelpEvent*>(event)->globalPos());
        // True stops the event, so Qt's own tip appears only when hints are on and no window class
        // is installed.
        return window_ || !enabled_;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        // Events of all widgets pass here, even the Hide of the hint window itself, so the others
        // must be ignored.
        if (receiver == control_)
            hide();
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        hide();
        break;
    default:
        break;
    }
    return false;
}

void Hints::show(QWidget& control, QPoint mouse) {
    // A repeated event leaves the hint where it is instead of moving it after the mouse.
    if (&control == control_)
        return;
    hide();
    const QString text = control.toolTip();
    if (text.isEmpty())
        return;

    // Only the size counts: it sets the width at which long lines wrap.
    const QRect room(QPoint(), screenOf(mouse).size());
    const QSize textSize =
        window_->fontMetrics().boundingRect(room, textFlags, withLineBreaks(text)).size();
    // A text of 100 by 15 pixels gives a rectangle of 106 by 17 with its top left corner at the
    // mouse.
    window_->ActivateHint(QRect(mouse, textSize + textPadding), text);
    control_ = &control;
}

void Hints::hide() {
    control_.clear();
    if (window_)
        window_->hide();
}

QScreen& screenOf(QPoint point) {
    QScreen* const screen = QGuiApplication::screenAt(point);
    return screen != nullptr ? *screen : *QGuiApplication::primaryScreen();
}

} // namespace quilmar
