/*
 * Shows a hint as a balloon window that appears to have no rectangular frame. ActivateHint settles
 * the placement, colours and font, stores them, and copies the screen behind the window before
 * showing it. Paint then lays down that copy, the balloon and the text, which travels between the
 * two as the window title. Where no copy can be had, the window is clipped to the balloon instead.
 */
#include "hint/voshhint.h"

#include <QApplication>
#include <QScreen>

namespace quilmar {
namespace {

Placement ChooseHintPlacement(const HintSettings& settings, const QRect& textRect) {
    // The rectangle's corner serves as the mouse position, and its size as that of the text.
    const QPoint P = textRect.topLeft();
    THintDirection direction = settings.HintDirection;
    if (settings.OnSelectHintDirection)
        settings.OnSelectHintDirection(QApplication::widgetAt(P), direction);
    return placeBalloon(direction, P, textRect.size(), screenOf(P).geometry());
}

QPixmap copyOfScreen(QScreen& screen, const QRect& area) {
    // A Wayland desktop keeps its screen to itself; its X server answers with a black picture.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return {};
    // The grab counts from the screen's own corner: on a screen that begins at x = 1920, an area
    // at 2000 is taken from 80.
    const QPoint corner = area.topLeft() - screen.geometry().topLeft();
    return screen.grabWindow(0, corner.x(), corner.y(), area.width(), area.height());
}

} // namespace

void TNewHint::ActivateHint(const QRect& textRect, const QString& text) {
    const HintSettings* const component = FindVoshHint();
    const HintSettings settings = component != nullptr ? *component : HintSettings();
    const auto [direction, place] = ChooseHintPlacement(settings, textRect);
    balloon_ = {direction, place.size(), settings.HintColor, settings.HintShadowColor};
    textFont_ = settings.HintFont();
    setWindowTitle(text);
    setGeometry(place);

    // Not a translucent window: without a compositor that is a black box.
    background_ = copyOfScreen(screenOf(textRect.topLeft()), place);
    // The empty region lifts a mask that an earlier hint may have set.
    setMask(background_.isNull() ? balloon_.shape() : QRegion());
    show();
}

void TNewHint::Paint() {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
    balloon_.draw(painter);
    painter.setFont(textFont_.font);
    painter.setPen(textFont_.color);
    drawHintText(painter, balloon_.textArea(), windowTitle());
}

} // namespace quilmar
