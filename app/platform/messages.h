// Message boxes, and what becomes of an exception that ends an event handler.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

namespace quilmar {

/// A failure of the platform: a file, the printer. It is shown in the standard box.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The program's refusal of an input. It is shown in the error box.
class Refusal : public Error {
public:
    using Error::Error;
};

/// The error icon and a single "Yes".
void showErrorBox(const QString& text);

/// The error icon and a single "OK".
void showErrorNotice(const QString& text);

/// The box in which a library's fatal error is shown.
void showStopBox(const QString& text);

/// Asks a question, and tells whether the answer was "Yes".
bool confirm(const QString& question);

/// Shows an exception in the box of its kind. The failure of a library's report file then ends the
/// application; after any other, the program carries on.
void showFailure(const std::exception_ptr& failure);

/// Runs an event handler. Every handler goes through here, so no exception reaches Qt.
void runHandler(const std::function<void()>& handler);

} // namespace quilmar
