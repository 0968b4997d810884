/*
 * Runs numerical solvers for ordinary differential equations, scalar ones and systems of two, and
 * checks end values, text reports and failures against known solutions and fixed lines. A test
 * sets the case number, start point and step in the fixture and calls run, which works on a copy
 * of the start values and leaves the end values in result. A run replaces the listing and summary
 * files, so their lines must be read before the next one. The table of methods takes the same
 * routines through the tests of convergence, step counts and errors.
 */
#include "molk/molk.h"
#include "support/files.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace quilmar {
namespace {

using testing::ElementsAre;

using Routine = std::variant<decltype(&EULER), decltype(&PCAM), decltype(&EULERSISTEM)>;

struct Method {
    const char* name;
    Routine routine;
    // Halving the step should divide the error at the end by about 2 to this power.
    int order;
    /// The steps that it takes when none is asked for.
    int leastSteps;

    // The routines for systems share one function type, so the alternative held by the variant is
    // enough to tell them from the scalar ones.
    [[nodiscard]] bool isForSystems() const {
        return std::holds_alternative<decltype(&EULERSISTEM)>(routine);
    }
};

// TITIKTENGAH needs one Euler step before its two-step rule can work, and the predictor-correctors
// need three RK3 steps; hence their least counts of 1 and 3.
constexpr Method methods[] = {
    {"EULER", EULER, 1, 0},
    {"HEUN", HEUN, 2, 0},
    {"TITIKTENGAH", TITIKTENGAH, 2, 1},
    {"RK3", RK3, 3, 0},
    {"RK4", RK4, 4, 0},
    {"PCAM", PCAM, 4, 3},
    {"PCMS", PCMS, 4, 3},
    {"PCHAM", PCHAM, 4, 3},
    {"EULERSISTEM", EULERSISTEM, 1, 1},
    {"HEUNSISTEM", HEUNSISTEM, 2, 1},
    {"RK3SISTEM", RK3SISTEM, 3, 1},
    {"RK4SISTEM", RK4SISTEM, 4, 1},
};

/// The solution of case 1 through y(0) = 2.
OdeState exactDecay(double x) {
    // The float literal is widened, so rate is about 0.800000012. Putting forced * exp(-rate * x)
    // into y' = 4 exp(-rate * x) - y / 2 gives forced = 4 / (0.5 - rate), near -13.33.
    constexpr double rate = 0.8F;
    constexpr double forced = 4 / (0.5 - rate);
    return {forced * std::exp(-rate * x) + (2 - forced) * std::exp(-0.5 * x)};
}

/// The solution of case 5 that starts at rest.
OdeState exactCircuit(double t) {
    // The two components satisfy q' = i and i' = sin(w t) - 4 q, and both are zero at t = 0.
    constexpr double w = 1.8708F;
    return {(std::sin(w * t) - w / 2 * std::sin(2 * t)) / (4 - w * w),
            w * (std::cos(w * t) - std::cos(2 * t)) / (4 - w * w)};
}

// A file with fewer lines than count comes back whole: the cap keeps the iterator from going
// before the beginning.
Lines lastLines(const char* file, std::size_t count) {
    const Lines lines = readLines(file);
    return {lines.end() - std::min(count, lines.size()), lines.end()};
}

class DifferentialEquation : public InScratchFolder {
protected:
    /// The problem is case 1 from y(0) = 2 unless a test changes it.
    CaseNumber kasus = 1;
    double x0 = 0;
    OdeState y0{2, 0};
    double h = 0.1;

    /// What the last run made of its copy of y0.
    OdeState y0After{};
    OdeState result{};

    // y0 stays as the test set it, so several runs can share one start. Clearing result keeps the
    // end value of an earlier run from passing for this one's.
    void run(const Routine& routine, int n) {
        y0After = y0;
        result = {};
        std::visit(
            [&]<typename Pointer>(Pointer solve) {
                // The system routines take the whole state, the two scalar function types only its
                // first component. The choice must be made at compile time because neither call
                // fits the other's signature.
                if constexpr (std::is_same_v<Pointer, decltype(&EULERSISTEM)>)
                    solve(x0, y0After, n, h, result, kasus);
                else
                    solve(x0, y0After[0], n, h, result[0], kasus);
            },
            routine);
    }

    // From y = 1 and z = 0 the first slopes are 0 and -.15, the numbers that open the listings of
    // the system tests.
    void useCaseFour() {
        kasus = 4;
        y0 = {1, 0};
    }
};

TEST_F(DifferentialEquation, EveryMethodConvergesAtItsOrder) {
    // With a start away from zero, a routine that counted x from 0 would follow the wrong
    // right-hand side.
    x0 = 0.5;
    for (const Method& method : methods) {
        kasus = method.isForSystems() ? 5 : 1;
        const auto exact = method.isForSystems() ? exactCircuit : exactDecay;
        y0 = exact(x0);
        const auto error = [&](int n) {
            h = 2.0 / n;
            run(method.routine, n);
            const OdeState end = exact(x0 + 2);
            return std::hypot(result[0] - end[0], result[1] - end[1]);
        };
        // The interval stays 2 long, so h is .02 and then .01. For order 4 the errors have a ratio
        // near 16, whose logarithm is near 4; the bound leaves room for higher terms but keeps
        // neighbouring orders apart.
        EXPECT_NEAR(std::log2(error(100) / error(200)), method.order, 0.15) << method.name;
    }
}

TEST_F(DifferentialEquation, EulerReports) {
    run(EULER, 2);
    // The first step gives 2 + .1 * 3 = 2.3, the second 2.3 + .1 * 2.5424654 = 2.55424654. The
    // listing rounds the slope to three decimals, but the sum uses the full value.
    EXPECT_NEAR(result[0], 2.554246538, 1e-9);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Metode Euler", dashLine(13), " x =   .000: y =   2.000000",
                            " x =   .100: y =  2.000+  .100* 3.000 =   2.300000",
                            " x =   .200: y =  2.300+  .100* 2.542 =   2.554247"));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode Euler", dashLine(13), "    x              y", dashLine(25),
                            "  .000        2.00000000", "  .100        2.30000000",
                            "  .200        2.55424654"));
    kasus = 2;
    y0 = {0.5};
    run(EULER, 1);
    EXPECT_EQ(readLines(listingFile).back(), " x =   .100: y =   .500+  .100* -.250 =    .475000");
}

TEST_F(DifferentialEquation, HeunCorrectsUntilItSettlesInSinglePrecision) {
    run(HEUN, 1);
    Lines expected{" Metode Heun (versi perluasan)", dashLine(29), " x =   .000: y =   2.000000",
                   " y =  2.000+(  .100/2)*( 3.000+ 2.542) =   2.277123",
                   " y =  2.000+(  .100/2)*( 3.000+ 2.554) =   2.277695"};
    // A pass feeds y back with the factor h / 2 * 1/2 = .025, so the change drops from .000572 to
    // .000014 and then below the printed decimals. The passes still go on, to ten in all.
    expected.insert(expected.end(), 8, " y =  2.000+(  .100/2)*( 3.000+ 2.554) =   2.277681");
    expected.push_back(" x =   .100: y =   2.277681");
    EXPECT_EQ(readLines(listingFile), expected);

    kasus = 2;
    y0 = {0.5};
    run(HEUN, 10);
    EXPECT_EQ(readLines(listingFile).size(), 3 + 10 * (4 + 1)) << "four passes a step";

    // 1e39 is an ordinary double but lies beyond the largest float, about 3.4e38, so the overflow
    // shows a value passing through single precision.
    y0 = {1e39};
    EXPECT_EQ(fatalText([&] { run(HEUN, 1); }), "floating-point error: overflow");
}

TEST_F(DifferentialEquation, RungeKuttaReports) {
    // The third slope is taken at y - k1 + 2 * k2 = 2.253632, and the weights 1, 4, 1 give 2 +
    // 1.663829 / 6 = 2.277305.
    run(RK3, 1);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Metode Runge Kutta orde 3", dashLine(25),
                            " x =   .000: y =   2.000000", "", " k1 =   .100* 3.000 =    .300000",
                            " k2 =   .100* 2.768 =    .276816", " k3 =   .100* 2.566 =    .256565",
                            " x =   .100: y =  2.000+(  .300+4*  .277+  .257)/6 =   2.277305"));
    run(RK4, 1);
    EXPECT_THAT(
        readLines(listingFile),
        ElementsAre(" Metode Runge Kutta orde 4", dashLine(25), " x =   .000: y =   2.000000", "",
                    " k1 =   .100* 3.000 =    .300000", " k2 =   .100* 2.768 =    .276816",
                    " k3 =   .100* 2.774 =    .277395", " k4 =   .100* 2.554 =    .255377",
                    " x =   .100: y =  2.000+(  .300+2*  .277+2*  .277+  .255)/6 =   2.277300"));
}

TEST_F(DifferentialEquation, MidpointRuleFollowsItsEulerStepAndPrintsTrueArithmetic) {
    // f(0.1, 2.3) = 4 e^-0.08 - 1.15 = 2.5424654
    run(TITIKTENGAH, 2);
    // The rule reaches back to the start: 2 + 2 * .1 * 2.5424654 = 2.508493. The line shows the
    // doubled slope 5.085 beside a single h, so that the printed product fits the printed sum. The
    // Euler listing stays in front because that step supplies y at .1.
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Metode Euler", dashLine(13), " x =   .000: y =   2.000000",
                            " x =   .100: y =  2.000+  .100* 3.000 =   2.300000",
                            " Metode Titik Tengah", dashLine(19), " x =   .000: y =   2.000000",
                            " x =   .100: y =   2.300000",
                            " x =   .200: y =  2.000+  .100* 5.085 =   2.508493"));
    EXPECT_THAT(lastLines(summaryFile, 8),
                ElementsAre("  .100        2.30000000", " Metode Titik Tengah", dashLine(19),
                            "    x              y", dashLine(25), "  .000        2.00000000",
                            "  .100        2.30000000", "  .200        2.50849308"));
}

TEST_F(DifferentialEquation, PredictorCorrectorReports) {
    // The start values come from separate RK3 runs of one, two and three steps, whose listings
    // stay in that of the predictor-corrector. Here they are collected after each n, before the
    // next run replaces them.
    Lines startRuns;
    for (int n = 1; n <= 3; ++n) {
        run(RK3, n);
        std::ranges::copy(readLines(listingFile), std::back_inserter(startRuns));
    }
    const struct {
        Routine routine;
        Lines head;
        Lines step;
    } cases[] = {
        {PCAM,
         {" Metode Adams Bashfort Moulton", dashLine(29)},
         {"", " x =   .400 :", " Predictor : y =              2.8718844621",
          " Corrector : y =              2.8718970951"}},
        {PCMS,
         {" Metode PC Milne Simpson", dashLine(23)},
         {" x =   .400 :", " Predictor : y =              2.8718724520",
          " Corrector : y =              2.8718928116"}},
        {PCHAM,
         {" Metode PC Hamming", dashLine(17)},
         {" x =   .400 :", " Predictor : y =              2.8718724520",
          " Corrector : y =              2.8718983231"}},
    };
    const Lines startValues{" y[  .000]=  2.000000", " y[  .100]=  2.277305",
                            " y[  .200]=  2.512265", " y[  .300]=  2.709163"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head[0]);
        // Three of the four steps go to the start values, which leaves one for predictor and
        // corrector.
        run(c.routine, 4);
        Lines expected;
        for (const Lines& piece : {c.head, startRuns, startValues, c.step})
            std::ranges::copy(piece, std::back_inserter(expected));
        EXPECT_EQ(readLines(listingFile), expected);

        const Lines summary = readLines(summaryFile);
        ASSERT_EQ(summary.size(), 4 + 5);
        EXPECT_EQ(Lines(summary.begin(), summary.begin() + 2), c.head);
        // The summary has eight decimals and the listing ten, so the two may differ by half a unit
        // of the eighth.
        EXPECT_NEAR(lastNumber(summary.back()), lastNumber(c.step.back()), 5e-9);
        // The one corrected step moves the window of four points on by one, so the caller's start
        // value ends as y(.1).
        EXPECT_NEAR(y0After[0], 2.277305, 5e-7) << "Y0 moves on with the window";
    }
}

TEST_F(DifferentialEquation, SystemReports) {
    useCaseFour();
    run(EULERSISTEM, 2);
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Metode Euler", dashLine(13), " t =   .000: y_0 =      1.00000000",
                            " t =   .000: z_0 =       .00000000", "",
                            " x =   .100:", "y_  1=  1.000+  .100*  .000 =   1.000000",
                            "z_  1=   .000+  .100* -.150 =   -.015000", "",
                            " x =   .200:", "y_  2=  1.000+  .100* -.015 =    .998500",
                            "z_  2=  -.015+  .100* -.151 =   -.030075"));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode Euler", dashLine(13), "    t              y              z",
                            dashLine(25), "  .000        1.00000000         .00000000",
                            "  .100        1.00000000        -.01500000",
                            "  .200         .99850000        -.03007500"));
    // 0.15 as a float is about 0.150000006, so y_2 = 1 - .1 * .1 * 0.150000006 = .99849999994. A
    // double 0.15 would give .9985, which is 6e-11 away and outside the bound.
    EXPECT_NEAR(result[0], 0.99849999994, 1e-11);
    EXPECT_NEAR(result[1], -0.0300750011, 1e-10);
}

TEST_F(DifferentialEquation, SystemSteps) {
    useCaseFour();
    // RK3SISTEM and RK4SISTEM begin with the same slope and the same half step, so they share
    // these lines.
    const std::string k1 = " k1 =   .100*{     .0000,    -.1500} = {     .0000,    -.0150}";
    const std::string k2 = " k2 =   .100*{    -.0075,    -.1504} = {    -.0008,    -.0150}";
    const struct {
        Routine routine;
        Lines head;
        Lines firstStep;
        const char* secondRow;
    } cases[] = {
        {HEUNSISTEM,
         {" Metode Heun", dashLine(13)},
         {"", " x =   .100:", "y_  1=  1.000+(  .100/2)*(  .000+ -.015) =    .999250",
          "z_  1=   .000+(  .100/2)*( -.150+ -.151) =   -.015038"},
         "  .200         .99699305        -.03012782"},
        {RK3SISTEM,
         {" Metode Runge Kutta orde 3", dashLine(25)},
         {"", k1, k2, " k3 =   .100*{    -.0151,    -.1505} = {    -.0015,    -.0151}",
          " t =   .100:",
          "y_  1 =     1.0000+(     .0000+4*    -.0008+    -.0015)/6=      .999248750",
          "z_  1 =      .0000+(    -.0150+4*    -.0150+    -.0151)/6=     -.015033813"},
         "  .200         .99699129        -.03012038"},
        {RK4SISTEM,
         {" Metode Runge Kutta orde 4", dashLine(25)},
         {"", k1, k2, " k3 =   .100*{    -.0075,    -.1503} = {    -.0008,    -.0150}",
          " k4 =   .100*{    -.0150,    -.1506} = {    -.0015,    -.0151}", " t =   .100:",
          "y_  1 =     1.0000+(     .0000+2*    -.0008+2*    -.0008+    -.0015)/6=      .999248842",
          "z_  1 =      .0000+(    -.0150+2*    -.0150+2*    -.0150+    -.0151)/6=     -.015033804"},
         "  .200         .99699148        -.03012036"},
    };
    for (const auto& c : cases) {
        run(c.routine, 1);
        const Lines listing = readLines(listingFile);
        // The iterators below reach four lines in. The third and fourth lines hold the start
        // values and are passed over.
        ASSERT_GT(listing.size(), 4);
        EXPECT_EQ(Lines(listing.begin(), listing.begin() + 2), c.head);
        EXPECT_EQ(Lines(listing.begin() + 4, listing.end()), c.firstStep);
        run(c.routine, 2);
        EXPECT_EQ(readLines(summaryFile).back(), c.secondRow);
    }
}

TEST_F(DifferentialEquation, EachSystemHasItsOwnSlopesAndNames) {
    x0 = 1;
    y0 = {3, 2};
    kasus = 3;
    run(EULERSISTEM, 1);
    EXPECT_THAT(lastLines(listingFile, 2), ElementsAre("x_  1=  3.000+  .100* 7.000 =   3.700000",
                                                       "y_  1=  2.000+  .100* 2.000 =   2.200000"));

    // sin 1.8708 = 0.9553354
    y0 = {1, 2};
    kasus = 5;
    run(EULERSISTEM, 1);
    // The slope of i is .9553354 - 4 * 1 = -3.0446646, which gives 2 - .30446646 = 1.695534.
    EXPECT_THAT(lastLines(listingFile, 2), ElementsAre("q_  1=  1.000+  .100* 2.000 =   1.200000",
                                                       "i_  1=  2.000+  .100*-3.045 =   1.695534"));
}

TEST_F(DifferentialEquation, ACountBelowOneGivesTheLeastSteps) {
    for (const Method& method : methods) {
        SCOPED_TRACE(method.name);
        kasus = method.isForSystems() ? 4 : 1;
        // Subtracting the start steps from the smallest int would overflow, so the count has to be
        // tested first.
        for (const int n : {0, std::numeric_limits<int>::min()}) {
            run(method.routine, n);
            const std::string lastRow = readLines(summaryFile).back();
            EXPECT_NEAR(lastNumber(lastRow.substr(0, 6)), method.leastSteps * h, 1e-9);
            EXPECT_EQ(y0After, y0);
            // A scalar result must equal the start value even where start steps have filled rows
            // up to .100 or .300; a system takes one step, and its result must differ.
            EXPECT_EQ(result == y0, !method.isForSystems()) << "start steps give no result";
        }
    }
}

TEST_F(DifferentialEquation, AnUnknownCaseHasTheSlopeZeroWhateverRanBefore) {
    for (const Method& method : methods) {
        kasus = method.isForSystems() ? 4 : 1;
        run(method.routine, 5);
        // Case 4 is unknown to the scalar routines and case 1 to the systems. Slopes left over
        // from the known case just run would move y away from y0.
        kasus = method.isForSystems() ? 1 : 4;
        run(method.routine, 5);
        EXPECT_EQ(result, y0) << method.name;
    }
}

TEST_F(DifferentialEquation, AGrowingSolutionIsFatalAndTheNextCallStartsAfresh) {
    for (const Method& method : methods) {
        SCOPED_TRACE(method.name);
        kasus = method.isForSystems() ? 3 : 2;
        h = 0.1;
        run(method.routine, 5);
        const std::string listing = readFile(listingFile);

        h = 1e6;
        EXPECT_EQ(fatalText([&] { run(method.routine, 1000); }), "floating-point error: overflow");
        EXPECT_GT(readLines(listingFile).size(), 2);

        h = 0.1;
        run(method.routine, 5);
        // An identical listing rules out values or output carried over from the run that broke
        // off.
        EXPECT_EQ(readFile(listingFile), listing);
    }
}

TEST_F(DifferentialEquation, ARightHandSideOutOfRangeIsFatal) {
    // The exponential gets -0.8 * x0. For -900 that is 720, past the double limit near 709.8 but
    // within the 80-bit range; for -14200 it is 11360, past the 80-bit limit near 11356.5 as well,
    // and the message then names exp itself.
    const struct {
        Routine routine;
        CaseNumber kasus;
        double x0;
        const char* text;
    } cases[] = {
        {EULER, 1, -900, "floating-point error: overflow"},
        {EULER, 1, -14200, "M6203: MATH - exp"},
        {EULER, 1, 1e6, ""},
        {EULERSISTEM, 5, 2e9, "M6205: MATH - sin"},
    };
    for (const auto& c : cases) {
        kasus = c.kasus;
        x0 = c.x0;
        EXPECT_EQ(fatalText([&] { run(c.routine, 1); }), c.text) << c.x0;
    }
}

TEST_F(DifferentialEquation, AFullDiskIsNeverTakenForSuccess) {
    for (const std::string file : {listingFile, summaryFile}) {
        std::filesystem::remove(file);
        // On Linux /dev/full can be opened, but data written to it is refused for lack of space.
        // The old file has to be gone first, since a link cannot be created over it.
        std::filesystem::create_symlink("/dev/full", file);
        for (const Method& method : methods)
            EXPECT_EQ(fatalText([&] { run(method.routine, 1); }),
                      "F6422: CLOSE(" + file + ") - no space left on device")
                << method.name;
        // This removes the link, not the device, so that the second round has just the summary on
        // the full disk.
        std::filesystem::remove(file);
    }
}

} // namespace
} // namespace quilmar
