/*
 * Runs a dialog's checks as the focus moves between its fields, and reports their failures later.
 * The application's focus signal leads to followFocus, which runs the handler of the field just
 * left. An exception from it is stored and a timer started; when the timer fires, the message box
 * opens and the focus may go back. While the timer runs, accept does nothing.
 */
#include "platform/input_dialog.h"

#include <QApplication>
#include <QHideEvent>

namespace quilmar {

bool Edit::read(double& number) const {
    const auto parsed = parseReal(text());
    number = parsed.value_or(0);
    return parsed.has_value();
}

bool Edit::read(std::int32_t& number) const {
    const auto parsed = parseInteger(text());
    number = parsed.value_or(0);
    return parsed.has_value();
}

InputDialog::InputDialog(QWidget* owner, const char* name, const QString& caption, QSize size)
    : Dialog(owner, name, caption, size, sansFont(11, QFont::Bold)) {
    // With an interval of 0, a repeating timer would open the box again and again.
    pendingBox_.setSingleShot(true);
    connect(&pendingBox_, &QTimer::timeout, this, &InputDialog::showPendingFailure);
    // A field's own focus events also fire on Esc, on closing and when another window comes up.
    // The timer is the context, so that the connection ends before the children are destroyed.
    connect(qApp, &QApplication::focusChanged, &pendingBox_,
            [this](QWidget* /*from*/, QWidget* to) { followFocus(to); });
}

void InputDialog::accept() {
    // A click on OK first takes the focus from the field, so its handler may have failed just
    // before this call.
    if (!pendingBox_.isActive())
        Dialog::accept();
}

QLabel* InputDialog::addLabel(const char* name, const QString& caption, int top) {
    auto* const label = addControl<QLabel>(this, name, {32, top, 156, 15});
    label->setText(caption);
    return label;
}

Edit* InputDialog::addEdit(QLabel* label, const char* name, const QString& text, int top) {
    auto* const edit = addControl<Edit>(this, name, {192, top, 57, 20});
    edit->setText(text);
    label->setBuddy(edit);
    return edit;
}

void InputDialog::addButtons(QPoint okPlace) {
    addOkButton("OKBtn", okPlace);
    addCancelButton("CancelBtn", okPlace + QPoint(84, 0));
}

void InputDialog::enable(QWidget* control, bool enabled) {
    control->setEnabled(enabled);
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->buddy() == control)
            label->setEnabled(enabled);
    }
}

// A field has one handler; a second call for it replaces the first.
void InputDialog::onExit(Edit* field, std::function<void()> handler, OnRefusal action) {
    exitHandlers_[field] = {std::move(handler),
                            action == OnRefusal::ReturnToField ? field : nullptr};
}

void InputDialog::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system, as on minimising, and the failure must
    // still be shown. Once the program hides the dialog, the failure is dropped.
    if (!event->spontaneous())
        pendingBox_.stop();
    Dialog::hideEvent(event);
}

void InputDialog::prepare() {
    // Otherwise the first focus of this showing would count as leaving the field last used in the
    // previous one.
    lastFocused_.clear();
    runDeferringFailure({[this] { FormActivate(); }, nullptr});
}

void InputDialog::followFocus(QWidget* control) {
    // The focus is null when the application loses it. As lastFocused_ then stays, coming back to
    // the same field does not count as leaving it.
    if (control == nullptr || control->window() != this || control == lastFocused_ || !isVisible())
        return;
    // The new control is recorded before the handler of the old one runs, so a focus change made
    // by that handler starts from the right place.
    const auto left = exitHandlers_.find(std::exchange(lastFocused_, control));
    if (left != exitHandlers_.end())
        runDeferringFailure(left->second);
}

void InputDialog::runDeferringFailure(const ExitHandler& handler) {
    try {
        handler.run();
    } catch (...) {
        // There is room for one failure: a later one before the box opens takes its place.
        pendingFailure_ = std::current_exception();
        pendingFocus_ = handler.focusAfterRefusal;
        pendingBox_.start(0);
    }
}

void InputDialog::showPendingFailure() {
    showFailure(pendingFailure_);
    activateWindow();
    if (pendingFocus_ != nullptr)
        pendingFocus_->setFocus();
}

} // namespace quilmar
