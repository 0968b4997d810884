/*
 * Checks the methods that solve an equation in one unknown, and the table and interval search that
 * prepare them. A method takes its start values by reference, writes its iterations to the listing
 * and ends the summary with a root or with a message that there is none. The helpers pass copies
 * of the start values, run one method and read those two files back. As a later run replaces the
 * reports, they have to be read before the next call.
 */
#include "gorm/gorm.h"
#include "support/files.h"

#include <cmath>
#include <numbers>

namespace quilmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The roots of the worked problems in ascending order, with their single-precision constants.
constexpr double rootsOfOne[] = {-0.4589622675369485, 0.9100075724887091, 3.733079028632814};
constexpr double rootsOfTwo[] = {0.5419481740871023, 1.076463948552963};
constexpr double rootsOfThree[] = {-4.736948612038329, -1.333451844245109, 0.8527077661728327,
                                   50.18338511624052};
constexpr double rootOfFive = 0.2155089754326920;
constexpr double rootOfSix = 0.2553585735814912;

using Equations = InScratchFolder;

// The last line of the summary carries the verdict: a root, a note of divergence or a note that
// the interval has no root.
std::string outcome() {
    return readLines(summaryFile).back();
}

// Drops the title and the dashes. For the open methods that start from one guess, the first row is
// that guess and the second the first computed step.
Lines rows() {
    const Lines listing = readLines(listingFile);
    return {listing.begin() + 2, listing.end()};
}

// The method writes into its argument, and here that is a copy. Tests that check what is written
// back call the method directly.
void run(decltype(N_RAPSON)& method, CaseNumber kasus, double guess) {
    method(guess, kasus);
}

/// A method that starts from two guesses, or from the two ends of an interval.
void run(decltype(SECANT)& method, CaseNumber kasus, double first, double second) {
    method(first, second, kasus);
}

void runFixedPoint(CaseNumber kasus, int procedure, double guess) {
    TTETAP(guess, kasus, procedure);
}

// The constant term comes first, so {-2, 0, 1} is x^2 - 2 with degree 2. The unused places hold
// NaN, which would spoil the result if the method read beyond the degree.
void runPolynomial(const std::vector<double>& ascending, double guess) {
    CoefficientVector coefficients;
    coefficients.fill(NAN);
    std::ranges::copy(ascending, coefficients.begin());
    POL(static_cast<int>(ascending.size()) - 1, coefficients, guess);
}

// Also checks that the flag is set exactly when no interval is found. The checked access by at()
// keeps a count that is too large from reading past the lists.
std::vector<std::pair<double, double>> search(CaseNumber kasus, double a, double b, double h) {
    IntervalList list{};
    FailureFlag failed = 0;
    int count = -1;
    CARISELANG(a, b, h, kasus, failed, list, count);
    EXPECT_EQ(failed, count == 0);
    std::vector<std::pair<double, double>> intervals;
    for (int i = 0; i < count; ++i)
        intervals.emplace_back(list.lower.at(i), list.upper.at(i));
    return intervals;
}

// The rows hold the lower end, the midpoint and the upper end. Both arguments end up as the root,
// while the summary still shows the ends that were passed in.
TEST_F(Equations, BisectionReports) {
    double a = 0.9;
    double b = 1;
    BAGIDUA(a, b, 1);
    const Lines listing = readLines(listingFile);
    ASSERT_EQ(listing.size(), 2 + 11);
    EXPECT_THAT(Lines(listing.begin(), listing.begin() + 4),
                ElementsAre(" Hasil lelaran metode Bagidua", dashLine(42),
                            "    0    .9000000000    .9500000000   1.0000000000",
                            "    1    .9000000000    .9250000000    .9500000000"));
    // The eleventh midpoint, 0.9 + 0.1 * 205 / 2^11, has |f| = 6.5e-6.
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre("    Metode\t   :Bagidua", dashLine(42), "Awal  selang :     .90000",
                            "Akhir selang :    1.00000",
                            "Akar =                  .910009765625000"));
    EXPECT_NEAR(a, 0.910009765625, 1e-15);
    EXPECT_EQ(b, a);

    run(BAGIDUA, 3, 50.1, 50.2);
    EXPECT_EQ(rows().size(), 14) << "where f is steep, the width ends it: 0.1 / 2^14 < 1e-5";
}

// Case 1 is e^x - 3x^2, which is 1 at 0 and -0.28172 at 1. The line through both points crosses
// zero at 1 / 1.28172 = 0.78020, the middle value of the first row. That value is positive, so it
// replaces the lower end.
TEST_F(Equations, RegulaFalsiReports) {
    run(REGFALSI, 1, 0, 1);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Hasil lelaran metode Regula Falsi :", dashLine(42),
                            "    0    .0000000000    .7802027171   1.0000000000",
                            "    1    .7802027171    .9376582771   1.0000000000",
                            "    2    .7802027171    .9076940418    .9376582771",
                            "    3    .9076940418    .9099705606    .9376582771",
                            "    4    .9099705606    .9100433066    .9376582771",
                            "    5    .9099705606    .9100075717    .9100433066"));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre("    Metode\t   :Regula Falsi", dashLine(42),
                            "Awal  selang :     .00000", "Akhir selang :    1.00000",
                            "Akar  =                 .910007571707421"));
}

// At 1 the function is -0.28172 and its slope e - 6 = -3.28172. The first step therefore leads to
// 1 - 0.08584 = 0.91416.
TEST_F(Equations, NewtonReports) {
    run(N_RAPSON, 1, 1);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Hasil lelaran metode Newton Raphson :", dashLine(42),
                            "    0   1.0000000000", "    1    .9141552818", "    2    .9100176658",
                            "    3    .9100075725"));
    EXPECT_THAT(readLines(summaryFile), ElementsAre("    Metode\t   :Newton Raphson", dashLine(42),
                                                    "Tebakan awal :    1.00000",
                                                    "Akar =                  .910007572488709"));

    // The modified step is f f' / (f'^2 - f f''). At 1 the second derivative is also -3.28172, so
    // the step is 0.92452 / 9.84515 = 0.09391 and leads to 0.90609.
    run(N_RMODIF, 1, 1);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Hasil lelaran metode Newton Raphson Modifikasi:", dashLine(51),
                            "    0   1.0000000000", "    1    .9060939428", "    2    .9099984493",
                            "    3    .9100075724"));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode : Newton Raphson Modifikasi", dashLine(42),
                            "Tebakan awal :    1.00000", " Akar =          .910007572488709"));
}

// The two guesses are not listed, so row 0 is already a computed value. From -0.28172 at 1 and
// -4.61094 at 2 it is 2 - 4.61094 / 4.32923 = 0.93493. Afterwards the arguments hold the last two
// iterates, the older one first.
TEST_F(Equations, SecantReports) {
    double older = 1;
    double newer = 2;
    SECANT(older, newer, 1);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Hasil lelaran metode Secant :", dashLine(42), "    0    .9349264305",
                            "    1    .9172594821", "    2    .9101115446", "    3    .9100080152",
                            "    4    .9100075725"));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre("    Metode\t   : Secant", dashLine(42),
                            "Tebakan Awal ke-1 :    1.00000", "Tebakan Awal ke-2 :    2.00000",
                            "Akar               =    .910007572515898"));
    EXPECT_NEAR(older, 0.9100080152012576, 1e-15);
    EXPECT_NEAR(newer, 0.9100075725158977, 1e-15);

    run(SECMODIF, 1, 1, 2);
    EXPECT_THAT(rows(), ElementsAre("    0    .9060939428", "    1    .9103682808",
                                    "    2    .9100084096", "    3    .9100075723"));
}

// One step from 0.5 is enough to expose a wrong derivative, which could otherwise still converge
// to the right root. Case 6 is a straight line, so both methods reach its root at once.
TEST_F(Equations, BothNewtonStepsUseTheDerivativesOfEveryCase) {
    const struct {
        CaseNumber kasus;
        double plain;
        double modified;
    } stepsFromOneHalf[] = {
        {1, 1.16508948244, 0.711699514849},  {2, 0.53966633036, 0.544117226748},
        {3, 0.939258545946, 0.772568296512}, {5, 0.237786091303, 0.217433283428},
        {6, rootOfSix, rootOfSix},
    };
    for (const auto& c : stepsFromOneHalf) {
        run(N_RAPSON, c.kasus, 0.5);
        EXPECT_NEAR(lastNumber(rows().at(1)), c.plain, 1e-8) << c.kasus;
        run(N_RMODIF, c.kasus, 0.5);
        EXPECT_NEAR(lastNumber(rows().at(1)), c.modified, 1e-8) << c.kasus;
    }
}

// Each tolerance follows the way the case converges. The narrow interval expects its midpoint, not
// the root, and the flat secant expects its second guess unchanged. The case number 0x10006 has 6
// in its low 16 bits and must behave like case 6.
TEST_F(Equations, RootsAreFound) {
    const struct {
        const char* name;
        std::function<void()> call;
        double root;
        double tolerance;
    } cases[] = {
        {"van der Waals", [] { run(N_RAPSON, 5, 1); }, rootOfFive, 1e-11},
        {"the low 16 bits of the case", [] { run(N_RAPSON, 0x10006, 1); }, rootOfSix, 1e-15},
        {"a straight line", [] { run(REGFALSI, 6, 0, 1); }, rootOfSix, 1e-15},
        {"ends in descending order", [] { run(BAGIDUA, 2, 1, 0); }, rootsOfTwo[0], 4e-5},
        {"an interval already narrow", [] { run(BAGIDUA, 3, 50.18338, 50.183388); }, 50.183384,
         1e-13},
        {"a vast interval", [] { run(REGFALSI, 3, 1, 1e100); }, rootsOfThree[3], 1e-5},
        {"a flat secant at a root", [] { run(SECANT, 1, 0.91000757248, 0.91000757249); },
         0.91000757249, 0},
        {"modified secant, case 2", [] { run(SECMODIF, 2, 1, 2); }, rootsOfTwo[1], 1e-8},
        {"modified secant, case 3", [] { run(SECMODIF, 3, 1, 2); }, rootsOfThree[2], 1e-8},
        {"a steep root, linearly", [] { runFixedPoint(1, 2, 1); }, rootsOfOne[2], 1e-5 / 19},
        {"fixed point, case 1", [] { runFixedPoint(1, 1, 1); }, rootsOfOne[1], 2e-6},
        {"fixed point, case 2", [] { runFixedPoint(2, 1, 1); }, rootsOfTwo[1], 2e-6},
        {"fixed point, case 3", [] { runFixedPoint(3, 1, 1); }, rootsOfThree[2], 2e-6},
        {"x^2 - 2",
         [] {
             runPolynomial({-2, 0, 1}, 1);
         },
         std::numbers::sqrt2, 1e-15},
        {"huge coefficients",
         [] {
             // The root is that of x^2 - 2, but even the closest 8-byte number leaves a value in
             // the ten thousands. A fixed limit on the function value would never be met here.
             runPolynomial({-2e20, 0, 1e20}, 1);
         },
         std::numbers::sqrt2, 1e-15},
        {"a root below the step tolerance",
         [] {
             // Far from the root a Newton step halves x. At 1e-5 the step is only 5e-6, while x is
             // still a hundred thousand times the root, so a short step alone must not end the
             // run.
             runPolynomial({-1, 0, 1e20}, 1);
         },
         1e-10, 1e-15},
        {"(x - 0.1)^2",
         [] {
             // At a double root the error is about halved per step, and the value is the square of
             // the error. Rounding hides that value early, hence the wide tolerance.
             runPolynomial({0.01, -0.2, 1}, 1);
         },
         0.1, 2e-6},
        {"(x - 77.6)^2",
         [] {
             runPolynomial({6021.76, -155.2, 1}, 1);
         },
         77.6, 1e-5},
        {"(x - 0.3)^4",
         [] {
             // The value is the fourth power of the error: 0.001 away from the root it is 1e-12.
             // The tolerance has to be wider than for a double root.
             runPolynomial({0.0081, -0.108, 0.54, -1.2, 1}, 1);
         },
         0.3, 1e-3},
        {"(x - 0.3)^2 from its root",
         [] {
             // The slope is 0 at the root too, up to rounding, so the guess has to be accepted as
             // it stands.
             runPolynomial({0.09, -0.6, 1}, 0.3);
         },
         0.3, 0},
        {"the last digit of a simple root",
         [] {
             // This is (x - 1)(x - 2)(x - 3). The guess is already within 1e-14 of the root, and
             // the run must still go on to exactly 3.
             runPolynomial({-6, 11, -6, 1}, 3 + 1e-14);
         },
         3, 0},
        {"x^3",
         [] {
             // At a triple root the error shrinks by just a third per step, so the steps are short
             // well before the root is reached.
             runPolynomial({0, 0, 0, 1}, 1);
         },
         0, 3e-6},
        {"(x - 1)^6 from its root",
         [] {
             runPolynomial({1, -6, 15, -20, 15, -6, 1}, 1);
         },
         1, 0},
    };
    for (const auto& c : cases) {
        c.call();
        // A run without a root ends in a line that starts differently, so this fails before its
        // last number is taken for a root.
        EXPECT_THAT(outcome(), StartsWith("Akar")) << c.name;
        EXPECT_NEAR(lastNumber(outcome()), c.root, c.tolerance) << c.name;
    }
}

TEST_F(Equations, AnOpenMethodThatFindsNoRootSaysSo) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a short step after a huge value", [] { run(SECANT, 1, -1, 2); }},
        {"a flat secant", [] { run(SECANT, 1, 2, 2 + 1e-12); }},
        {"short steps beside a pole", [] { run(N_RAPSON, 5, 1e-7); }},
        {"a division by zero", [] { run(N_RAPSON, 5, 0); }},
        {"a run to infinity", [] { run(N_RMODIF, 2, 5); }},
        {"an overflow", [] { run(SECMODIF, 1, 1, 1000); }},
        {"a case without a function", [] { run(N_RAPSON, 4, 1); }},
        {"the logarithm of a negative", [] { runFixedPoint(2, 1, -1); }},
        {"a repelling fixed point", [] { runFixedPoint(3, 3, 1); }},
        {"no such iteration function", [] { runFixedPoint(3, 4, 1); }},
        {"a level tangent",
         [] {
             // The slope at 0 is 0 while the value is -1, so there is no next step.
             runPolynomial({-1, 0, 1}, 0);
         }},
        {"a complex pair close to the axis",
         [] {
             // The roots are 1e-7 above and below the real axis. Near 0 the value falls to 1e-14,
             // and that must not pass for a root.
             runPolynomial({1e-14, 0, 1}, 1);
         }},
        {"(x - 1)^4 + 1e-14",
         [] {
             // The value never drops below 1e-14, reached at x = 1, though the steps towards it
             // grow short as they do for a real fourfold root.
             runPolynomial({1 + 1e-14, -4, 6, -4, 1}, 2);
         }},
        {"(x - 1)^10, which is noise within 0.02 of its root",
         [] {
             // At a distance of 0.02 the true value is about 1e-17, far below the rounding errors
             // of terms as large as 252. A sign or size seen there says nothing about a root.
             runPolynomial({1, -10, 45, -120, 210, -252, 210, -120, 45, -10, 1}, 2);
         }},
        {"a degree beyond the vector",
         [guess = 1.0]() mutable {
             // The method needs a variable it can write to, so the lambda keeps its own guess and
             // is mutable.
             POL(maxDegree + 1, {-1, 1}, guess);
         }},
    };
    for (const auto& [name, call] : cases) {
        call();
        EXPECT_EQ(outcome(), " Lelaran divergen") << name;
        // The summary must not name a root anywhere, not even above the closing message.
        EXPECT_THAT(readFile(summaryFile), Not(HasSubstr("Akar"))) << name;
    }
}

// For x^3 - 2x + 2 Newton's step leads from 0 to 0 + 2 / 2 = 1 and from 1 back to 1 - 1 / 1 = 0.
// Even rows therefore show 0, including the last one, number 1000.
TEST_F(Equations, ACycleEndsAtTheLimitAndTheNextRunStartsAfresh) {
    runPolynomial({2, -2, 0, 1}, 0);
    EXPECT_EQ(rows().back(), " 1000    .0000000000");
    EXPECT_EQ(outcome(), " Lelaran divergen");

    // Two rows numbered from 0 show that neither the iteration count nor the old listing is
    // carried over.
    run(N_RAPSON, 6, 1);
    EXPECT_THAT(rows(), ElementsAre("    0   1.0000000000", "    1    .2553585736"));
}

// Writes to /dev/full fail for lack of space. The cycling polynomial fills a long listing, and the
// failure must surface as a write error, not as the divergence this run would otherwise report.
TEST_F(Equations, AFullDiskIsNotTakenForDivergence) {
    std::filesystem::create_symlink("/dev/full", listingFile);
    EXPECT_EQ(fatalText([] {
                  runPolynomial({2, -2, 0, 1}, 0);
              }),
              "F6422: WRITE(out1.tmp) - no space left on device");
}

// Case 1 is negative at both 1 and 3, about -0.28 and -6.9. The search for a root ends before a
// first row is listed.
TEST_F(Equations, AnIntervalWithoutASignChangeHasNoRoot) {
    for (const auto method : {BAGIDUA, REGFALSI}) {
        run(*method, 1, 1, 3);
        EXPECT_EQ(outcome(), " Tidak ada akar!");
        EXPECT_THAT(rows(), ElementsAre());
    }
}

TEST_F(Equations, TheListsStateTheIterationFunctionsThatAreComputed) {
    const double x = 0.75;
    const double e = std::exp(x);
    const std::vector<std::pair<std::string, double>> lists[] = {
        {{"x = sqrt(e^x / 3)", std::sqrt(e / 3)},
         {"x = ln(3x^2)", std::log(3 * x * x)},
         {"x = x + e^x - 3x^2", x + e - 3 * x * x}},
        {{"x = ln(sin(x) / 0.3)", std::log(std::sin(x) / 0.3)},
         {"x = x - sin(x) + 0.3e^x", x - std::sin(x) + 0.3 * e},
         {"x = x + sin(x) - 0.3e^x", x + std::sin(x) - 0.3 * e}},
        {{"x = sqrt((0.1x^3 - x + 4 + e^(-x)) / 5)",
          std::sqrt((0.1 * x * x * x - x + 4 + 1 / e) / 5)},
         {"x = (5x^2 + x - 4 - e^(-x)) / (0.1x^2)", (5 * x * x + x - 4 - 1 / e) / (0.1 * x * x)},
         {"x = 0.1x^3 - 5x^2 + 4 + e^(-x)", 0.1 * x * x * x - 5 * x * x + 4 + 1 / e}},
    };
    copyDataFiles();
    for (int kasus = 1; kasus <= 3; ++kasus) {
        std::string text;
        for (int procedure = 1; procedure <= 3; ++procedure) {
            const auto& [line, value] = lists[kasus - 1][procedure - 1];
            text += line + "\n";
            runFixedPoint(kasus, procedure, x);
            EXPECT_NEAR(lastNumber(rows().at(1)), value, 1e-6) << line;
        }
        // Case 3 has a fourth line, which marks that choice as not available.
        EXPECT_EQ(readFile("fungsi" + std::to_string(kasus) + ".fdt"),
                  kasus == 3 ? text + "(tidak tersedia)\n" : text);
    }
}

// With 102 points the flag is set and y[0] keeps its initial 0. With 101 the last abscissa is
// exactly 10, which a running sum of 0.1 in 8 bytes would miss. No report is written in either
// case.
TEST_F(Equations, TabulationFillsAtMost101Points) {
    PointArray x{};
    PointArray y{};
    FailureFlag failed = 0;
    DATAAWALGORM(x, y, 1, 102, failed, 0, 0.1, {}, 0);
    EXPECT_EQ(std::tuple(failed, y[0]), std::tuple(1, 0));

    failed = 0;
    DATAAWALGORM(x, y, 1, 101, failed, 0, 0.1, {}, 0);
    EXPECT_EQ(std::tuple(failed, y[0], x[100]), std::tuple(0, 1, 10));
    EXPECT_DOUBLE_EQ(y[100], std::exp(10) - 300);
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

// A root must lie strictly inside its interval, and the interval inside the range. At the pole of
// case 5 the sign changes without a root, so nothing is listed for it. With a step of 1e-300 the
// search must still finish and find both roots.
TEST_F(Equations, TheSearchBracketsEveryRootInOrder) {
    const struct {
        const char* name;
        CaseNumber kasus;
        double a, b, h;
        std::vector<double> roots;
    } cases[] = {
        {"the defaults", 1, 0, 10, 0.1, {rootsOfOne[1], rootsOfOne[2]}},
        {"a partial last step", 1, 0, 0.95, 0.3, {rootsOfOne[1]}},
        {"a root just past the end", 1, 0, 0.905, 0.3, {}},
        {"a step wider than the range", 2, 0, 1, 5, {rootsOfTwo[0]}},
        {"a step too fine", 2, 0, 10, 1e-300, {rootsOfTwo[0], rootsOfTwo[1]}},
        {"a vast range", 3, -1e308, 1e308, 0.1, {std::begin(rootsOfThree), std::end(rootsOfThree)}},
        {"an overflow at the last point", 1, -999, 1001, 1000, {}},
        {"a pole on the grid", 5, -1, 1, 0.125, {rootOfFive}},
        {"an empty range", 1, 1, 1, 0.1, {}},
        {"a step of 0", 1, 0, 10, 0, {}},
        {"a negative step", 1, 0, 10, -0.1, {}},
    };
    for (const auto& c : cases) {
        const auto intervals = search(c.kasus, c.a, c.b, c.h);
        ASSERT_EQ(intervals.size(), c.roots.size()) << c.name;
        for (std::size_t i = 0; i < intervals.size(); ++i) {
            const auto [lower, upper] = intervals[i];
            EXPECT_TRUE(c.a <= lower && lower < c.roots[i] && c.roots[i] < upper && upper <= c.b)
                << c.name << ": " << lower << ", " << upper;
        }
    }
}

TEST_F(Equations, TheSearchKeepsTheFirstFiftyIntervals) {
    // Far to the left the roots of case 2 are the multiples of pi: here from -318 pi to -269 pi.
    const auto intervals = search(2, -1000, 0, 1);
    // The range holds many more roots than the list has room for. The search goes upwards, so it
    // is those nearer to 0 that are left out.
    ASSERT_EQ(intervals.size(), maxIntervals);
    EXPECT_EQ(intervals.front(), std::pair(-1000., -999.));
    EXPECT_EQ(intervals.back(), std::pair(-846., -845.));
}

} // namespace
} // namespace quilmar
