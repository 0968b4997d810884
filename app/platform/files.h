// Reading and writing files. Every failure is thrown as an Error that names the file.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace quilmar {

/// A file read a piece at a time, so that its size does not matter.
class InputFile {
public:
    explicit InputFile(const QString& name);

    [[nodiscard]] qint64 size() const { return file_.size(); }

    /// The `count` bytes from `position` on, or as many as there are.
    QByteArray read(qint64 position, qint64 count);

private:
    QFile file_;
};

/// Creates or rewrites a file.
void writeFile(const QString& name, const QByteArray& bytes);

/// Like writeFile, but a failure leaves an existing file as it was.
void replaceFile(const QString& name, const QByteArray& bytes);

/// The lines of a text, which may end in CR LF or in LF.
QStringList wholeLines(const QByteArray& text);

/// The same, each cut at 255 characters.
QStringList shortLines(const QByteArray& text);

/// A name for a file, whatever its path, that is short and has no blanks at its ends. It is valid
/// while this object lives.
class ShortName {
public:
    explicit ShortName(const QString& path);
    ShortName(const ShortName&) = delete;
    ShortName& operator=(const ShortName&) = delete;
    ~ShortName();

    [[nodiscard]] QByteArray text() const;

private:
    int descriptor_;
};

} // namespace quilmar
