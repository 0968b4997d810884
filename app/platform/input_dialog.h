#pragma once

#include "platform/numbers.h"
#include "platform/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <map>

namespace quilmar {

/// A field in which a number is typed.
class Edit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    /// Reads the field into `number`, 0 if it is non-numeric, and tells whether it is numeric.
    bool read(double& number) const;
    bool read(std::int32_t& number) const;

    /// Like read, but a greyed-out field, which the user cannot correct, passes unread.
    bool readIfEnabled(auto& number) const { return !isEnabled() || read(number); }
};

/// A dialog of labelled fields with OK and Cancel. It keeps its texts between showings.
///
/// Its handlers complain by throwing. The box then opens over the dialog, but only once the click
/// or key that caused it is done with, and OK does nothing in between.
class InputDialog : public Dialog {
public:
    void accept() override;

protected:
    enum class OnRefusal { MoveOn, ReturnToField };

    InputDialog(QWidget* owner, const char* name, const QString& caption, QSize size);

    /// The Tab key visits controls in the order in which they are added.
    QLabel* addLabel(const char* name, const QString& caption, int top);
    Edit* addEdit(QLabel* label, const char* name, const QString& text, int top);
    void addButtons(QPoint okPlace);

    /// Enables or disables a control together with its label.
    void enable(QWidget* control, bool enabled);

    /// Has `handler` run whenever the focus moves from `field` to another control of the dialog.
    void onExit(Edit* field, std::function<void()> handler, OnRefusal action = OnRefusal::MoveOn);

    /// Runs at every showing.
    virtual void FormActivate() {}

    void hideEvent(QHideEvent* event) override;

private:
    struct ExitHandler {
        std::function<void()> run;
        QWidget* focusAfterRefusal;
    };

    void prepare() final;
    void followFocus(QWidget* control);
    void runDeferringFailure(const ExitHandler& handler);
    void showPendingFailure();

    std::map<const QWidget*, ExitHandler> exitHandlers_;
    QPointer<QWidget> lastFocused_;

    QTimer pendingBox_;
    std::exception_ptr pendingFailure_;
    QWidget* pendingFocus_ = nullptr;
};

} // namespace quilmar
