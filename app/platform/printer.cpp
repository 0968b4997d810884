#include "platform/printer.h"

#include "platform/messages.h"
#include "platform/widgets.h"

#include <QPainter>
#include <QPrinterInfo>
#include <cups/cups.h>

namespace quilmar {
namespace {

constexpr int textPoints = 12;
constexpr int pointsPerInch = 72;
constexpr int tabColumns = 8;
constexpr int pictureInset = 10;

/// Where Qt sees no default it picks a printer itself, which is right only if there is no other.
void insistOnDefault(QPrinter& printer) {
    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        return;
    // CUPS does not list a queue to a user who is not allowed on it. Sent the job, it says so.
    if (const auto unlisted = QPrinterInfo::printerInfo(cupsGetDefault()); !unlisted.isNull())
        printer.setPrinterName(unlisted.printerName());
    else if (QPrinterInfo::availablePrinterNames().size() > 1)
        throw Error("There are several printers, and none is the default");
}

/// In the print system's words, less the full stop that the box adds.
QString reasonOfRefusal() {
    const QString reason = cupsLastErrorString();
    return reason.endsWith('.') ? reason.chopped(1) : reason;
}

void runJob(QPrinter& printer, const std::function<void(QPainter&)>& draw) {
    const bool toPrintSystem = printer.outputFileName().isEmpty();
    if (toPrintSystem)
        insistOnDefault(printer);
    printer.setPageOrientation(QPageLayout::Portrait);
    QPainter painter;
    // Without a printer QPrinter is still valid; it is beginning the job that fails.
    if (!painter.begin(&printer))
        throw Error("There is no default printer, or it refused the job");
    draw(painter);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Error("Printing failed");
    // Qt hands the job over as it ends, and does not look at the answer.
    if (toPrintSystem && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw Error("Printing failed: " + reasonOfRefusal());
}

QString expandTabs(QString line) {
    for (qsizetype tab = 0; (tab = line.indexOf('\t', tab)) >= 0;)
        line.replace(tab, 1, QString(tabColumns - tab % tabColumns, ' '));
    return line;
}

QStringList breakLines(const QStringList& lines, int columns) {
    QStringList rows;
    for (const QString& line : lines) {
        const QString text = expandTabs(line);
        for (qsizetype start = 0; start == 0 || start < text.size(); start += columns)
            rows.append(text.mid(start, columns));
    }
    return rows;
}

} // namespace

void printLines(QPrinter& printer, const QStringList& lines) {
    runJob(printer, [&](QPainter& painter) {
        painter.setFont(monoFont(textPoints * printer.logicalDpiY() / pointsPerInch));
        const QFontMetrics metrics = painter.fontMetrics();
        const int columns = std::max(printer.width() / metrics.horizontalAdvance(' '), 1);

        int top = 0;
        for (const QString& row : breakLines(lines, columns)) {
            if (top + metrics.height() > printer.height()) {
                if (!printer.newPage())
                    throw Error("Printing failed");
                top = 0;
            }
            painter.drawText(0, top + metrics.ascent(), row);
            top += metrics.lineSpacing();
        }
    });
}

void printPicture(QPrinter& printer, const QImage& picture, QSize inches) {
    runJob(printer, [&](QPainter& painter) {
        const QRect box(0, 0, inches.width() * printer.logicalDpiX(),
                        inches.height() * printer.logicalDpiY());
        painter.drawRect(box);
        // Or the picture would travel as a JPEG, which smears thin lines.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(box - (QMargins() + pictureInset), picture);
    });
}

} // namespace quilmar
