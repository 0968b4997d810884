/*
 * Follows a report from its file to the text page: one that fits is loaded whole, a longer one
 * through an abridged copy in "Temp.tmp". load() writes the report, loads it and returns the bytes
 * of the page.
 */
#include "result_pages.h"
#include "support/files.h"

namespace quilmar {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class ResultPages : public InScratchFolder {
protected:
    std::string load(const std::string& report) {
        writeFile(listingFile, report);
        LoadResultFile(memo, listingFile);
        return memo.bytes().toStdString();
    }

    Memo memo{nullptr};
};

std::string repeated(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

TEST_F(ResultPages, AReportIsAbridgedOnlyBeyondTheCapacity) {
    // 32756 + 2 = 32758 bytes still fit; the "x" put in front below is the one byte too many.
    const std::string full = std::string(32756, 'x') + "\r\n";
    EXPECT_EQ(load(full), full);
    EXPECT_FALSE(std::filesystem::exists("Temp.tmp"));
    EXPECT_THAT(load("x" + full), testing::HasSubstr("x................\r\n"));
}

TEST_F(ResultPages, TheCopyIsTheHeadTheDotsAndWholeLastLines) {
    const std::string line = std::string(98, 'x') + "\r\n";
    // Of 100,000 bytes the head keeps 149 lines and 98 characters, 14,998 bytes, and the tail 150
    // lines, 15,000 bytes.
    EXPECT_EQ(load(repeated(line, 1000)), repeated(line, 149) + std::string(98, 'x') +
                                              "................\r\n" + repeated(line, 150));
    EXPECT_EQ(readFile("Temp.tmp"), memo.bytes().toStdString());

    writeFile(listingFile, repeated(line, 300));
    // At 30,000 bytes there is nothing to abridge, and the earlier copy gives way to an empty
    // file.
    ShortenTextFile(listingFile);
    EXPECT_EQ(readFile("Temp.tmp"), "");
}

TEST_F(ResultPages, TheCopyAlwaysFitsAndEndsWithTheAnswer) {
    const std::pair<const char*, std::string> reports[] = {
        {"empty lines", repeated("\r\n", 100'000)},
        {"many lines", repeated("a step of the work\r\n", 100'000)},
        {"one endless line", std::string(100'000, 'x')},
    };
    for (const auto& [name, work] : reports)
        EXPECT_THAT(load("title\r\n" + work + "answer\r\n"),
                    AllOf(StartsWith("title\r\n"), EndsWith("answer\r\n")))
            << name;
}

TEST_F(ResultPages, AFailedLoadLeavesThePage) {
    load("before\r\n");
    EXPECT_THROW(LoadResultFile(memo, "missing.tmp"), Error);
    // Every write to /dev/full fails for lack of space. The 40,000 characters exceed the capacity,
    // so a copy has to be written and the load fails.
    std::filesystem::create_symlink("/dev/full", "Temp.tmp");
    EXPECT_THROW(load(std::string(40'000, 'x')), Error);
    EXPECT_EQ(memo.toPlainText(), "before\n");
}

} // namespace
} // namespace quilmar
