/*
 * Pins down which arithmetic results end in a fatal message and which pass. Each action runs
 * inside fatalText, whose returned text is compared with the expected one, an empty text meaning
 * that the action ran through. A second test repeats some of this with the floating-point
 * environment deliberately disturbed.
 */
#include "report/arithmetic.h"
#include "support/files.h"

#include <cfenv>

namespace quilmar {
namespace {

constexpr double largest = std::numeric_limits<double>::max();

// Near the top, doubles are 2^971 apart. Adding 2^970 to the largest is a tie that rounds up to
// infinity, while 2^969 rounds back down. Range is judged when a value is stored, so largest * 4 /
// 8 passes although its intermediate value exceeds a double.
TEST(Arithmetic, FaultsAreFatalAndNothingElseIs) {
    const struct {
        const char* name;
        std::function<void()> action;
        std::string_view expected;
    } cases[] = {
        {"1/0", [] { 1 / Extended{0}; }, "floating-point error: divide by 0"},
        {"0/0", [] { 0 / Extended{0}; }, "floating-point error: invalid"},
        {"rounds to infinity", [] { store(Extended{largest} + 0x1p970); },
         "floating-point error: overflow"},
        {"rounds to the largest real", [] { store(Extended{largest} + 0x1p969); }, ""},
        {"beyond single precision", [] { store<float>(1e39); }, "floating-point error: overflow"},
        {"large only on the way", [] { store(Extended{largest} * 4 / 8); }, ""},
        {"an overflow that a division would hide", [] { 1 / (exp(11000) * exp(11000)); },
         "floating-point error: overflow"},
        {"underflow", [] { store(exp(-20000)); }, ""},
        {"exp too large to store", [] { store(exp(11356)); }, "floating-point error: overflow"},
        {"exp too large to compute", [] { exp(11357); }, "M6203: MATH - exp"},
        {"log(-1)", [] { log(-1); }, "M6201: MATH - log"},
        {"log10(0)", [] { log10(0); }, "M6202: MATH - log10"},
        {"sqrt(-1)", [] { sqrt(-1); }, "M6201: MATH - sqrt"},
        {"sqrt(0)", [] { sqrt(0); }, ""},
        {"sin(-2^31)", [] { sin(-0x1p31); }, "M6205: MATH - sin"},
        {"cos(3e9)", [] { cos(3e9); }, "M6205: MATH - cos"},
        {"cos(1e9)", [] { cos(1e9); }, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fatalText(c.action), c.expected) << c.name;
}

TEST(Arithmetic, TheCallersFlagsAndModesPlayNoPart) {
    // Flags and rounding mode outlive the test, so they are saved here and put back at the end for
    // the tests that follow.
    std::fenv_t saved;
    std::fegetenv(&saved);
    std::feraiseexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TOWARDZERO);

    // Every flag is already raised, so a check that mistook old flags for its own would fail here.
    EXPECT_EQ(store(sqrt(9) / 2), 1.5);
    EXPECT_EQ(fatalText([] { store(Extended{largest} * 2); }), "floating-point error: overflow");
    // The caller's rounding mode and raised flags must also survive the calls.
    EXPECT_EQ(std::fegetround(), FE_TOWARDZERO);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_ALL_EXCEPT);
    std::fesetenv(&saved);
}

} // namespace
} // namespace quilmar
