/*
 * Runs the Jacobi and Gauss-Seidel solvers on small systems and checks three things: the solution
 * vector, the step-by-step listing and the summary. The fixture's run loads a system, copies the
 * starting guesses into x and lets the chosen method overwrite x in place. The tests then read the
 * report files back from the scratch folder, so a run has to come before any look at its reports.
 * The cases cover convergence, a zero pivot, the sweep limit and values about to overflow.
 */
#include "systems.h"

#include <cstring>

namespace quilmar {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class IterativeMethods : public WithSystem {
protected:
    GuessVector x{};

    // Both solvers share one signature, so either can be passed here. Guesses left out are zero,
    // and x is reassigned on every call, so nothing carries over from an earlier run.
    void run(decltype(LELJACOB)* method, const Rows& system, const GuessVector& guesses = {}) {
        use(system);
        x = guesses;
        method(A, B, n, x);
    }

    // The sweep count must agree in two places: the number printed after the stop message in the
    // summary, where stoi skips the padding blanks, and the count of steps in the listing.
    static void expectStoppedAfter(int sweeps) {
        const Lines lines = outcome();
        EXPECT_EQ(lines.at(0), " Lelaran dihentikan");
        EXPECT_EQ(std::stoi(lines.at(1).substr(std::strlen("Lelaran ke -"))), sweeps);
        EXPECT_EQ(listedSteps(), sweeps);
    }
};

// Jacobi computes x2 = 2 - x1 from the previous sweep's x1, which is 0 at first. That gives 2,
// then 1, and a third sweep is needed to see no change.
TEST_F(IterativeMethods, JacobiReports) {
    run(LELJACOB, {{1, 0, 1}, {1, 1, 2}});
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Metode Lelaran Jacobi", dashLine(22), " Lelaran ke -   1",
                            " X 1=        1.000000000000000", " X 2=        2.000000000000000", "",
                            " Lelaran ke -   2", " X 1=        1.000000000000000",
                            " X 2=        1.000000000000000", "", " Lelaran ke -   3",
                            " X 1=        1.000000000000000", " X 2=        1.000000000000000",
                            ""));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t  :   Lelaran Jacobi", dashLine(42), "Lelaran ke -   3",
                            "X 1=        1.000000000000000", "X 2=        1.000000000000000"));
}

// Gauss-Seidel uses the new x1 = 1 within the same sweep, so x2 is 1 at once and the second sweep
// only confirms it.
TEST_F(IterativeMethods, GaussSeidelReports) {
    run(LELGAUS, {{1, 0, 1}, {1, 1, 2}});
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Metode Lelaran Gauss-Seidel", dashLine(28), " Lelaran ke -   1",
                            "X 1=        1.000000000000000", "X 2=        1.000000000000000", "",
                            " Lelaran ke -   2", "X 1=        1.000000000000000",
                            "X 2=        1.000000000000000", ""));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t  :   Lelaran Gauss-Seidel", dashLine(42), "Lelaran ke -   2",
                            "X 1=        1.000000000000000", "X 2=        1.000000000000000"));
}

TEST_F(IterativeMethods, ADominantDiagonalConverges) {
    for (const auto method : {LELJACOB, LELGAUS}) {
        run(method, {{5, -1, 1, 10}, {2, 4, 0, 12}, {1, 1, 5, -1}});
        EXPECT_THAT(x, Pointwise(DoubleNear(1e-10), Vector{23. / 9, 31. / 18, -19. / 18}));
    }
}

// With one unknown and a zero guess, the first change equals B itself. A change equal to the float
// nearest 1e-10 ends the run, while one slightly larger costs a second sweep.
TEST_F(IterativeMethods, TheToleranceIsInclusiveAndSinglePrecision) {
    run(LELGAUS, {{1, 1e-10F}});
    EXPECT_EQ(listedSteps(), 1);
    run(LELGAUS, {{1, 1.0000001e-10}});
    EXPECT_EQ(listedSteps(), 2);
}

// The first row gives (9 - 3) / 2 = 3 before the second row meets its zero, so x1 has already
// changed from 7 to 3. The listing holds just its two heading lines, because the unfinished sweep
// is not listed.
TEST_F(IterativeMethods, AZeroOnTheDiagonalEndsTheFirstSweep) {
    for (const auto method : {LELJACOB, LELGAUS}) {
        run(method, {{2, 1, 9}, {1, 0, 1}}, {7, 3});
        EXPECT_THAT(outcome(), ElementsAre(" Elemen diagonal nol, lelaran tidak dapat dilakukan"));
        EXPECT_EQ(readLines(listingFile).size(), 2);
        EXPECT_EQ(x, (Vector{3, 3}));
    }
}

// The values go (1,1), (-1,1), (-1,-1), (1,-1) and back to (1,1). Since 1000 is a multiple of 4,
// the run stops on its starting values.
TEST_F(IterativeMethods, ACycleIsStoppedAtTheLimit) {
    run(LELJACOB, {{1, 1, 0}, {-1, 1, 0}}, {1, 1});
    expectStoppedAfter(1000);
    EXPECT_THAT(solution(), ElementsAre(1, 1)) << "the period is 4";
}

TEST_F(IterativeMethods, ARunIsStoppedBeforeItOverflows) {
    // Every update multiplies by 2^100, and 2^1024 is out of range.
    const Rows growing{{1, -0x1p100, 0}, {-0x1p100, 1, 0}};
    run(LELJACOB, growing, {1, 1});
    expectStoppedAfter(10);
    EXPECT_EQ(x, (Vector{0x1p1000, 0x1p1000}));

    // Sweep k leaves 2^(200k) and 2^(200k+100). In sweep 5 the first row still fits as 2^1000, but
    // the second would be 2^1100, so both values go back to those of sweep 4.
    run(LELGAUS, growing, {0, 0x1p100});
    expectStoppedAfter(4);
    EXPECT_EQ(x, (Vector{0x1p800, 0x1p900})) << "the first row of sweep 5 is undone";

    // The very first update would be 2^1100, so no sweep is completed or listed.
    run(LELJACOB, growing, {1, 0x1p1000});
    expectStoppedAfter(0);

    useHilbert(5);
    run(LELJACOB, rows());
    EXPECT_EQ(outcome().at(0), " Lelaran dihentikan");
}

} // namespace
} // namespace quilmar
