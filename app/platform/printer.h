// Print jobs, in portrait. A printer that fails, or is not there, is thrown as an Error.
#pragma once

#include <QImage>
#include <QPrinter>
#include <QStringList>

namespace quilmar {

/// Prints lines in a monospaced face of 12 points, breaking lines and pages as the paper requires.
void printLines(QPrinter& printer, const QStringList& lines);

/// Prints a picture stretched into a box of the given inches, in the corner of the page.
void printPicture(QPrinter& printer, const QImage& picture, QSize inches);

} // namespace quilmar
