/*
 * Checks numerical differentiation from the table of a function to the printed derivatives.
 * DATAAWAL1 fills the table, one of three difference methods computes as many derivatives at a
 * table point as its neighbours allow, and DATAHASIL1 prints the table and the derivatives. The
 * fixture carries the table, step, count, flag and derivatives from call to call. The order
 * matters: the method starts the listing with its title, and DATAHASIL1 then adds to it.
 */
#include "fenk/fenk.h"
#include "support/files.h"

#include <cmath>

namespace quilmar {
namespace {

using testing::ElementsAre;

constexpr double untouched = -77;

// The failure flag is not reset by the helpers. Tests set it to 1 beforehand to see whether a
// routine clears it, which the fixed table of case 3 does not do.
class Differentiation : public InScratchFolder {
protected:
    /// Case 2 is 1 + x^2 unless a test changes it.
    CoefficientVector coefficients{1, 0, 1};
    int degree = 2;

    PointArray x{};
    PointArray y{};
    double h = 0;
    std::int32_t count = 0;
    FailureFlag failed = 0;
    DerivativeList derivatives{};
    std::int32_t found = 0;

    void tabulate(CaseNumber kasus, double a, double b, double step) {
        x.fill(untouched);
        y.fill(untouched);
        h = step;
        DATAAWAL1(a, b, x, y, h, kasus, count, coefficients, degree, failed);
    }

    // Nine points of 1 / (1 + x), kept to five decimals. The step given here matches their
    // spacing, which the formulas need, although the table itself does not depend on these
    // arguments.
    void useFixedTable() { tabulate(3, 0, 1, 0.125); }

    // Derivatives beyond those found must still hold the fill value after the call.
    void run(decltype(BDMAJU)& method, double xp) {
        derivatives.fill(untouched);
        method(x, y, xp, h, count, derivatives, found, failed);
        DATAHASIL1(x, y, count, derivatives, found);
    }
};

// The last abscissa is a sum of 36 steps of 0.05 and falls just short of 3. With the default
// coefficients case 2 gives 1 + 3^2 = 10.
TEST_F(Differentiation, FunctionsHaveTheirWorkedValues) {
    tabulate(1, 1.2, 3, 0.05);
    EXPECT_EQ(std::tuple(y[0], x[36]), std::tuple(1.0062696697256546, 2.999999999999997));
    tabulate(2, 0, 3, 1);
    EXPECT_EQ(y[3], 10);
    tabulate(4, 0, 3, 1);
    EXPECT_DOUBLE_EQ(y[3], 18 * std::exp(4.0));

    // An interval of no length and a step of 0 change nothing for case 3: nine points come back
    // and the flag keeps its 1. The third ordinate is 0.8 in single precision.
    failed = 1;
    tabulate(3, 5, 5, 0);
    EXPECT_EQ(std::tuple(count, failed, y[2]), std::tuple(9, 1, 0.800000011920929));
}

// The count is the whole number of steps plus one, with some allowance for rounding. In 8 bytes
// 0.3 / 0.1 is slightly below 3 and still gives four points, while 2.99999999 gives three. A step
// that leads away from the end gives a negative count without setting the flag.
TEST_F(Differentiation, TheTableReachesTheEndWhenTheStepDividesTheInterval) {
    const struct {
        const char* name;
        double a;
        double b;
        double h;
        int count;
    } cases[] = {
        {"an exact quotient", 1, 3, 1, 3},           {"just below 36", 1.2, 3, 0.05, 37},
        {"below 3 even in 8 bytes", 0, 0.3, 0.1, 4}, {"just above 3", 0, 0.9, 0.3, 4},
        {"clearly below 3", 0, 2.99999999, 1, 3},    {"a step that does not divide", 0, 1, 0.3, 4},
        {"the largest table", 0, 10, 0.1, 101},      {"downward", 3, 1, -1, 3},
        {"an empty interval", 2, 2, 1, 1},           {"a step that leads away", 0, 4, -1, -4},
        {"the same, not dividing", 0, 4.5, -1, -3},
    };
    for (const auto& c : cases) {
        failed = 1;
        tabulate(2, c.a, c.b, c.h);
        EXPECT_EQ(std::tuple(count, failed), std::tuple(c.count, 0)) << c.name;
        // The number of ordinates written equals the count, but the first point is computed even
        // when the count is negative.
        EXPECT_EQ(maxPoints - std::ranges::count(y, untouched), std::max(c.count, 1)) << c.name;
    }
}

// 101 steps need 102 points. Cut to 32 bits, 2^32 + 5 would look like 5 and -2^32 like 0, so the
// size has to be judged before the quotient becomes an integer.
TEST_F(Differentiation, TabulationFailures) {
    for (const double steps : {101.0, 2147483647.5, 0x1p32 + 5, -0x1p32, 1e300}) {
        tabulate(2, 0, steps, 1);
        EXPECT_EQ(std::tuple(count, failed, x[0]), std::tuple(101, 1, untouched)) << steps;
    }
    tabulate(2, 0, 1e300, 1e-300);
    EXPECT_EQ(failed, 1) << "a quotient beyond 8 bytes";

    // Going down from 1, the second point is 0, where case 1 has no value. The count keeps the
    // planned 4, but nothing after x[1] is written.
    tabulate(1, 1, -2, -1);
    EXPECT_EQ(std::tuple(count, failed, y[0], x[1], y[1], x[2]),
              std::tuple(4, 1, 1, 0, untouched, untouched));

    degree = 51;
    EXPECT_EQ(fatalText([&] { tabulate(2, 0, 1, 1); }), "floating-point error: invalid");
    tabulate(4, 0, 1, 1);
    EXPECT_EQ(failed, 0) << "only the polynomial has a degree";

    EXPECT_EQ(fatalText([&] { tabulate(4, 0, 1, 0); }), "floating-point error: divide by 0");
    EXPECT_EQ(fatalText([&] { tabulate(4, 710, 711, 1); }), "floating-point error: overflow");
    EXPECT_EQ(fatalText([&] { tabulate(4, 12000, 12001, 1); }), "M6203: MATH - exp");
}

// The list lengths show how many derivatives a point allows: forward needs points to the right,
// backward to the left and central on both sides. Forward at 0.875 has one neighbour and gives
// (0.5 - 0.53333) / 0.125 = -0.26664. An abscissa of 0.5000005 still counts as the point 0.5.
TEST_F(Differentiation, FormulasGiveTheirWorkedValues) {
    const struct {
        const char* name;
        decltype(BDMAJU)& method;
        double xp;
        std::vector<double> expected;
    } cases[] = {
        {"forward", BDMAJU, 0, {-.97775960, 1.80991364, -3.10269165, 8.31469727}},
        {"forward", BDMAJU, 0.5, {-.43968058, .56513214, -.76293945, 1.67993164}},
        {"forward", BDMAJU, 0.875, {-.26664019}},
        {"forward", BDMAJU, 1, {}},
        {"backward", BDMUNDUR, 0, {}},
        {"backward", BDMUNDUR, 0.125, {-.88887978}},
        {"backward", BDMUNDUR, 0.5, {-.48479986, .77632141}},
        {"backward", BDMUNDUR, 1, {-.26664019, .30527878}},
        {"central", BDPUSAT, 0, {}},
        {"central", BDPUSAT, 0.125, {-.79999995, 1.42207718}},
        {"central", BDPUSAT, 0.5000005, {-.44436677, .59130224, -1.22622681, 3.48242188}},
        {"central", BDPUSAT, 0.875, {-.28572011, .30527878}},
        {"central", BDPUSAT, 1, {}},
    };
    useFixedTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.xp);
        failed = 1;
        run(c.method, c.xp);
        EXPECT_EQ(failed, 0);
        // The loop below reads as many expected values as were found, so a wrong number must end
        // the test here.
        ASSERT_EQ(found, std::ssize(c.expected));
        for (int k = 0; k < maxDerivatives; ++k)
            EXPECT_NEAR(derivatives[k], k < found ? c.expected[k] : untouched, 6e-9) << k;
    }
}

// On 1 + x^2 the plain two-point quotient at 1 would be (3.25 - 2) / 0.5 = 2.5. The exact 2 shows
// that the first derivative uses a third point. From 1.5 three points are left, enough for two
// derivatives.
TEST_F(Differentiation, ShortForwardFormulasAreExactForAParabola) {
    tabulate(2, 1, 2.5, 0.5);
    run(BDMAJU, 1);
    EXPECT_THAT(derivatives, ElementsAre(2, 2, 0, untouched));
    run(BDMAJU, 1.5);
    EXPECT_THAT(derivatives, ElementsAre(3, 2, untouched, untouched));
}

// The derivatives go to the listing, below the title of the method, and the table goes to the
// summary.
TEST_F(Differentiation, Reports) {
    useFixedTable();
    run(BDPUSAT, 0.5);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Hampiran Beda Pusat", dashLine(20), "",
                            " turunan ke-      nilai turunan", dashLine(30),
                            "      1            -.44436677", "      2             .59130224",
                            "      3           -1.22622681", "      4            3.48242188"));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre("", " Tabel data", dashLine(10), "  1     .000      1.00000",
                            "  2     .125       .88889", "  3     .250       .80000",
                            "  4     .375       .72727", "  5     .500       .66667",
                            "  6     .625       .61538", "  7     .750       .57143",
                            "  8     .875       .53333", "  9    1.000       .50000"));
}

TEST_F(Differentiation, APointOutsideTheTableIsFlaggedAndListsNoDerivative) {
    const struct {
        decltype(BDMAJU)& method;
        const char* title;
        int dashCount;
    } cases[] = {{BDMAJU, " Hampiran Beda Maju", 18}, {BDMUNDUR, " Hampiran Beda Mundur", 20}};
    useFixedTable();
    for (const auto& c : cases) {
        run(c.method, 0.5);
        // An abscissa 0.000002 away from a point no longer matches it. The successful run before
        // it shows that the found number returns to 0 and that the listing is started afresh.
        run(c.method, 0.500002);
        EXPECT_EQ(std::tuple(failed, found, derivatives[0]), std::tuple(1, 0, untouched));
        EXPECT_THAT(readLines(listingFile),
                    ElementsAre(c.title, dashLine(c.dashCount), "",
                                " turunan ke-      nilai turunan", dashLine(30)));
    }
}

// A count of 1000 is treated as 101. From 99 there is then one point to the right, which gives
// 10001 - 9802 = 199 and no second derivative.
TEST_F(Differentiation, CountsAreHeldToTheirArrays) {
    tabulate(2, 0, 100, 1);
    count = 1000;
    run(BDMAJU, 99);
    EXPECT_EQ(std::tuple(found, derivatives[0]), std::tuple(1, 199));
    EXPECT_EQ(readLines(summaryFile).size(), 3 + 101);

    count = -4;
    run(BDMAJU, 0);
    EXPECT_EQ(failed, 1);

    // Three heading lines and four derivatives are printed although five are announced. DATAHASIL1
    // creates the listing itself if there is none.
    std::filesystem::remove(listingFile);
    DATAHASIL1(x, y, count, derivatives, 5);
    EXPECT_EQ(readLines(listingFile).size(), 3 + 4);
}

} // namespace
} // namespace quilmar
