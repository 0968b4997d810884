/*
 * Checks four interpolation routines and the two steps that feed them, through the numbers they
 * return and the report files they leave. Data take one path: a table is filled by DATAAWAL or by
 * hand, DATAPROSES moves the points nearest the abscissa to the front of it, and a method reads
 * that front part and returns a value and its terms. The fixture holds the table, count, flag,
 * result and terms that these calls share. Since DATAPROSES changes the table in place, a test
 * that needs another window must fill the table again first.
 */
#include "duvex/duvex.h"
#include "support/files.h"

#include <cmath>

namespace quilmar {
namespace {

using testing::ElementsAre;

// Arrays are filled with this value before a call, so an element that still holds it afterwards
// was not written. It must therefore stay a value that no tested calculation yields.
constexpr double untouched = -77;

// Lets one loop put the same input through the four methods. The routines are held by reference,
// so the address of an entry can be compared with that of LAGRANGE itself.
const struct {
    const char* name;
    decltype(NEWTON)& routine;
} methods[] = {
    {"Lagrange", LAGRANGE}, {"Newton", NEWTON}, {"forward", NG_MAJU}, {"backward", NG_MUNDUR}};

class Interpolation : public InScratchFolder {
protected:
    /// The points lie on x^2 unless a test changes them.
    PointArray x{0, 1, 2, 3};
    // With squares at a spacing of 1 the first differences are 1, 3, 5, the second 2, 2 and the
    // third 0, which makes the expected reports easy to work out by hand.
    PointArray y{0, 1, 4, 9};
    std::int32_t count = 4;

    FailureFlag failed = 0;
    double result = untouched;
    TermList terms{};

    // The count goes through the member because DATAAWAL may change it: 102 comes back as 101. The
    // flag is cleared here, so a value of 1 afterwards comes from this call.
    void tabulate(CaseNumber kasus, double start, double h, int n) {
        x.fill(untouched);
        y.fill(untouched);
        count = n;
        failed = 0;
        DATAAWAL(x, y, kasus, count, failed, start, h);
    }

    /// Runs a method on the front of the table, after a listing of one line.
    void run(decltype(NEWTON)& method, double xp, int degree) {
        // LAGRANGE stops with a fatal error if the listing is absent. The known first line also
        // shows that a method appends to the listing instead of replacing it.
        writeFile(listingFile, "points\r\n");
        terms.fill(untouched);
        method(xp, degree, x, y, result, terms);
    }

    // Tests ask for one term more than the degree needs, so that the last one shows that nothing
    // was written past the end.
    std::vector<double> firstTerms(int n) const { return {terms.begin(), terms.begin() + n}; }
};

// The abscissas are running sums: ten additions of 0.1 give 0.9999999999999999, not 1. The
// expected ordinates follow ln(3x^2 + e^(3x)), so x = 10 gives ln(300 + e^30) and x = 2 gives
// ln(12 + e^6).
TEST_F(Interpolation, TabulatesBothFunctionsOnAnAccumulatedGrid) {
    tabulate(1, 0, 0.1, 101);
    EXPECT_EQ(std::tuple(count, failed, x[10]), std::tuple(101, 0, 0.9999999999999999));
    EXPECT_EQ(y[0], 0);
    EXPECT_NEAR(y[100], std::log(300 + std::exp(30.0)), 1e-12);
    EXPECT_NEAR(y[20], std::log(12 + std::exp(6.0)), 1e-14);

    // A count of 0 still computes the first point and leaves the second alone.
    tabulate(2, 2, 1, 0);
    EXPECT_DOUBLE_EQ(y[0], std::sqrt(std::exp(2.0) + std::cos(2.0)) / 5) << "whatever the count";
    EXPECT_EQ(x[1], untouched);
}

// At -5 the sum e^x + cos x is about 0.29, but at -4.5 it is about -0.2 and has no real square
// root. The abscissa is stored before the ordinate is tried, so x[1] is set while y[1] and the
// later points are not.
TEST_F(Interpolation, TabulationFailures) {
    tabulate(2, -5, 0.5, 10);
    EXPECT_EQ(std::tuple(failed, x[1], y[1], x[2]), std::tuple(1, -4.5, untouched, untouched));
    EXPECT_GT(y[0], 0);

    // One point more than the table holds: the count is cut to 101, the flag is set and not even
    // the first point is written.
    tabulate(1, 0, 0.1, 102);
    EXPECT_EQ(std::tuple(count, failed, x[0]), std::tuple(101, 1, untouched));

    // The exponents are 3 * 237 = 711 and 3 * 4000 = 12000. The first passes the limit of 8-byte
    // numbers, about 709.8, and the second also that of the 10-byte format, about 11356, which
    // gives a different message.
    EXPECT_EQ(fatalText([&] { tabulate(1, 237, 1, 2); }), "floating-point error: overflow");
    EXPECT_EQ(fatalText([&] { tabulate(1, 4000, 1, 2); }), "M6203: MATH - exp");
}

// A window has degree + 1 points. For 3.5 and degree 2 it is 2, 3, 4, and for degree 3 it is 2 to
// 5. Close to an end it is pushed back inside: 6.9 with degree 3 would run past 7, so it starts at
// 4.
TEST_F(Interpolation, TheWindowSurroundsTheAbscissaAndStaysInTheTable) {
    const struct {
        const char* name;
        double xp;
        int degree;
        int first;
    } cases[] = {
        {"even degree", 3.5, 2, 2},  {"odd degree", 3.5, 3, 2},      {"on a point", 3, 2, 2},
        {"a line", 3.5, 1, 3},       {"below the table", 0.5, 2, 1}, {"on the last point", 7, 2, 5},
        {"near the end", 6.9, 3, 4}, {"the whole table", 6.9, 6, 1},
    };
    // The table is filled again for each case because the preceding call has shifted it.
    for (const auto& c : cases) {
        x = {1, 2, 3, 4, 5, 6, 7};
        y = {-1, -2, -3, -4, -5, -6, -7};
        DATAPROSES(c.xp, c.degree, 7, x, y);
        for (int i = 0; i < 7; ++i) {
            // Behind the window the old values stay where they were. With y = -x a pair that was
            // torn apart by the move would show.
            const int expected = i <= c.degree ? c.first + i : i + 1;
            EXPECT_EQ(std::pair(x[i], y[i]), std::pair(1.0 * expected, -1.0 * expected)) << c.name;
        }
    }
}

// The line of the earlier run is gone, so DATAPROSES starts the listing anew. For 2.5 and degree 1
// the window is the points 2 and 3, and they are numbered from 1 again.
TEST_F(Interpolation, PointListings) {
    writeFile(listingFile, "an earlier run\r\n");
    DATAPROSES(2.5, 1, count, x, y);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Titik-titik awal", dashLine(42), " No     Xi  f(xi)",
                            "  1   .000   .000", "  2  1.000  1.000", "  3  2.000  4.000",
                            "  4  3.000  9.000", "", " Titik-titik Akhir", dashLine(42),
                            " No     Xi  f(xi)", "  1  2.000  4.000", "  2  3.000  9.000", ""));
}

// The terms are the basis values without the ordinates. At 1.5 over the points 0, 1, 2 the first
// is (0.5 * -0.5) / 2 = -0.125. The sum is then 0 * -0.125 + 1 * 0.75 + 4 * 0.375 = 2.25.
TEST_F(Interpolation, LagrangeReports) {
    run(LAGRANGE, 1.5, 2);
    EXPECT_THAT(firstTerms(4), ElementsAre(-0.125, 0.75, 0.375, untouched));
    EXPECT_THAT(readLines(listingFile),
                ElementsAre("points", " Hasil metode Lagrange", dashLine(42), "",
                            " L[  1] =                   -.125000000000000",
                            " L[  2] =                    .750000000000000",
                            " L[  3] =                    .375000000000000"));
    EXPECT_THAT(
        readLines(summaryFile),
        ElementsAre(" Metode\t   :   Lagrange ", dashLine(42), "",
                    " L  1(x) = 1*[(x- 1.000)/(  .000- 1.000)]*[(x- 2.000)/(  .000- 2.000)]",
                    " L  2(x) = 1*[(x-  .000)/( 1.000-  .000)]*[(x- 2.000)/( 1.000- 2.000)]",
                    " L  3(x) = 1*[(x-  .000)/( 2.000-  .000)]*[(x- 1.000)/( 2.000- 1.000)]", "",
                    " P  2(x) =     .00000* L  1(x)+   1.00000* L  2(x)+   4.00000* L  3(x)", "",
                    " P  2(     1.50000000) = (    .00000 *    -.12500)"
                    " + (   1.00000 *     .75000) + (   4.00000 *     .37500)",
                    " P  2(     1.50000000) =         2.250000000000000"));
}

// Unequal spacing needs divided differences: (4 - 1) / 1 = 3, (16 - 4) / 2 = 6 and (6 - 3) / (4 -
// 1) = 1. The value at 3 is 1 + 3 * 2 + 1 * 2 * 1 = 9.
TEST_F(Interpolation, NewtonReports) {
    run(NEWTON, 1.5, 3); // Its larger table must not show in the next listing.
    x = {1, 2, 4};
    y = {1, 4, 16};
    run(NEWTON, 3, 2);
    EXPECT_THAT(firstTerms(4), ElementsAre(1, 3, 1, untouched));
    EXPECT_THAT(readLines(listingFile),
                ElementsAre("points", " Hasil metode Newton", dashLine(42), "",
                            " No     Xi  f(xi)  ST- 1  ST- 2", dashLine(67),
                            "  0  1.000  1.000  3.000  1.000", "  1  2.000  4.000  6.000",
                            "  2  4.000 16.000", ""));
    EXPECT_THAT(
        readLines(summaryFile),
        ElementsAre(" Metode\t   :   Newton", dashLine(42),
                    " P  2(x) = 1.00000+3.00000*[1*(x- 1.000)]+1.00000*[1*(x- 1.000)*(x- 2.000)]",
                    "", " P  2(     3.000) = 1.00000 +       6.00000 +       2.00000",
                    " P  2(     3.00000000) =         9.000000000000000"));
}

// Counted from the first point, s is (1.5 - 0) / 1 = 1.5. The terms are the top row of the
// difference table, and the value is 0 + 1 * 1.5 + 2 * (1.5 * 0.5) / 2 + 0 = 2.25.
TEST_F(Interpolation, ForwardReports) {
    run(NG_MAJU, 1.5, 3);
    EXPECT_THAT(firstTerms(5), ElementsAre(0, 1, 2, 0, untouched));
    EXPECT_THAT(readLines(listingFile),
                ElementsAre("points", " Hasil metode Newton-Gregory Maju", dashLine(42), "",
                            " Tabel selisih", dashLine(65),
                            " No     Xi  f(xi)   D- 1   D- 2   D- 3", dashLine(65),
                            "  0   .000   .000  1.000  2.000   .000",
                            "  1  1.000  1.000  3.000  2.000", "  2  2.000  4.000  5.000",
                            "  3  3.000  9.000", ""));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Hasil metode Newton-Greogory Maju", dashLine(42), " s =    1.50000",
                            " P  3(x) =  .00000 + 1.00000*[1*(s-  0)/    1.]"
                            "+2.00000*[1*(s-  0)*(s-  1)/    2.]"
                            "+ .00000*[1*(s-  0)*(s-  1)*(s-  2)/    6.]",
                            "",
                            " P  3(     1.50000000) =  .00000"
                            " +       1.50000 +        .75000 +        .00000",
                            " P  3(     1.50000000) =    2.2500000000"));
}

// Counted from the last point, s is (1.5 - 3) / 1 = -1.5, and the terms are the bottom row of the
// table. The value is 9 - 5 * 1.5 + 2 * (-1.5 * -0.5) / 2 + 0 = 2.25, the same as the forward
// result.
TEST_F(Interpolation, BackwardReports) {
    run(NG_MUNDUR, 1.5, 3);
    EXPECT_THAT(firstTerms(5), ElementsAre(9, 5, 2, 0, untouched));
    EXPECT_THAT(readLines(listingFile),
                ElementsAre("points", " Hasil metode Newton-Gregory Mundur", dashLine(42), "",
                            " Tabel Selisih", dashLine(65),
                            " No     Xi  f(xi)   d- 1   d- 2   d- 3", dashLine(65),
                            "  0   .000   .000", "  1  1.000  1.000  1.000",
                            "  2  2.000  4.000  3.000  2.000",
                            "  3  3.000  9.000  5.000  2.000   .000", ""));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Hasil metode Newton-Gregory Mundur", dashLine(42), " s =   -1.50000",
                            " P  3(x) = 9.00000 + 5.00000*[1*(s+  0)/    1.]"
                            "+2.00000*[1*(s+  0)*(s+  1)/    2.]"
                            "+ .00000*[1*(s+  0)*(s+  1)*(s+  2)/    6.]",
                            "",
                            " P  3(     1.50000000) = 9.00000"
                            " +      -7.50000 +        .75000 +        .00000",
                            " P  3(     1.50000000) =    2.2500000000"));
}

// One polynomial passes through a given window, so the four forms may differ by rounding alone.
// The table is built anew for each degree, because DATAPROSES has already shifted it for the
// degree before.
TEST_F(Interpolation, TheMethodsAgreeAndApproachTheFunction) {
    constexpr double xp = 1.34;
    for (int degree = 1; degree <= 12; ++degree) {
        tabulate(1, 0, 0.1, 21);
        DATAPROSES(xp, degree, count, x, y);
        run(LAGRANGE, xp, degree);
        const double lagrange = result;
        for (const auto& method : methods) {
            run(method.routine, xp, degree);
            EXPECT_NEAR(result, lagrange, 1e-13) << method.name << ", degree " << degree;
        }
    }
    // Here the result is still that of the last method at degree 12, the closest approximation in
    // the loop.
    EXPECT_NEAR(result, std::log(3 * xp * xp + std::exp(3 * xp)), 1e-9);
}

// Degree 100 uses 101 points, the whole table. At 7, which is itself a point, the other basis
// values vanish and the Lagrange sum must be exactly 49.
TEST_F(Interpolation, TheLargestWindow) {
    for (int i = 0; i < maxPoints; ++i) {
        x[i] = i;
        y[i] = i * i;
    }
    for (const auto& method : methods) {
        run(method.routine, 50.5, 100);
        EXPECT_NEAR(result, 50.5 * 50.5, 1e-10) << method.name;
    }
    run(LAGRANGE, 7, 100);
    EXPECT_EQ(result, 49);
    // Three heading lines and 101 basis lines put the last basis line at index 103. It has 12
    // characters up to the leading 1 and 29 for each of its 100 factors.
    EXPECT_EQ(readLines(summaryFile).at(103).size(), 12 + 29 * 100) << "the last basis line";
}

// Degrees must lie from 1 to 100. Degree 4 needs five points and so fails with a count of 4, and a
// count of 102 exceeds the table. The empty folder shows that neither report was even opened.
TEST_F(Interpolation, ImpossibleDegreesAndCountsWriteNothing) {
    for (const int degree : {-1, 0, 101, INT32_MAX}) {
        DATAPROSES(1, degree, 101, x, y);
        for (const auto& method : methods)
            method.routine(1, degree, x, y, result, terms);
    }
    DATAPROSES(1, 4, 4, x, y);
    DATAPROSES(1, 1, 102, x, y);
    EXPECT_EQ(result, untouched);
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

// The two points in use coincide, so the spacing or difference that each method divides by is 0.
TEST_F(Interpolation, EqualAbscissasAreFatal) {
    x = {1, 1};
    for (const auto& method : methods) {
        EXPECT_EQ(fatalText([&] { run(method.routine, 2, 1); }),
                  "floating-point error: divide by 0")
            << method.name;
    }
}

// The file is removed in each round, since a method other than LAGRANGE may have created it in the
// round before. An empty text stands for a call that ended without a fatal error.
TEST_F(Interpolation, OnlyLagrangeNeedsTheListingToExist) {
    for (const auto& method : methods) {
        std::filesystem::remove(listingFile);
        EXPECT_EQ(fatalText([&] { method.routine(1, 1, x, y, result, terms); }),
                  &method.routine == &LAGRANGE ? "F6416: OPEN(out1.tmp) - file not found" : "")
            << method.name;
    }
}

} // namespace
} // namespace quilmar
