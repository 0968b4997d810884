/*
 * Reads and writes files as bytes, splits text into lines, and gives open files short names. Both
 * writers share writeAll and turn its failure into an Error; replaceFile goes through a temporary
 * file unless the target is a device or the like. The descriptor in ShortName keeps its name
 * valid.
 */
#include "platform/files.h"

#include "platform/messages.h"

#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <unistd.h>

namespace quilmar {
namespace {

constexpr int maxLineLength = 255;

Error writeError(const QString& name, const QFileDevice& file) {
    return Error("Cannot write file " + name + ": " + file.errorString());
}

bool writeAll(QFileDevice& file, const QByteArray& bytes) {
    // Writes are buffered, so without the flush a full disk might show only on closing, when the
    // result has already been given.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

InputFile::InputFile(const QString& name) : file_(name) {
    if (!file_.open(QIODevice::ReadOnly))
        throw Error("Cannot open file " + name);
}

QByteArray InputFile::read(qint64 position, qint64 count) {
    file_.seek(position);
    QByteArray bytes = file_.read(count);
    // An empty result also means the end of the file; only the error state tells the two apart.
    if (file_.error() != QFile::NoError)
        throw Error("Cannot read file " + file_.fileName() + ": " + file_.errorString());
    return bytes;
}

void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    if (!writeAll(file, bytes))
        throw writeError(name, file);
}

void replaceFile(const QString& name, const QByteArray& bytes) {
    // A device has no old contents to keep, and must not be replaced by a file.
    if (const QFileInfo existing(name); existing.exists() && !existing.isFile()) {
        writeFile(name, bytes);
        return;
    }
    // The bytes go to a temporary file that commit puts in place of the old one. Without a commit
    // it is discarded, and the old file stays.
    QSaveFile file(name);
    if (!writeAll(file, bytes) || !file.commit())
        throw writeError(name, file);
}

QStringList wholeLines(const QByteArray& text) {
    QStringList lines = QString::fromLatin1(text).replace("\r\n", "\n").split('\n');
    // A final line break leaves an empty piece: "a\nb\n" splits into "a", "b" and "", and gives
    // two lines. An empty text gives none.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList shortLines(const QByteArray& text) {
    QStringList lines = wholeLines(text);
    for (QString& line : lines)
        line.truncate(maxLineLength);
    return lines;
}

// A path that leads nowhere gives the descriptor -1, and so a name that leads nowhere either.
ShortName::ShortName(const QString& path)
    : descriptor_(::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC)) {}

ShortName::~ShortName() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

QByteArray ShortName::text() const {
    return "/proc/self/fd/" + QByteArray::number(descriptor_);
}

} // namespace quilmar
