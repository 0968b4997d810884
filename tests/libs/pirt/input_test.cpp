/*
 * Checks how a linear system is read from a text file or built as a Hilbert system, and what
 * happens when the file or the order is unusable. Most tests write a small text, read it into the
 * fixture's n, A and B and compare these, or compare the text of the fatal error. The last test
 * hands orders out of range to the solvers themselves.
 */
#include "systems.h"

#include <random>
#include <sys/stat.h>

namespace quilmar {
namespace {

using namespace std::string_literals;

class SystemInput : public WithSystem {
protected:
    void readText(const std::string& text) {
        writeFile("m.dat", text);
        read("m.dat");
    }

    std::string errorInText(const std::string& text) {
        return fatalText([&] { readText(text); });
    }

    std::string errorInFile(std::string_view name) {
        return fatalText([&] { read(name); });
    }
};

TEST_F(SystemInput, RealFields) {
    // A field without a point has four implied decimals, so 12345 is 1.2345 and 15E2 is .0015 *
    // 100 = .15. Blanks inside a field are skipped, and a sign alone can begin the exponent. 1E312
    // fits only if scale and exponent are combined before the range is tested.
    const std::pair<std::string, double> cases[] = {
        {"2.5", 2.5},      {"1.", 1},         {"-.1", -0.1},    {"+ 1\t2. 5", 12.5},
        {"1", 0.0001},     {"12345", 1.2345}, {"-5", -0.0005},  {"15E2", 0.15},
        {"1.5E2", 150},    {"1.5D+2", 150},   {"1.5d2", 150},   {"1.5+2", 150},
        {"1.5-3", 0.0015}, {"", 0},           {"-", 0},         {".", 0},
        {"1.e-999", 0},    {"0.E999", 0},     {"1E312", 1e308}, {"1-99999999", 0},
    };
    for (const auto& [field, value] : cases) {
        readText("1\n" + field + "\n");
        EXPECT_EQ(A[0][0], value) << field;
    }
}

TEST_F(SystemInput, LinesAndFields) {
    const Rows full{{1, 2, 3}, {4, 5, 6}};
    // A field ends at a comma or after ten characters. In the last case 1.00000000 fills all ten,
    // so the comma behind it closes an empty second field, which reads as 0.
    const struct {
        const char* name;
        std::string text;
        Rows expected;
    } cases[] = {
        {"columns", "  2\r\n       1.0       2.0       3.0\r\n4.000000005.000000006.00000000\r\n",
         full},
        {"commas, no last line end", "02\n1.,2.,3.\n4.,5.,6.", full},
        {"mixed, with remarks", "2  rows\n1.,        2.3.,first\n4.,5.,6.        second\nend",
         full},
        {"short rows", "+2\r\n1.,2.\r\n4.", {{1, 2, 0}, {4, 0, 0}}},
        {"an empty row and an empty field", "2,\n\n4.,,6.\n", {{0, 0, 0}, {4, 0, 6}}},
        {"a decimal comma", "1\n1,5\n", {{0.0001, 0.0005}}},
        {"a comma after a full field", "1\n1.00000000,2.\n", {{1, 0}}},
    };
    for (const auto& c : cases) {
        readText(c.text);
        EXPECT_EQ(rows(), c.expected) << c.name;
    }
}

TEST_F(SystemInput, AnOrderOutOfRangeIsReturnedWithoutRows) {
    const std::pair<std::string, int> cases[] = {
        {"0", 0}, {"", 0}, {"-3", -3}, {" 10", 10}, {"9999", 999}};
    for (const auto& [field, order] : cases) {
        // A start value other than the expected ones shows that the order is stored even when it
        // is 0. Three characters are read for it, which makes 9999 into 999.
        n = 5;
        readText(field + "\n1.,1.\nnot a row\n");
        EXPECT_EQ(std::tuple(n, A, B), std::tuple(order, Matrix{}, Vector{})) << field;
    }
}

TEST_F(SystemInput, ADamagedFileIsFatalAndChangesNothing) {
    const std::string integer = "F6101: READ(m.dat) - invalid INTEGER";
    const std::string real = "F6103: READ(m.dat) - invalid REAL";
    const std::string overflow = "F6104: READ(m.dat) - REAL math overflow";
    const std::string end = "F6501: READ(m.dat) - end of file encountered";
    // Texts with a zero byte carry the s suffix, since a plain literal would end there. Missing
    // fields read as zero, but a missing row is an error.
    const std::pair<std::string, std::string> cases[] = {
        {"2.\n", integer},
        {"\177ELF\2\1", integer},
        {"\xFF\xFE"s + "2\0\n\0"s, integer},
        {"1\n1.,abc", real},
        {"1\n1.5E", real},
        {"1\n1.5+", real},
        {"1\n1.2.3", real},
        {"1\n--5", real},
        {"1\nnan", real},
        {"1\n1.\0"s, real},
        {"1\n1.\xFF", real},
        {"1\n-..5", "F6102: READ(m.dat) - REAL indefinite ( uninitialized or previous error )"},
        {"1\n1.8E308", overflow},
        {"1\n1+99999999", overflow},
        {"", end},
        {"1", end},
        {"2\n1.,2.,3.", end},
        {"2\r\n1.,2.,3.\r\n", end},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(errorInText(text), error) << text;
        // An error in a later row must also leave n at 0, so nothing may be handed over before the
        // whole file has been read.
        EXPECT_EQ(std::tuple(n, A, B), std::tuple(0, Matrix{}, Vector{})) << text;
    }
}

TEST_F(SystemInput, RandomBytesAreFatal) {
    // The default seed gives the same bytes in every run. The valid order 9 takes the reader past
    // the first line and into the random fields.
    std::mt19937 random;
    for (int i = 0; i < 200; ++i) {
        std::string text = "  9\n";
        while (text.size() < 500)
            text += static_cast<char>(random());
        EXPECT_THAT(errorInText(text), testing::HasSubstr("READ(m.dat)"));
    }
}

TEST_F(SystemInput, WhatIsNoMatrixFileIsFatal) {
    EXPECT_EQ(errorInFile("mat1.dat"), "F6416: OPEN(mat1.dat) - file not found");
    EXPECT_EQ(errorInFile("."), "F6414: OPEN(.) - access not allowed");
    EXPECT_EQ(errorInFile("/dev/zero"), "F6101: READ(/dev/zero) - invalid INTEGER");

    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    // A plain blocking open of a pipe without a writer would wait for one; the read has to end at
    // once.
    EXPECT_EQ(errorInFile("pipe"), "F6501: READ(pipe) - end of file encountered");

    // A sparse file, as good as endless, that starts well.
    writeFile("huge", "  3");
    std::filesystem::resize_file("huge", std::uintmax_t{1} << 30);
    EXPECT_EQ(errorInFile("huge"), "F6501: READ(huge) - end of file encountered");
}

TEST_F(SystemInput, TheNameIsTrimmedAndMayFillItsBuffer) {
    const std::string longest(64, 'm');
    writeFile(longest, "1\n2.,4.");
    read(longest);
    EXPECT_EQ(rows(), (Rows{{2, 4}}));
    // The name ends at the zero byte and loses its outer blanks, but the inner one stays.
    EXPECT_EQ(errorInFile("  a b \0rest"s), "F6416: OPEN(a b) - file not found");
}

TEST_F(SystemInput, HilbertSystem) {
    useHilbert(3);
    EXPECT_EQ(A,
              (Matrix{{{1, 1. / 2, 1. / 3}, {1. / 2, 1. / 3, 1. / 4}, {1. / 3, 1. / 4, 1. / 5}}}));
    EXPECT_EQ(B, (Vector{1, 1, 1}));
}

TEST_F(SystemInput, NoRoutineActsOnAnOrderOutOfRange) {
    // Orders 1 to 9 are valid, so 0 and 10 lie just outside.
    for (const int order : {-1, 0, 10, INT32_MAX}) {
        GuessVector x{};
        useHilbert(order);
        ELGAUSS(A, B, n);
        ELGAUSSJOR(A, B, n);
        BALIKAN(A, B, n);
        LU(A, B, n);
        LELJACOB(A, B, n, x);
        LELGAUS(A, B, n, x);
        EXPECT_EQ(std::tuple(A, B), std::tuple(Matrix{}, Vector{})) << order;
        // An empty folder means that not even a listing or summary was opened.
        EXPECT_TRUE(std::filesystem::is_empty(".")) << order;
    }
}

} // namespace
} // namespace quilmar
