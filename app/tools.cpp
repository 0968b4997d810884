// The main window's tool buttons.
#include "logo.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "utama.h"

#include <QApplication>
#include <QScopeGuard>

namespace quilmar {

// Null means that the graph page is showing. The array follows the order in which addResultPages
// adds the pages.
const Memo* TForm1::visibleMemo() const {
    const std::array<const Memo*, 3> byPage{Memo1, Memo2, nullptr};
    return byPage[Tab2->currentIndex()];
}

void TForm1::SpeedButton1Click() {
    const Memo* const memo = visibleMemo();
    const auto path =
        SaveDialog1.execute(memo != nullptr ? "File teks (*.txt) |*.txt|Semua File |*.*"
                                            : "File bitmap (*.bmp) |*.bmp|Semua File |*.*");
    if (!path)
        return;
    // The contents are produced inside the try block too, so a failure there is reported like a
    // failed write.
    try {
        replaceFile(*path, memo != nullptr ? memo->bytes() : Igrafik->bitmapBytes());
    } catch (const std::exception& error) {
        showErrorNotice(error.what());
    }
}

void TForm1::SpeedButton2Click() {
    QPrinter printer(QPrinter::HighResolution);
    printPage(printer);
}

void TForm1::printPage(QPrinter& printer) {
    setCursor(Qt::WaitCursor);
    // The guard gives the cursor back even when printing throws.
    const auto restoreCursor = qScopeGuard([this] { unsetCursor(); });
    if (const Memo* const memo = visibleMemo())
        printLines(printer, wholeLines(memo->bytes()));
    else
        printPicture(printer, Igrafik->picture(), {7, 4});
}

void TForm1::SpeedButton3Click() {
    AboutBox->ShowModal();
}

void TForm1::SpeedButton4Click() {
    // exit only tells the event loop to stop; the application ends once this handler has returned
    // to it.
    if (confirm("Benar-benar akan keluar?"))
        QApplication::exit(EXIT_SUCCESS);
}

} // namespace quilmar
