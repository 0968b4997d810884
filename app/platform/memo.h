#pragma once

#include "platform/messages.h"

#include <QPlainTextEdit>

namespace quilmar {

/// A text page's refusal of a file larger than its capacity.
class OutOfResources : public Error {
public:
    OutOfResources() : Error("Text exceeds memo capacity") {}
};

/// A read-only page of monospaced text.
class Memo : public QPlainTextEdit {
public:
    static constexpr int capacity = 32758;

    explicit Memo(QWidget* parent);

    /// The text as it was loaded and added to. The widget itself does not give every byte back.
    [[nodiscard]] const QByteArray& bytes() const { return bytes_; }
    void setBytes(const QByteArray& bytes);

    /// Replaces the text. A failure leaves the page as it was.
    void loadFromFile(const QString& name);

    void addLine(const QString& line);

private:
    QByteArray bytes_;
};

} // namespace quilmar
