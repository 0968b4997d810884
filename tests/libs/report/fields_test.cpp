/*
 * Checks the text of numeric report columns: rounding, right justification, asterisks for values
 * that do not fit, and fatal errors for values that are not finite. Each field is built from a
 * value and a width, and its text is compared whole, blanks included.
 */
#include "report/fields.h"
#include "support/files.h"

#include <limits>

namespace quilmar {
namespace {

// Rounding happens twice, first to 16 significant digits and then to the decimals asked for. The
// double nearest 2.675 lies just below it, but becomes 2.675 at 16 digits and so prints as 2.68.
// Digits past the sixteenth print as zeros.
TEST(Fields, DecimalsAreRoundedAndJustified) {
    const struct {
        const char* name;
        double x;
        // Every expected text is exactly this long. Sign and point count too: 9999.999996 rounds
        // to 10000.00000, which is 11 characters, so a width of 10 gives asterisks.
        int width;
        int decimals;
        std::string_view expected;
    } cases[] = {
        {"no zero before the point", 0.1, 10, 5, "    .10000"},
        {"nor after a minus", -0.1, 10, 5, "   -.10000"},
        {"zeros after the point", 0.0123, 10, 5, "    .01230"},
        {"negative zero", -0.0, 10, 5, "    .00000"},
        {"rounds to zero, losing its sign", -0.000004, 10, 5, "    .00000"},
        {"far below the last decimal", -5e-324, 10, 5, "    .00000"},
        {"rounds up into the last decimal", -0.000006, 10, 5, "   -.00001"},
        {"a half of the last decimal", 0.000005, 10, 5, "    .00001"},
        {"a half only at 16 digits", 2.675, 6, 2, "  2.68"},
        {"a half at the 17th digit", 0x1p-24, 25, 23, " .00000005960464477539063"},
        {"a carry into the units", 0.99996, 6, 3, " 1.000"},
        {"no decimals, below a half", 0.3, 6, 0, "    0."},
        {"no decimals, above a half", 0.7, 6, 0, "    1."},
        {"no decimals, whole", 24, 6, 0, "   24."},
        {"zeros after 16 digits", 12.345678901234567, 25, 15, "       12.345678901234570"},
        {"zeros after 16 decimals", 2.0 / 3, 25, 20, "    .66666666666666660000"},
        {"zeros before the point", 1e20, 25, 1, "  100000000000000000000.0"},
        {"just fits", -9.5, 6, 3, "-9.500"},
        {"too wide by its sign", -10.5, 6, 3, "******"},
        {"too wide by a carry", 9999.999996, 10, 5, "**********"},
        {"the largest real", std::numeric_limits<double>::max(), 4, 2, "****"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KOLOMDESIMAL(c.x, c.width, c.decimals).text(), c.expected) << c.name;
}

// Building the field is enough to raise the error; its text is never asked for.
TEST(Fields, NoInfinityOrNanIsPrinted) {
    using Limits = std::numeric_limits<double>;
    EXPECT_EQ(fatalText([] { KOLOMDESIMAL(-Limits::infinity(), 10, 5); }),
              "floating-point error: overflow");
    EXPECT_EQ(fatalText([] { KOLOMDESIMAL(Limits::quiet_NaN(), 10, 5); }),
              "floating-point error: invalid");
}

// The minus takes a place, so -12 needs three and fills a width of two with asterisks.
TEST(Fields, IntegersAreJustified) {
    EXPECT_EQ(KOLOMBULAT(0, 4).text(), "   0");
    EXPECT_EQ(KOLOMBULAT(-5, 4).text(), "  -5");
    EXPECT_EQ(KOLOMBULAT(1000, 4).text(), "1000");
    EXPECT_EQ(KOLOMBULAT(12345, 4).text(), "****");
    EXPECT_EQ(KOLOMBULAT(-12, 2).text(), "**");
}

} // namespace
} // namespace quilmar
