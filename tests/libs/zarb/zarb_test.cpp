/*
 * Tests the numerical integration rules through their results, their failure flag and the two
 * report files they write. The fixture keeps the integrand's case number, polynomial coefficients
 * and interval, and its run overloads fit them to each family of rules. Rules on equal steps get a
 * grid from BENTUKDATA first, while Romberg and Gauss-Legendre work from the interval ends. Result
 * and flag persist between runs, so a test that runs several rules must reset whatever it checks
 * again.
 */
#include "support/files.h"
#include "zarb/zarb.h"

#include <cmath>

namespace quilmar {
namespace {

using testing::ElementsAre;

// Placed in outputs beforehand; finding it afterwards proves that nothing was assigned.
constexpr double untouched = -77;

class Integration : public InScratchFolder {
protected:
    /// The problem is f(x) = x on [0, 1] unless a test changes it.
    CaseNumber kasus = 3;
    // Lowest power first, so {0, 1} stands for x and {1, -3, 2} for 1 - 3x + 2x^2.
    CoefficientVector coefficients{0, 1};
    int degree = 1;
    double a = 0;
    double b = 1;

    // Handed to the rules as it stands; run does not clear it.
    FailureFlag failed = 0;
    double result = untouched;

    // The rule's signature selects the overload, so tests call every rule the same way. This one
    // serves the rules that need the points and step, and the grid is built before the rule has a
    // chance to refuse n.
    void run(decltype(TRAPESIUM)& rule, int n) {
        PointArray x{};
        double h = 0;
        BENTUKDATA(a, b, n, h, x);
        rule(x, h, n, kasus, failed, result, coefficients, degree);
    }

    void run(decltype(ROMBERG)& rule, int n) {
        rule(a, b, n, kasus, failed, result, coefficients, degree);
    }

    void run(decltype(GL2TITIK)& rule) { rule(a, b, kasus, result, coefficients, degree); }

    // Always integrates over x from 0 to 1 and y from 1 to 2, ignoring the fixture's interval and
    // coefficients.
    void runDoubleIntegral(int nx, int ny) {
        PointArray x{};
        PointArray y{};
        double hx = 0;
        double hy = 0;
        BENTUKDATA(0, 1, nx, hx, x);
        BENTUKDATA(1, 2, ny, hy, y);
        ZARBANDA(x, y, hx, hy, nx, ny, failed, result);
    }

    // Clears the other coefficients first, so that the integrand is a single power whose integral
    // is known exactly.
    void usePower(int power) {
        coefficients = {};
        coefficients[power] = 1;
        degree = power;
    }

    // Tabulates one point. Where the integrand is undefined the table entry is left alone, so the
    // sentinel comes back.
    double integrandAt(double x) {
        PointArray y{untouched};
        int count = 1;
        DATAAWALZARB({x}, y, kasus, count, failed, coefficients, degree);
        return y[0];
    }
};

// Points are found by adding the step repeatedly, not by multiplying: nine additions of 0.1 give
// 0.8999999999999999, where 9 * 0.1 is 0.9. The last point is set to the end itself, so this drift
// does not reach it.
TEST_F(Integration, GridAccumulatesItsStepAndEndsExactly) {
    PointArray x{};
    double h = 0;
    BENTUKDATA(0, 1, 10, h, x);
    EXPECT_EQ(h, 0.1);
    EXPECT_EQ(x[3], 0.30000000000000004);
    EXPECT_EQ(x[9], 0.8999999999999999);
    EXPECT_EQ(x[10], 1);
    EXPECT_EQ(fatalText([&] { BENTUKDATA(0, 1, 0, h, x); }), "floating-point error: divide by 0");
}

TEST_F(Integration, IntegrandsHaveTheirWorkedValues) {
    coefficients = {1, -3, 2};
    degree = 2;
    const struct {
        const char* name;
        CaseNumber kasus;
        double x;
        double expected;
        // Zero demands the exact double; only the sine cases allow for rounding.
        double tolerance;
    } cases[] = {
        {"4 cos 4", 1, 2, -2.6145744834544477, 0},
        {"1/(e + 1)", 2, 1, 0.2689414213699951, 0},
        {"1 - 6 + 8", 3, 2, 3, 0},
        {"the peak of the sine", 5, 0.25, 9.19698602928604, 1e-14},
        {"just past pi in single precision", 5, 0.5, 2.586e-14, 1e-17},
        {"after the pulse", 5, 0.75, 0, 0},
        {"8.81 in single precision", 6, 5, 8.8100004196167, 0},
    };
    for (const auto& c : cases) {
        kasus = c.kasus;
        EXPECT_NEAR(integrandAt(c.x), c.expected, c.tolerance) << c.name;
    }
}

// A table holds at most 101 points, that is 100 intervals. A larger count is cut to 101 and
// flagged, and no value is computed.
TEST_F(Integration, TabulationFlagsAnUndefinedValueAndTooManyPoints) {
    kasus = 2;
    EXPECT_EQ(integrandAt(0), untouched);
    EXPECT_EQ(failed, 1);

    PointArray y{untouched};
    int count = 102;
    failed = 0;
    DATAAWALZARB({}, y, 1, count, failed, coefficients, degree);
    EXPECT_EQ(std::tuple(count, failed, y[0]), std::tuple(101, 1, untouched));
}

// With step 0.5 the rule gives 0.5 / 2 * (0 + 2 * 0.5 + 1) = 0.5, exact for a straight line.
TEST_F(Integration, TrapezoidReports) {
    run(TRAPESIUM, 2);
    EXPECT_EQ(result, 0.5);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Metode Trapesium ", "", " Lebar pias =     .50000",
                            std::string(42, '-'), "   r        Xr               f(Xr)",
                            std::string(42, '-'), "   0    .00000    .000000000000000",
                            "   1    .50000    .500000000000000",
                            "   2   1.00000   1.000000000000000"));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t   :   Trapesium ", dashLine(42), "",
                            " Hampiran integral =   .500/2(  .000+2*  .500 + 1.000",
                            "                   =          .500000000000000"));

    run(TRAPESIUM, 100);
    // Six heading lines and one line for each of the 101 points.
    EXPECT_EQ(readLines(listingFile).size(), 6 + 101) << "no empty lines after the table";
    EXPECT_EQ(readLines(summaryFile).size(), 5) << "the formula is one line";
}

TEST_F(Integration, SimpsonReports) {
    run(SIMPSON_1_3, 2);
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t   :   1/3 Simpson", dashLine(42),
                            "Hampiran integral =   .500/3*(  .000+4*  .500+ 1.000)=      .50000000",
                            "Hampiran integral =          .500000000000000"));
    // A step of 1 over six intervals makes the values the integers 0 to 6, so the weights 1, 3, 3,
    // 2, 3, 3, 1 can be read off: 3/8 * 48 = 18.
    b = 6;
    run(SIMPSON_3_8, 6);
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t   :   3/8 Simpson", dashLine(42),
                            " Hampiran integral =  1.000*3/8*(  .000+3* 1.000+3* 2.000+2* 3.000"
                            "+3* 4.000+3* 5.000+ 6.000) =     18.00000000",
                            " Hampiran integral =        18.000000000000000"));
}

// Sampling is at the middle of each interval, so the table has two rows, not three, and 0.5 *
// (0.25 + 0.75) = 0.5.
TEST_F(Integration, MidpointReports) {
    run(T_TENGAH, 2);
    EXPECT_THAT(
        readLines(listingFile),
        ElementsAre(" Hasil Metode Titik Tengah", dashLine(42), "", " Lebar pias =     .50000", "",
                    dashLine(42), "   r        Xr               f(Xr)", dashLine(42),
                    "   0    .25000    .250000000000000", "   1    .75000    .750000000000000"));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t   :   Titik Tengah", dashLine(42),
                            "Hampiran integral =   .500*(  .250+  .750) =       .50000000",
                            " Hampiran integral =     .50000000000000000000"));
}

// Counts are chosen to isolate one reason where possible: 102 is even and 105 divisible by three,
// so only their size is wrong. Romberg needs a power of two, which 48 is not, and 128 is one
// halving beyond the six it accepts. The folder must stay empty, so refusal comes before any
// report is created.
TEST_F(Integration, RefusedCountsWriteNothing) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"trapezoid, 101", [&] { run(TRAPESIUM, 101); }},
        {"trapezoid, -1", [&] { run(TRAPESIUM, -1); }},
        {"Simpson 1/3, 102", [&] { run(SIMPSON_1_3, 102); }},
        {"Simpson 3/8, 105", [&] { run(SIMPSON_3_8, 105); }},
        {"midpoint, 101", [&] { run(T_TENGAH, 101); }},
        {"Romberg, 48", [&] { run(ROMBERG, 48); }},
        {"Romberg, 128", [&] { run(ROMBERG, 128); }},
        {"double integral, odd and too many", [&] { runDoubleIntegral(2, 101); }},
        {"double integral, -2", [&] { runDoubleIntegral(-2, 2); }},
    };
    for (const auto& [name, call] : cases) {
        failed = 0;
        call();
        EXPECT_EQ(std::tuple(failed, result), std::tuple(1, untouched)) << name;
        EXPECT_TRUE(std::filesystem::is_empty(".")) << name;
    }
    // Romberg takes the logarithm of the count, so zero and negative counts end fatally with
    // different codes instead of setting the flag.
    EXPECT_EQ(fatalText([&] { run(ROMBERG, 0); }), "M6202: MATH - log10");
    EXPECT_EQ(fatalText([&] { run(ROMBERG, -4); }), "M6201: MATH - log10");
}

// On [-1, 1] the middle node of the three-point rule is 0, where this integrand has no value. The
// summary then keeps only its two heading lines.
TEST_F(Integration, AnUndefinedValueLeavesNoResultInTheReports) {
    kasus = 2;
    a = -1;
    run(GL3TITIK);
    EXPECT_EQ(result, untouched);
    EXPECT_EQ(readLines(summaryFile).size(), 2);

    // The grid is -1, 0, 1. The listing ends with the row for -1 because the next point fails.
    run(SIMPSON_1_3, 2);
    EXPECT_EQ(failed, 1);
    EXPECT_THAT(readLines(listingFile).back(), testing::StartsWith("   0  -1.00000"));
    EXPECT_EQ(readLines(summaryFile).size(), 2);
}

TEST_F(Integration, AFatalErrorClosesTheReportsAndTheNextCallStartsAfresh) {
    // At x = 1 the sum is 2e308, beyond the largest double, although each coefficient fits.
    coefficients = {1e308, 1e308};
    EXPECT_EQ(fatalText([&] { run(TRAPESIUM, 2); }), "floating-point error: overflow");
    // The title is readable at once, so the fatal error left the file closed with its held text
    // written.
    EXPECT_THAT(readLines(listingFile), ElementsAre(" Metode Trapesium "));

    usePower(1);
    run(TRAPESIUM, 2);
    EXPECT_EQ(readLines(listingFile).size(), 9);
}

// Reports this short are written out only at closing, so the message names whichever file a rule
// closes first: the summary for the trapezoid and two-point rules, the listing for Simpson.
TEST_F(Integration, AFullDiskIsReportedForTheFileClosedFirst) {
    for (const char* file : {listingFile, summaryFile})
        std::filesystem::create_symlink("/dev/full", file);
    const std::string onSummary = "F6422: CLOSE(out2.tmp) - no space left on device";
    EXPECT_EQ(fatalText([&] { run(TRAPESIUM, 2); }), onSummary);
    EXPECT_EQ(fatalText([&] { run(GL2TITIK); }), onSummary);
    EXPECT_EQ(fatalText([&] { run(SIMPSON_1_3, 2); }),
              "F6422: CLOSE(out1.tmp) - no space left on device");
}

TEST_F(Integration, GaussLegendreRulesGiveTheirWorkedValues) {
    const struct {
        int points;
        decltype(GL2TITIK)& rule;
        double caseOne;
    } cases[] = {
        {2, GL2TITIK, -0.1170904}, {3, GL3TITIK, -0.4606516}, {4, GL4TITIK, -0.4516486},
        {5, GL5TITIK, -0.4511416}, {6, GL6TITIK, -0.4511691},
    };
    for (const auto& c : cases) {
        std::tie(kasus, a, b) = std::tuple(1, 1.5, 2.5);
        run(c.rule);
        EXPECT_NEAR(result, c.caseOne, 5e-8) << c.points;

        // A rule with n points is exact up to degree 2n - 1. Going from 1 to 0 turns the sign, so
        // x^(2n-1) integrates to -1 / (2n); five points give -0.1 for x^9.
        std::tie(kasus, a, b) = std::tuple(3, 1, 0);
        usePower(2 * c.points - 1);
        run(c.rule);
        EXPECT_NEAR(result, -0.5 / c.points, 2e-8) << c.points << " points, highest exact degree";
    }
}

TEST_F(Integration, GaussLegendreReports) {
    // A constant 1 makes every function value print as 1.00000, leaving the nodes' weights as the
    // varying part of the formula.
    coefficients = {1, 0};
    run(GL5TITIK);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Hasil Metode Gauss Legendre Lima Titik", dashLine(47)));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t   :   Gauss Legendre Lima Titik", dashLine(48),
                            " Hampiran integrasi=(1.000- .000)*(0.236926885*   1.00000"
                            "+0.     478628670*   1.00000+0.568888889*   1.00000"
                            "+0.478628670*   1.00000+0.236926885*   1.00000)/2 = ",
                            "                   =        1.000000000000000"));
}

// For x^2 one interval gives 0.5 and two give 0.375; combining them as (4 * 0.375 - 0.5) / 3
// yields 1/3, the last entry of the second row.
TEST_F(Integration, RombergReports) {
    usePower(2);
    run(ROMBERG, 2);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Hasil Metode Romberg", dashLine(47), "", "  O(h^ 2)    O(h^ 4)  ",
                            dashLine(48) + dashLine(46), "    .50000 ", "    .37500     .33333 "));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t   :   Romberg", dashLine(48),
                            " Hampiran integral =          .333333333333333"));
}

// Runs 1 to 64 intervals. With k halvings the degree is 2k + 1, so the last round integrates x^13
// over 64 intervals and expects 1/14.
TEST_F(Integration, EveryHalvingMakesRombergExactForTwoMoreDegrees) {
    for (int halvings = 0; halvings <= 6; ++halvings) {
        usePower(2 * halvings + 1);
        run(ROMBERG, 1 << halvings);
        EXPECT_EQ(failed, 0) << halvings;
        EXPECT_NEAR(result, 1.0 / (degree + 1), 1e-15) << halvings;
    }
}

// Simpson's rule is applied along x for each y, and then along y to those results. For y = 1 the
// first step is 0.5 / 3 * (1 + 4 * 1.1180 + 1.4142), about 1.1477, which reappears as 1.148 in the
// final formula.
TEST_F(Integration, DoubleIntegral) {
    runDoubleIntegral(100, 100);
    EXPECT_NEAR(result, 1.6077379478, 5e-11);

    runDoubleIntegral(2, 2);
    EXPECT_NEAR(result, 1.6077209, 5e-8);
    const Lines listing = readLines(listingFile);
    EXPECT_THAT(listing, ElementsAre(" Integrasi Ganda dgn aturan 1/3 Simpson utk kedua arah",
                                     dashLine(53), "", "hx =   .5000000", "hy =   .5000000", "",
                                     " Tabel data :", dashLine(53), "x \\ y 1.0000 1.5000 2.0000",
                                     dashLine(53), " .00  1.000  1.500  2.000",
                                     " .50  1.118  1.581  2.062", "1.00  1.414  1.803  2.236"));
    const Lines summary = readLines(summaryFile);
    // Stops the test here if lines are missing, since the checks below index into them.
    ASSERT_EQ(summary.size(), 14);
    EXPECT_EQ(summary[2], " y = 1.000 : ");
    EXPECT_EQ(summary[3], " hampiran f(x,1.000) = hx/3(1.0000+4*1.1180+1.4142=   1.14772");
    EXPECT_EQ(summary[11], " hampiran integral = hy/3( 1.148+4* 1.605+2.0804) =   1.60772");

    // An odd count is flagged and replaces the summary with a message, but the listing still holds
    // the previous run's table.
    runDoubleIntegral(2, 3);
    EXPECT_EQ(failed, 1);
    EXPECT_THAT(readLines(summaryFile), ElementsAre(" Jumlah kedua upaselang harus genap!"));
    EXPECT_EQ(readLines(listingFile), listing);
}

} // namespace
} // namespace quilmar
