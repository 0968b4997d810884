/*
 * Checks four direct solvers for linear systems: their step listings, summaries, solutions and
 * verdicts on systems without a unique solution. A system is written as rows whose last column is
 * the right side; the fixture loads it into A, B and n, a solver works on these in place, and the
 * test then looks at the arrays or reads the files back. Because the solvers overwrite their
 * input, the system is loaded again before each call. Tables of systems go through the solvers
 * side by side, so that differences in pivoting and wording show.
 */
#include "systems.h"

namespace quilmar {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

const struct Method {
    const char* name;
    std::function<void(Matrix&, Vector&, const std::int32_t&)> run;
    // The verdict on a system with many solutions, and below it the one for none. BALIKAN has the
    // same text for both, so its tests cannot tell the two apart.
    std::string many;
    std::string none;
} methods[] = {
    {"ELGAUSS", ELGAUSS, " Kasus solusi banyak", " Kasus tidak ada solusi"},
    {"ELGAUSSJOR", ELGAUSSJOR, " Kasus banyak solusi", " Tidak ada solusi.."},
    {"BALIKAN", BALIKAN, " Banyak solusi atau tidak ada solusi",
     " Banyak solusi atau tidak ada solusi"},
    {"LU", LU, " Kasus banyak solusi", " Tidak ada solusi.."},
};

const std::string singular = " Matriks singular!";

class DirectMethods : public WithSystem {
protected:
    // Works through the fixture's own A, B and n and leaves them changed, so a table that uses it
    // must be complete before the system under test is loaded. The data files are copied at the
    // first request.
    Rows dataFile(std::string_view name) {
        if (!std::filesystem::exists(name))
            copyDataFiles();
        read(name);
        return rows();
    }

    Rows hilbert(int order) {
        useHilbert(order);
        return rows();
    }
};

TEST_F(DirectMethods, GaussReports) {
    use({{1, 2, 5}, {3, 4, 6}});
    ELGAUSS(A, B, n);
    // 3 is larger than 1, so the rows are exchanged first. The multiplier 1/3 then gives 2 - 4/3 =
    // .66666667 and 5 - 2 = 3.
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Metode Eliminasi Gauss", dashLine(23),
                            " Matriks awal :", "     1.00000000     2.00000000     5.00000000",
                            "     3.00000000     4.00000000     6.00000000", "", "Lelaran ke- 1",
                            "     3.00000000     4.00000000     6.00000000",
                            "      .00000000      .66666667     3.00000000", ""));

    use({{1, 1, 2}, {-1, 1, 0}});
    ELGAUSS(A, B, n);
    EXPECT_EQ(rows(), (Rows{{1, 1, 2}, {0, 2, 2}})) << "equal magnitudes are not exchanged";
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t   :   Eliminasi Gauss", dashLine(42), "Kasus solusi unik",
                            "X 1=        1.000000000000000", "X 2=        1.000000000000000"));
}

TEST_F(DirectMethods, EliminationRoundsTheMultiplierButNotTheProduct) {
    use({{3, 0, 0}, {1, 1, 0}});
    ELGAUSS(A, B, n);
    // A is indexed by column first, so this is the eliminated entry of row 2. In 8 bytes 1/3 is
    // slightly low, and three times it is exactly 1 - 2^-54. Rounded to 8 bytes that product would
    // be 1 and leave 0; held in a wider format it leaves 2^-54.
    EXPECT_EQ(A[0][1], 0x1p-54) << "1 - 3 * (1/3 in 8 bytes)";
}

TEST_F(DirectMethods, GaussJordanReports) {
    use({{2, 1, 3}, {1, 1, 2}});
    ELGAUSSJOR(A, B, n);
    // Step 1 gives the rows 1, .5, 1.5 and 0, .5, .5. Step 2 also clears the entry above the
    // diagonal, which turns the right side into the solution.
    EXPECT_EQ(rows(), (Rows{{1, 0, 1}, {0, 1, 1}}));
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Metode Eliminasi Gauss-Jordan", dashLine(22),
                            " Matriks awal :", "     2.00000000     1.00000000     3.00000000",
                            "     1.00000000     1.00000000     2.00000000", "", "Lelaran ke- 1",
                            "     1.00000000      .50000000     1.50000000",
                            "      .00000000      .50000000      .50000000", "", "Lelaran ke- 2",
                            "     1.00000000      .00000000     1.00000000",
                            "      .00000000     1.00000000     1.00000000", ""));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t  :   Eliminasi Gauss-Jordan", dashLine(42),
                            " Kasus solusi unik", "X 1=        1.000000000000000",
                            "X 2=        1.000000000000000"));
}

TEST_F(DirectMethods, InverseReports) {
    const std::string caption = " Matriks A dan Matriks invers berturut-turut :";
    use({{1, 2, 3}, {2, 2, 4}});
    BALIKAN(A, B, n);
    // The pivot 2 came from the second row, yet B keeps its old order: the inverse carries the
    // exchange. The solution is (-3 + 4, 3 - 4 / 2) = (1, 1).
    EXPECT_EQ(rows(), (Rows{{1, 0, 3}, {0, 1, 4}}));
    EXPECT_THAT(readLines(listingFile),
                ElementsAre(" Metode Matriks Balikan", dashLine(22),
                            " Matriks awal :", "     1.00000000     2.00000000",
                            "     2.00000000     2.00000000", "", "Lelaran ke- 1", caption,
                            "     1.00000000     1.00000000", "      .00000000     1.00000000", "",
                            "      .00000000      .50000000", "     1.00000000     -.50000000", "",
                            "Lelaran ke- 2", caption, "     1.00000000      .00000000",
                            "      .00000000     1.00000000", "", "    -1.00000000     1.00000000",
                            "     1.00000000     -.50000000", ""));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t  :   Matriks Balikan", dashLine(42),
                            "X 1=        1.000000000000000", "X 2=        1.000000000000000"));
}

TEST_F(DirectMethods, DecompositionReports) {
    use({{1, 2, 5}, {3, 4, 6}});
    // Unlike ELGAUSS, this keeps the pivot 1 although 3 stands below it. The multiplier 3 gives 4
    // - 6 = -2 and 6 - 15 = -9, so x2 = 4.5 and x1 = 5 - 9 = -4.
    LU(A, B, n);
    EXPECT_THAT(
        readLines(listingFile),
        ElementsAre(" Metode Dekomposisi LU", dashLine(23),
                    " Matriks awal :", "     1.00000000     2.00000000     5.00000000",
                    "     3.00000000     4.00000000     6.00000000", "", "Lelaran ke- 1",
                    " Matriks L dan Matriks U berturut-turut :", "     1.00000000      .00000000",
                    "     3.00000000     1.00000000", "", "     1.00000000     2.00000000",
                    "      .00000000    -2.00000000", ""));
    EXPECT_THAT(readLines(summaryFile),
                ElementsAre(" Metode\t  :   Dekomposisi LU", dashLine(42), " Kasus solusi unik",
                            "X 1=       -4.000000000000000", "X 2=        4.500000000000000"));
}

TEST_F(DirectMethods, DecompositionExchangesRowsOnlyForASmallPivot) {
    // A pivot smaller than 1e-9F is exchanged for the first one below that will do, not for the
    // largest: the third case takes the 1 of row 2 and passes over the 5. Where none will do, the
    // order stays.
    const struct {
        const char* name;
        Rows system;
        Vector exchanged;
    } cases[] = {
        {"at the threshold", {{1e-9F, 1, 1}, {1, 1, 2}}, {1, 2}},
        {"below it", {{9e-10, 1, 1}, {1, 1, 2}}, {2, 1}},
        {"the first that will do", {{0, 1, 0, 1}, {1, 0, 0, 2}, {5, 0, 1, 3}}, {2, 1, 3}},
        {"none will do", {{2e-10, 1, 1}, {5e-10, 1, 2}}, {1, 2}},
    };
    for (const auto& c : cases) {
        // LU returns the row order in B, counted from 1. The whole vector is compared, so nothing
        // from a larger system may remain behind the current order.
        B = {};
        use(c.system);
        LU(A, B, n);
        EXPECT_EQ(B, c.exchanged) << c.name;
    }
}

TEST_F(DirectMethods, RegularSystemsAreSolved) {
    const double f1 = -1000 / (0.5 + 0.86 * 1.72);
    // The scaled cases rule out a fixed bound for zero. In the large one, 2e10 - 1/3 * 6e10 can
    // leave a rounding residue of about 1e-6 that is no pivot, while the 1e-11 of the small row is
    // a true one. Smallness has to be judged against the numbers that went into the entry.
    const struct {
        const char* name;
        Rows system;
        std::vector<double> x;
        double tolerance = 1e-12;
    } cases[] = {
        {"order 1", {{4, 2}}, {0.5}},
        {"case 1", dataFile("mat1.dat"), {23. / 9, 31. / 18, -19. / 18}},
        {"case 6",
         dataFile("mat6.dat"),
         {f1, -0.86 * f1, 1.72 * f1, 0, -0.5 * f1, -0.86 * 1.72 * f1}},
        {"an exchange in step 2", {{1, 1, 1, 6}, {2, 2, 5, 21}, {4, 6, 8, 40}}, {1, 2, 3}},
        {"a small row", {{1, 2, 3}, {0, 1e-11, 1e-11}}, {1, 1}},
        {"a small column under a zero", {{0, 1, 1}, {1e-20, 0, 2e-20}}, {2, 1}},
        {"all small, with a residue on the diagonal",
         {{3e-12, 1e-12, 1e-12, 5e-12},
          {1e-12, 1e-12 / 3, 1e-12, 7e-12 / 3},
          {1e-12, 2e-12, 1e-12, 4e-12}},
         {1, 1, 1}},
        {"all large, with a residue on the diagonal",
         {{3e10, 6e10, 1e10, 1e11}, {1e10, 2e10, 1e10, 4e10}, {1e10, 3e10, 1e10, 5e10}},
         {1, 1, 1}},
        {"the ends of the range", {{1e300, 0, 1e300}, {0, 1e-300, 2e-300}}, {1, 2}},
        // Its condition number of 5e11 leaves five digits.
        {"Hilbert 9",
         hilbert(9),
         {9, -720, 13860, -110880, 450450, -1009008, 1261260, -823680, 218790},
         50},
    };
    for (const auto& c : cases) {
        for (const Method& method : methods) {
            use(c.system);
            method.run(A, B, n);
            EXPECT_THAT(solution(), Pointwise(DoubleNear(c.tolerance), c.x))
                << method.name << ", " << c.name;
        }
    }
}

TEST_F(DirectMethods, AZeroRowGivesTheTrueVerdict) {
    const struct {
        const char* name;
        Rows system;
        // The wording differs between methods, so a case names the member to look up and not the
        // text.
        std::string Method::*verdict;
    } cases[] = {
        {"twice the row", {{1, 1, 2}, {2, 2, 4}}, &Method::many},
        {"twice the left side", {{1, 1, 2}, {2, 2, 5}}, &Method::none},
        {"no right side", {{1, 1, 0}, {2, 2, 0}}, &Method::many},
        {"a small contradiction", {{1, 1, 1e-12}, {2, 2, 3e-12}}, &Method::none},
        {"zero is not small", {{1, 1, 1}, {0, 0, 1e-20}}, &Method::none},
        {"a large residue on the right", {{3, 6, 3e12}, {1, 2, 1e12}}, &Method::many},
        {"case 2", dataFile("mat2.dat"), &Method::none},
        {"case 3", dataFile("mat3.dat"), &Method::many},
    };
    // In the second case the left side cancels and 5 - 2 * 2 = 1 remains, a contradiction. In the
    // case with 3e12 the right side may keep about 5e-5 from rounding, which must still count as
    // zero.
    for (const auto& c : cases) {
        for (const Method& method : methods) {
            use(c.system);
            method.run(A, B, n);
            EXPECT_THAT(outcome(), ElementsAre(method.*c.verdict)) << method.name << ", " << c.name;
        }
    }
}

TEST_F(DirectMethods, ASingularSystemStopsWhereItShows) {
    // The names are bound by position, so they must follow the order of the table of methods.
    const auto& [gauss, jordan, inverse, lu] = methods;
    const Rows zeroColumn{{0, 1, 1}, {0, 2, 2}};
    // The left sides are multiples of one another and the third right side contradicts. ELGAUSS
    // lists two steps before it finds no pivot; the others give their verdict with no step listed.
    const Rows contradiction{{1, 1, 1, 1}, {2, 2, 2, 2}, {1, 1, 1, 3}};
    // 2e9 - 1/3 * 6e9 can leave about 1e-7, which is above the 1e-9F that LU asks of a pivot and
    // yet must not be used as one.
    const Rows largeResidue{{3e9, 6e9, 1}, {1e9, 2e9, 1}};
    const struct {
        const char* name;
        const Method& method;
        Rows system;
        std::string verdict;
        int steps;
    } cases[] = {
        {"no pivot", gauss, zeroColumn, singular, 1},
        {"no pivot", jordan, zeroColumn, singular, 1},
        {"no pivot", inverse, zeroColumn, singular, 1},
        {"no pivot", lu, zeroColumn, singular, 1},
        {"zero rows", gauss, contradiction, singular, 2},
        {"zero rows", jordan, contradiction, jordan.none, 0},
        {"zero rows", inverse, contradiction, inverse.none, 0},
        {"zero rows", lu, contradiction, lu.none, 0},
        {"the contradiction is not in the zero row",
         jordan,
         {{1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}},
         jordan.none,
         0},
        {"order 1", gauss, {{0, 0}}, gauss.many, 0},
        {"order 1", jordan, {{0, 1}}, jordan.none, 0},
        {"order 1", lu, {{0, 1}}, singular, 0},
        {"a residue for a pivot", gauss, {{1, 2, 1, 1}, {3, 6, 2, 1}, {2, 4, 5, 1}}, singular, 2},
        {"a large residue", gauss, largeResidue, singular, 1},
        {"a large residue", lu, largeResidue, singular, 1},
        {"case 4, whose column 8 depends on 2 and 6", gauss, dataFile("mat4.dat"), singular, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method.name) + ", " + c.name);
        use(c.system);
        c.method.run(A, B, n);
        EXPECT_THAT(outcome(), ElementsAre(c.verdict));
        EXPECT_EQ(listedSteps(), c.steps);
    }
}

TEST_F(DirectMethods, AZeroDivisorInTheSubstitutionIsNoSolution) {
    // Regular, but the first row swamps the others and leaves them equal.
    use({{1, 1e30, 1e30, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}});
    // After step 1 both lower rows read -1e30, -1e30, 0, since the 1 is lost beside 1e30. Step 2
    // then leaves 0 as the last divisor.
    ELGAUSS(A, B, n);
    EXPECT_THAT(outcome(), ElementsAre(singular));
}

TEST_F(DirectMethods, AnOverflowIsFatalAndLeavesNoVerdict) {
    for (const Method& method : methods) {
        // The quotient 1e300 / 1e-300 = 1e600 is beyond a double, though the single pivot is not
        // zero.
        use({{1e-300, 1e300}});
        EXPECT_EQ(fatalText([&] { method.run(A, B, n); }), "floating-point error: overflow")
            << method.name;
        EXPECT_THAT(outcome(), ElementsAre()) << method.name;
    }
}

} // namespace
} // namespace quilmar
