/*
 * Pins down, by tables of examples, which texts count as numbers and how numbers are written back
 * as text.
 */
#include "app/at_the_workbench.h"
#include "platform/numbers.h"

namespace quilmar {
namespace {

TEST(Numbers, OnlyAWholeTextIsNumeric) {
    // Leading spaces are allowed, trailing ones are not. A real too small to hold becomes 0, while
    // one too large is refused.
    const std::pair<const char*, double> reals[] = {{"  1.5", 1.5}, {"+2", 2},     {"-.5", -0.5},
                                                    {"3.", 3},      {"1E+2", 100}, {"1e-999", 0}};
    for (const auto& [text, value] : reals)
        EXPECT_EQ(parseReal(text), value) << text;
    for (const char* text : {"", " ", "1,5", "1 ", "\t1", "nan", "inf", "-infinity", "1e999", "1e",
                             "+-1", "+", ".", "0x10", "1.2.3", "١"})
        EXPECT_EQ(parseReal(text), std::nullopt) << text;

    // The largest 32-bit integer still passes; one more is refused and does not wrap round.
    EXPECT_EQ(parseInteger(" +2147483647"), 2147483647);
    for (const char* text : {"2147483648", "-2147483649", "5.0", "1e2", "5 ", ""})
        EXPECT_EQ(parseInteger(text), std::nullopt) << text;
}

TEST(Numbers, GeneralForm) {
    // Fifteen significant digits hide the rounding error of 0.1 + 0.2. Plain notation reaches from
    // 0.00001 up to 15 digits before the point.
    const std::pair<double, const char*> cases[] = {
        {-0.0, "0"},          {100, "100"},   {0.1 + 0.2, "0.3"}, {-2.0 / 3, "-0.666666666666667"},
        {0.00001, "0.00001"}, {1e-6, "1E-6"}, {1.5e15, "1.5E15"}, {1e14, "100000000000000"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(generalText(x), text);
}

TEST(Numbers, TwoSignificantDigits) {
    // Halves go away from zero, so -1.25 gives -1.3. 99.6 rounds to 100, which has three digits
    // before the point and so takes the exponent form.
    const std::pair<double, const char*> cases[] = {
        {3.74, "3.70000"}, {0.35, "0.35000"}, {-1.25, "-1.30000"}, {-1e-16, "0.00000"},
        {99, "99.00000"},  {99.6, "1E2"},     {150, "1.5E2"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(roundedText(x, 2, 5), text);
}

} // namespace
} // namespace quilmar
