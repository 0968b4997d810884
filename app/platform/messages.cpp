/*
 * Puts texts into modal message boxes and turns an exception that ends an event handler into one
 * of them. runHandler catches what the handler throws and passes it to showFailure, which rethrows
 * it to pick the box by type. The boxes are all made in showBox and differ in owner, caption, icon
 * and buttons.
 */
#include "platform/messages.h"

#include "platform/application.h"
#include "report/interface.h"

#include <QMessageBox>

namespace quilmar {
namespace {

QWidget* frontForm() {
    // An open modal dialog goes before the main form as owner, so that the box is stacked above
    // that dialog.
    QWidget* const modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : Application::instance().mainForm.get();
}

int showBox(QWidget* owner, const QString& caption, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::Icon icon = QMessageBox::Critical) {
    QMessageBox box(icon, caption, text, buttons, owner);
    box.setTextFormat(Qt::PlainText); // A file's name may look like markup.
    return box.exec();
}

void showFatalError(const FatalError& error) {
    qWarning("%s", error.what());
    showStopBox(error.what());
    if (error.form() == FatalError::Form::File) {
        showBox(nullptr, QApplication::applicationName(), "ABNORMAL PROGRAM TERMINATION");
        // This only asks the event loop to end. Control still returns from here to whoever ran the
        // handler.
        QApplication::exit(EXIT_FAILURE);
    }
}

} // namespace

void showErrorBox(const QString& text) {
    showBox(frontForm(), "Error", text, QMessageBox::Yes);
}

void showErrorNotice(const QString& text) {
    showBox(frontForm(), "Error", text);
}

void showStopBox(const QString& text) {
    showBox(nullptr, "run-time error ", text);
}

bool confirm(const QString& question) {
    return showBox(frontForm(), "Confirm", question, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Question) == QMessageBox::Yes;
}

void showFailure(const std::exception_ptr& failure) {
    try {
        // Rethrowing recovers the type. Refusal derives from Error and so from std::exception,
        // which is why its branch must come before the general one.
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        showErrorBox(refusal.what());
    } catch (const FatalError& error) {
        showFatalError(error);
    } catch (const std::exception& error) {
        showBox(frontForm(), QApplication::applicationName(), QString(error.what()) + '.');
    }
}

void runHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        showFailure(std::current_exception());
    }
}

} // namespace quilmar
