/*
 * Puts the root finders on a function whose zeros are exact in binary, so that a method can meet a
 * value of exactly 0 at an end, a guess or a grid point. The four functions defined first are the
 * ones the methods call, and the tests read the root back from the summary.
 */
#include "gorm/equation.h"
#include "gorm/gorm.h"
#include "support/files.h"

namespace quilmar {

// These stand in for the worked problems: x^2 (x - 2), with a double root at 0.

void FX(double X, CaseNumber /*KASUS*/, double& F) {
    F = store(Extended{X} * X * (X - 2));
}

void DFX(double X, CaseNumber /*KASUS*/, double& F) {
    // At the root 0 this is 0 as well, so a Newton step from there would divide by 0.
    F = store(Extended{X} * (3 * X - 4));
}

void D2FX(double X, CaseNumber /*KASUS*/, double& F) {
    F = 6 * X - 4;
}

Interval rootBounds(CaseNumber /*KASUS*/) {
    return {-1, 3};
}

namespace {

using ExactRoot = InScratchFolder;

double reportedRoot() {
    return lastNumber(readLines(summaryFile).back());
}

TEST_F(ExactRoot, AtAnEndOfTheIntervalIsFound) {
    for (const auto method : {BAGIDUA, REGFALSI}) {
        // The ends are copied for each call because the method overwrites both with the root. With
        // 0 and 2 both ends are roots, and the lower one is reported.
        for (auto [a, b, root] : {std::array{2., 3., 2.}, {1., 2., 2.}, {0., 2., 0.}}) {
            method(a, b, 1);
            EXPECT_EQ(std::tuple(a, b, reportedRoot()), std::tuple(root, root, root));
        }
    }
}

TEST_F(ExactRoot, AsAGuessIsARootThoughNoStepCanBeTaken) {
    // The plus sign turns the lambda into a function pointer, so that it can stand in one list
    // with the other two methods.
    const auto fixedPoint = +[](double& x, const CaseNumber& kasus) { TTETAP(x, kasus, 2); };
    for (const auto method : {N_RAPSON, N_RMODIF, fixedPoint}) {
        double x = 0;
        method(x, 1);
        EXPECT_EQ(reportedRoot(), 0);
    }
    for (const auto method : {SECANT, SECMODIF}) {
        for (auto [first, second] : {std::pair{0., 1e200}, {1e200, 0.}}) {
            method(first, second, 1);
            EXPECT_EQ(reportedRoot(), 0);
        }
    }
}

// The function touches 0 at x = 0 without changing sign, so it is the zero on the grid that
// reveals this root. Two neighbouring steps share that point, yet one interval may be listed for
// it.
TEST_F(ExactRoot, OnAGridPointIsListedOnce) {
    for (const auto& [a, b] : {std::pair{-1., 3.}, {0., 2.}}) {
        IntervalList list{};
        FailureFlag failed = 0;
        int count = 0;
        CARISELANG(a, b, 0.5, 1, failed, list, count);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(list.lower[0] * list.upper[0], 0);
        EXPECT_EQ(list.upper[1], 2);
    }
}

} // namespace
} // namespace quilmar
