#include "hint/voshhint.h"

#include "platform/application.h"
#include "platform/widgets.h"

namespace quilmar {
namespace {

Hints& hints() {
    return Application::instance().hints;
}

/// A hint's text is measured in the window's font, so this is what sizes the balloon.
void ApplyHintFont(const HintSettings& Component) {
    if (auto* const window = qobject_cast<TNewHint*>(hints().window()))
        window->setFont(Component.HintFont().font);
}

} // namespace

HintSettings::HintSettings() : font_{sansFont(16, QFont::Bold), Qt::blue} {
    font_.font.setPointSize(12);
    font_.font.setItalic(true);
}

TVoshHint::TVoshHint(QObject* owner) : QObject(owner) {
    hints().pause = pauseTime_;
    Refresh();
}

void TVoshHint::Loaded() {
    Refresh();
}

void TVoshHint::setHintFont(const ColoredFont& font) {
    font_ = font;
    Refresh();
}

void TVoshHint::setHintPauseTime(std::int16_t milliseconds) {
    if (std::exchange(pauseTime_, milliseconds) != milliseconds)
        hints().pause = milliseconds;
}

bool TVoshHint::event(QEvent* event) {
    const bool handled = QObject::event(event);
    if (event->type() == QEvent::FontChange)
        Refresh();
    return handled;
}

void TVoshHint::Refresh() const {
    hints().windowClass = [] { return std::make_unique<TNewHint>(); };
    // Flipping the switch twice leaves it as it was, with a new window of that class.
    hints().setEnabled(!hints().enabled());
    hints().setEnabled(!hints().enabled());
    ApplyHintFont(*this);
}

TVoshHint* FindVoshHint() {
    const QWidget* const form = Application::instance().mainForm;
    return form != nullptr ? form->findChild<TVoshHint*>(QString(), Qt::FindDirectChildrenOnly)
                           : nullptr;
}

} // namespace quilmar
