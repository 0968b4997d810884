#include "result_pages.h"

#include "platform/files.h"

namespace quilmar {
namespace {

constexpr const char* abridgedFile = "Temp.tmp";
constexpr qint64 keptAtEachEnd = 15000;

QByteArray headOf(InputFile& report) {
    QByteArray head = report.read(0, keptAtEachEnd - 1);
    if (head.endsWith('\r'))
        head.chop(1);
    return head;
}

/// The whole lines at the end; or the end of the last line, if that alone is too long.
QByteArray tailOf(InputFile& report) {
    // One byte more shows whether the part kept begins with a whole line.
    QByteArray tail = report.read(report.size() - keptAtEachEnd - 1, keptAtEachEnd + 1);
    const qsizetype lineStart = tail.indexOf('\n') + 1;
    tail.remove(0, lineStart < tail.size() ? lineStart : 0);
    return tail.endsWith('\n') ? tail : tail + "\r\n";
}

} // namespace

void LoadResultFile(Memo& memo, const QString& FileName) {
    try {
        memo.loadFromFile(FileName);
    } catch (const OutOfResources&) {
        ShortenTextFile(FileName);
        memo.loadFromFile(abridgedFile);
    }
}

void ShortenTextFile(const QString& FileName) {
    InputFile report(FileName);
    QByteArray copy;
    if (report.size() > 2 * keptAtEachEnd)
        copy = headOf(report) + "................\r\n" + tailOf(report);
    writeFile(abridgedFile, copy);
}

} // namespace quilmar
