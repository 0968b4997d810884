/*
 * Tests the buttons of the main form that save a page, print it and leave the program. A run fills
 * the pages first, then a tab is brought to the front, and the button acts on that tab. The
 * fixture presses the buttons, answers the boxes that come up and returns them, so a test compares
 * boxes and files. Printed pages are checked by printing to a PDF and reading it with the pdf
 * tools of the command line. Tests that need real queues start a print server of their own and
 * count the jobs that arrive.
 */
#include "app/at_the_workbench.h"
#include "app/print_server.h"
#include "utama.h"

#include <QComboBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace quilmar {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Tools : public AtTheWorkbench {
protected:
    // Tabs count from 0, while page() counts from 1: tab 0 shows page(1), tab 1 the listing and
    // tab 2 the graph.
    static void showPage(int index) {
        find<QTabWidget>(mainForm(), "Tab2")->setCurrentIndex(index);
    }

    // The answer is given to the boxes that come up, so with the default Yes an existing file is
    // overwritten.
    static Boxes save(const QString& path, QMessageBox::StandardButton answer = QMessageBox::Yes) {
        return perform([] { press("SpeedButton1")(mainForm()); }, {chooseFile(path)}, answer);
    }

    static Boxes print() {
        return perform([] { press("SpeedButton2")(mainForm()); });
    }

    // Calls the form directly instead of pressing the button, since the button looks for an
    // installed printer. Each call replaces page.pdf, so it has to be read before the next one.
    static void printToPdf() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName("page.pdf");
        printer.setPageSize(QPageSize::A4);
        Form1->printPage(printer);
    }

    // Returns standard output only. If the program is missing or takes longer than Qt's default
    // wait, the test fails here but goes on with what was read.
    static QString outputOf(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
        return process.readAllStandardOutput();
    }
};

TEST_F(Tools, APageIsSavedAsItIsAndTheCurrentDirectoryStays) {
    run({"Integrasi", 5, 1});
    const fs::path here = fs::current_path();
    fs::create_directory("saved");

    EXPECT_EQ(save("saved/result"), Boxes{});
    EXPECT_EQ(fs::current_path(), here);
    EXPECT_THAT(readFile("saved/result"),
                testing::StartsWith(readFile(summaryFile) + " T=1 detik\r\nIrms= "));
    showPage(1);
    // A bare name lands in the folder of the previous save, although the current directory has not
    // changed.
    save("table.txt");
    EXPECT_EQ(readFile("saved/table.txt"), readFile(listingFile));
    showPage(2);
    save("graph.txt");
    // The format is given by name, because the extension .txt says nothing about the bitmap
    // inside.
    const QImage saved("saved/graph.txt", "BMP");
    EXPECT_EQ(saved.size(), QSize(552, 196));
    EXPECT_EQ(saved, graph());
}

TEST_F(Tools, ATypedNameStaysWhenAllFilesArePicked) {
    // One step down in the list of file types changes the filter after the name was typed, and the
    // name has to survive that.
    const Action pickAllFiles = [](QWidget* dialog) {
        QTest::keyClick(find<QComboBox>(dialog, "fileTypeCombo"), Qt::Key_Down);
    };
    const Action accept = [](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); };
    perform([] { press("SpeedButton1")(mainForm()); },
            {enter("fileNameEdit", "hasil.txt"), pickAllFiles, accept});
    EXPECT_TRUE(fs::exists("hasil.txt"));
}

TEST_F(Tools, AnExistingFileSurvivesARefusalAndAFailure) {
    run({"Integrasi", 5, 1});
    writeFile("old.txt", "old");
    EXPECT_THAT(save("old.txt", QMessageBox::No),
                ElementsAre(Field(&Box::text, HasSubstr("already exists"))));
    EXPECT_EQ(readFile("old.txt"), "old");

    // A limit on the size of files stands in for a full disk.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered, to 100 bytes. The hard limit stays, so the process may raise
    // the soft one again afterwards.
    const rlimit small{100, saved.rlim_max};
    // A write beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the program can report. It must be ignored before the
    // limit is set and restored after the limit is lifted.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const Boxes boxes = save("old.txt");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);

    const auto failure = AllOf(Field(&Box::text, HasSubstr("Cannot write file")),
                               Field(&Box::buttons, QMessageBox::Ok));
    // The first box is the question whether to overwrite, answered with Yes, and the second is the
    // failure. For gone/new.txt below there is no file to ask about, so the failure comes alone.
    EXPECT_THAT(boxes, ElementsAre(testing::_, failure));
    EXPECT_EQ(readFile("old.txt"), "old");
    EXPECT_THAT(save("gone/new.txt"), ElementsAre(failure));
}

TEST_F(Tools, TextIsPrintedInColumnsOverAsManyPagesAsItTakes) {
    run({"Integrasi", 5, 1});
    const auto printedText = [] {
        printToPdf();
        return outputOf("pdftotext", {"-layout", "page.pdf", "-"});
    };
    const QString summary = printedText();
    const QRegularExpression blanks(R"(\s)");
    // Blanks are left out on both sides, because the extracted layout spaces the text in its own
    // way. What remains must match character for character.
    EXPECT_EQ(QString(summary).remove(blanks), QString::fromStdString(page(1)).remove(blanks))
        << "the whole formula, in rows";
    EXPECT_TRUE(outputOf("pdffonts", {"page.pdf"}).contains("LiberationMono"));

    showPage(1);
    const QString table = printedText();
    // pdftotext ends every page with a form feed, so two of them mean two pages. The pattern below
    // matches one row of the table, and all 101 rows must have been printed.
    EXPECT_EQ(table.count('\f'), 2);
    EXPECT_EQ(table.count(QRegularExpression(R"(\.\d{5} +\d*\.\d{15})")), 101);
}

TEST_F(Tools, TheGraphIsPrintedSevenInchesByFour) {
    run({"Integrasi", 5, 1});
    showPage(2);
    printToPdf();
    // Width and height in pixels, and later the pixels per inch: 552 / 7 and 196 / 4.
    EXPECT_TRUE(outputOf("pdfimages", {"-list", "page.pdf"})
                    .contains(QRegularExpression("552 +196 .* 79 +49 ")));
}

TEST_F(Tools, PrintingWithoutAPrinterSaysSo) {
    // The test runs only where no printer is installed, since it presses the real button.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "it would really print";
    EXPECT_EQ(print(), Boxes{standardBox("There is no default printer, or it refused the job.")});
    EXPECT_EQ(mainForm()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Tools, ARefusedJobIsReportedWithItsReasonAndSpoilsNoLaterOne) {
    // Each case makes the queue refuse in another way, and allow undoes exactly that. The reason
    // is the text that must appear after "Printing failed: ".
    const struct {
        const char* refuse;
        const char* allow;
        const char* reason;
    } cases[] = {
        {"cupsreject lab", "cupsaccept lab", "Destination \"lab\" is not accepting jobs."},
        {"lpadmin -p lab -u allow:nobody", "lpadmin -p lab -u allow:all", "Not allowed to print."},
    };
    const PrintServer server;
    server.addQueue("lab");
    server.addQueue("office");
    server.command("lpadmin -d lab");
    run({"Integrasi", 5, 1});

    int jobs = 0;
    for (const auto& c : cases) {
        // A page of text and the graph are both tried. Two cases with two pages each make four
        // accepted jobs at the end.
        for (const int index : {0, 2}) {
            showPage(index);
            server.command(c.refuse);
            EXPECT_EQ(print(), Boxes{standardBox(std::string("Printing failed: ") + c.reason)});
            EXPECT_EQ(mainForm()->cursor().shape(), Qt::ArrowCursor);
            server.command(c.allow);
            EXPECT_EQ(print(), Boxes{});
            // The count goes up by one for each accepted job, so a refused job that was queued
            // after all would show here.
            EXPECT_EQ(server.jobsOn("lab"), ++jobs);
        }
    }
    // The refused jobs must not have gone to the other queue instead.
    EXPECT_EQ(server.jobsOn("office"), 0);
}

// Three states follow one another: one queue without a default is used, two without a default are
// refused with a message, and a named default is used. So each queue gets exactly one job.
TEST_F(Tools, OnlyASolePrinterStandsInForTheDefault) {
    const PrintServer server;
    run({"Integrasi", 5, 1});
    server.addQueue("lab");
    EXPECT_EQ(print(), Boxes{});
    server.addQueue("office");
    EXPECT_EQ(print(), Boxes{standardBox("There are several printers, and none is the default.")});
    server.command("lpadmin -d office");
    EXPECT_EQ(print(), Boxes{});
    EXPECT_EQ(server.jobsOn("lab"), 1);
    EXPECT_EQ(server.jobsOn("office"), 1);
}

TEST_F(Tools, NoToTheExitQuestionKeepsTheProgramAtWork) {
    // The box is spelled out in full, so its caption, buttons and icon are checked as well as its
    // text.
    const Box question{"Benar-benar akan keluar?", "Confirm", QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Question};
    EXPECT_EQ(perform([] { press("SpeedButton4")(mainForm()); }, {}, QMessageBox::No),
              Boxes{question});
    run({"Diferensial", 1, 1});
    EXPECT_NE(page(1), "");
}

} // namespace
} // namespace quilmar
