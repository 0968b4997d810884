/*
 * Exercises the report writer from opening to closing, comparing the exact bytes or lines left on
 * disk and the message of each failure. Written text is held back and reaches the file in blocks
 * or at closing, which decides when a test can read it and when a disk error shows. Most tests
 * share the fixture's single report, which can be opened again for another file.
 */
#include "report/report.h"
#include "support/files.h"

#include <sys/resource.h>
#include <unistd.h>

namespace quilmar {
namespace {

namespace fs = std::filesystem;

class ReportWriter : public InScratchFolder {
protected:
    // Returns an empty text if opening succeeds, and the report then stays open for the writes
    // that follow.
    std::string openFailure(OpenMode mode) {
        return fatalText([&] { BUKALAPORAN(report, listingFile, mode); });
    }

    LAPORAN report;
};

/// Gives up root's rights for a while, since file permissions do not bind root.
class AsOrdinaryUser {
public:
    // The folder is opened to everyone first, while the rights to do so are still held; afterwards
    // the ordinary user must be able to create files in it.
    AsOrdinaryUser() {
        fs::permissions(".", fs::perms::all);
        EXPECT_EQ(seteuid(user_ == 0 ? nobody : user_), 0);
    }
    // Only the effective user was changed, which is what lets root's identity be taken back here.
    ~AsOrdinaryUser() { EXPECT_EQ(seteuid(user_), 0); }

private:
    static constexpr uid_t nobody = 65534;
    uid_t user_ = geteuid();
};

TEST_F(ReportWriter, AssemblesLines) {
    // Blanks around the name are dropped, so this opens the same file as listingFile.
    BUKALAPORAN(report, "  out1.tmp ", TIMPA);
    TULISBEBAS(report, "a\tb ");
    TULISBEBAS(report);
    TULISFORMAT(report);
    // A formatted line left open is continued by the next write. Text is set to the right when
    // short and cut to its first characters when long, so "Newton Raphson" in 7 places gives
    // "Newton ".
    TULISFORMAT(report, KOLOMTEKS("Xr", 4), BARISTERBUKA);
    TULISFORMAT(report, KOLOMTEKS("Newton Raphson", 7), KOLOMBULAT(1, 2), BARISTERBUKA);
    TULISBEBAS(report, "end");
    TULISFORMAT(report, KOLOMTEKS("open"), BARISTERBUKA);
    TUTUPLAPORAN(report);
    // A second close must change nothing.
    TUTUPLAPORAN(report);
    EXPECT_EQ(readFile(listingFile), " a\tb \r\n \r\n\r\n  XrNewton  1 end\r\nopen");
}

// A free-form line holds a blank and up to 79 characters. A text of exactly 79 fills it and is
// followed by a line with only the blank, while 100 splits into 79 and 21. Formatted lines are
// never split, even at 3000.
TEST_F(ReportWriter, SplitsOnlyFreeFormLines) {
    const auto text = [](int length) { return std::string(length, 'x'); };
    BUKALAPORAN(report, listingFile, TIMPA);
    for (const int length : {78, 79, 100})
        TULISBEBAS(report, text(length));
    TULISFORMAT(report, KOLOMTEKS(text(3000)));
    // The lines come to 3274 bytes with their line ends, so three blocks are on disk and 202 bytes
    // wait for closing.
    EXPECT_EQ(fs::file_size(listingFile), 3 * 1024) << "whole blocks until the report is closed";
    TUTUPLAPORAN(report);
    EXPECT_EQ(readLines(listingFile), (Lines{" " + text(78), " " + text(79), " ", " " + text(79),
                                             " " + text(21), text(3000)}));
}

// Rewriting discards the old text at the first write, not at opening, so a report left unwritten
// keeps it. Extending adds directly after the last character, without a line break.
TEST_F(ReportWriter, ModesDecideWhatBecomesOfTheOldText) {
    const struct {
        const char* name;
        OpenMode mode;
        bool exists;
        bool writes;
        std::string_view expected;
    } cases[] = {
        {"rewritten", TIMPA, true, true, " new\r\n"},
        {"opened to rewrite, left unwritten", TIMPA, true, false, "the old text"},
        {"created to rewrite", TIMPA, false, false, ""},
        {"extended", TAMBAH, true, true, "the old text new\r\n"},
        {"created to extend", TAMBAH, false, true, " new\r\n"},
        {"extended, must exist", TAMBAHADA, true, true, "the old text new\r\n"},
    };
    for (const auto& c : cases) {
        fs::remove(listingFile);
        if (c.exists)
            writeFile(listingFile, "the old text");
        BUKALAPORAN(report, listingFile, c.mode);
        if (c.writes)
            TULISBEBAS(report, "new");
        TUTUPLAPORAN(report);
        EXPECT_EQ(readFile(listingFile), c.expected) << c.name;
    }
}

// Opening the file the report already holds does not start it over, even in rewrite mode. Opening
// a different one closes the first, which is why its lines can be read without an explicit close.
TEST_F(ReportWriter, ReopeningContinuesTheSameFileAndClosesAnother) {
    BUKALAPORAN(report, listingFile, TIMPA);
    TULISBEBAS(report, "one");
    BUKALAPORAN(report, listingFile, TIMPA);
    TULISBEBAS(report, "two");
    BUKALAPORAN(report, summaryFile, TIMPA);
    EXPECT_EQ(readLines(listingFile), (Lines{" one", " two"}));
}

TEST_F(ReportWriter, FailsToOpen) {
    EXPECT_EQ(openFailure(TAMBAHADA), "F6416: OPEN(out1.tmp) - file not found");

    fs::create_directory(listingFile);
    EXPECT_EQ(openFailure(TIMPA), "F6414: OPEN(out1.tmp) - access not allowed");
    fs::remove(listingFile);

    LAPORAN other;
    BUKALAPORAN(other, listingFile, TIMPA);
    EXPECT_EQ(openFailure(TAMBAH),
              "F6413: OPEN(out1.tmp) - file already connected to a different unit");
    // Released here so that the next case fails for lack of descriptors, not because the file is
    // in use.
    TUTUPLAPORAN(other);

    rlimit saved{};
    getrlimit(RLIMIT_NOFILE, &saved);
    // Only the soft limit drops to zero; keeping the hard limit allows it to be raised again.
    const rlimit none{0, saved.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
    // The text is kept and compared after the limit is restored, so the check itself does not run
    // without descriptors.
    const std::string failure = openFailure(TIMPA);
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(failure, "F6417: OPEN(out1.tmp) - too many open files");
}

TEST_F(ReportWriter, RespectsPermissions) {
    // Must come before the file is created, so that the ordinary user owns it and may change its
    // permissions.
    const AsOrdinaryUser user;
    writeFile(listingFile, "old");
    fs::permissions(listingFile, fs::perms::none);
    EXPECT_EQ(openFailure(TIMPA), "F6414: OPEN(out1.tmp) - access not allowed");

    fs::permissions(listingFile, fs::perms::owner_read);
    // A read-only file opens without complaint; the refusal comes with the first write.
    EXPECT_EQ(openFailure(TIMPA), "");
    EXPECT_EQ(fatalText([&] { TULISBEBAS(report, "new"); }),
              "F6421: WRITE(out1.tmp) - file read-only or locked against writing");
    EXPECT_EQ(readFile(listingFile), "old");
}

TEST_F(ReportWriter, NoticesAFullDisk) {
    // This device accepts being opened but refuses every write for lack of space.
    fs::create_symlink("/dev/full", listingFile);
    BUKALAPORAN(report, listingFile, TIMPA);
    // 2000 characters exceed a block and force a write at once, whereas the short text below fails
    // only at closing.
    EXPECT_EQ(fatalText([&] { TULISFORMAT(report, KOLOMTEKS("x", 2000)); }),
              "F6422: WRITE(out1.tmp) - no space left on device");
    TULISBEBAS(report, "short");
    EXPECT_EQ(fatalText([&] { TUTUPLAPORAN(report); }),
              "F6422: CLOSE(out1.tmp) - no space left on device");
}

} // namespace
} // namespace quilmar
