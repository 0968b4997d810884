/*
 * Shows text read-only in a fixed-width font and keeps its bytes beside it. Loading and adding a
 * line both go through setBytes, so bytes and display change together.
 */
#include "platform/memo.h"

#include "platform/files.h"
#include "platform/widgets.h"

namespace quilmar {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setFont(monoFont(13));
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Memo::setBytes(const QByteArray& bytes) {
    bytes_ = bytes;
    setTabStopDistance(8 * QFontMetricsF(font()).horizontalAdvance(' '));
    setPlainText(QString::fromLatin1(bytes));
}

void Memo::loadFromFile(const QString& name) {
    // Asking for one byte too many reveals a file over the capacity without reading all of it.
    const QByteArray text = InputFile(name).read(0, capacity + 1);
    if (text.size() > capacity)
        throw OutOfResources();
    setBytes(text);
}

void Memo::addLine(const QString& line) {
    setBytes(bytes_ + line.toLatin1() + "\r\n");
}

} // namespace quilmar
