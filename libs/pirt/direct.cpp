/*
 * Solves a linear system by one of four direct methods, all run by the same driver. A DirectMethod
 * constant supplies the texts, the pivot choice, the step and the final solver; reduce applies the
 * steps and lists them, and solveDirectly writes the verdict or the solution to the summary. The
 * final solver may run only after reduce has returned no verdict. Elimination refers to the matrix
 * and right side it is given, so the steps overwrite them.
 */
#include "pirt/elimination.h"
#include "pirt/listing.h"
#include "pirt/system.h"

namespace quilmar {
namespace {

constexpr std::string_view singularText = "Matriks singular!";
constexpr std::string_view manyOrNoneText = "Banyak solusi atau tidak ada solusi";

// The defaults cover what several methods share, so each constant names only its differences, in
// the order of the fields. step, listMatrices and solve have no default: a constant that left one
// out would compile and hold a null pointer.
struct DirectMethod {
    Head listingHead;
    std::string_view methodLine;
    bool listsRightSide = true;
    /// A triangle takes n - 1 steps, the identity n.
    bool endsInTriangle;
    /// Whether a zero row stops the method at once, or is looked for after the last step.
    bool checksEveryStep = true;
    int (*pivotRow)(const Elimination& system, int k) = largestPivotRow;
    void (*step)(Elimination& system, int k, int p);
    void (*listMatrices)(LAPORAN& listing, const Elimination& system);
    std::optional<Vector> (*solve)(const Elimination& system);
    /// Leads to the solution. It is written from column 1, and not at all when empty.
    std::string_view uniqueLine = " Kasus solusi unik";
    std::string_view manyText = "Kasus banyak solusi";
    std::string_view noneText = "Tidak ada solusi..";
};

void listStepNumber(LAPORAN& listing, int k) {
    TULISFORMAT(listing, KOLOMTEKS("Lelaran ke-"), KOLOMBULAT(k + 1, 2));
}

void listSystem(LAPORAN& listing, const Elimination& system) {
    TULISMATRIKS(listing, system.A, system.B, system.n, true);
}

void listPair(LAPORAN& listing, std::string_view caption, const Matrix& first, const Matrix& second,
              int n) {
    TULISBEBAS(listing, caption);
    TULISMATRIKS(listing, first, {}, n, false);
    TULISMATRIKS(listing, second, {}, n, false);
}

void listMatrixAndInverse(LAPORAN& listing, const Elimination& system) {
    listPair(listing, "Matriks A dan Matriks invers berturut-turut :", system.A, system.companion,
             system.n);
}

void listFactors(LAPORAN& listing, const Elimination& system) {
    listPair(listing, "Matriks L dan Matriks U berturut-turut :", system.companion, system.A,
             system.n);
}

// Looks for a zero row only after the last step, so a column without a pivot ends the method
// first, with singularText.
constexpr DirectMethod gauss{
    .listingHead = {"Metode Eliminasi Gauss", 23},
    .methodLine = "Metode\t   :   Eliminasi Gauss",
    .endsInTriangle = true,
    .checksEveryStep = false,
    .step = gaussStep,
    .listMatrices = listSystem,
    .solve = substituteBack,
    .uniqueLine = "Kasus solusi unik",
    .manyText = "Kasus solusi banyak",
    .noneText = "Kasus tidak ada solusi",
};

// After n steps A has become the identity, and B, which went through the same operations, is the
// solution.
constexpr DirectMethod gaussJordan{
    .listingHead = {"Metode Eliminasi Gauss-Jordan", 22},
    .methodLine = "Metode\t  :   Eliminasi Gauss-Jordan",
    .endsInTriangle = false,
    .step = gaussJordanStep,
    .listMatrices = listSystem,
    .solve = readOffSolution,
};

// The steps work on A and the companion and leave the right side alone; it is needed unchanged for
// the final multiplication.
constexpr DirectMethod inverse{
    .listingHead = {"Metode Matriks Balikan", 22},
    .methodLine = "Metode\t  :   Matriks Balikan",
    .listsRightSide = false,
    .endsInTriangle = false,
    .step = inverseStep,
    .listMatrices = listMatrixAndInverse,
    .solve = multiplyByInverse,
    .uniqueLine = "",
    .manyText = manyOrNoneText,
    .noneText = manyOrNoneText,
};

// The steps swap rows of B along with those of A but eliminate nothing in it. That is left to the
// solver, which goes forward through L and then back through U.
constexpr DirectMethod decomposition{
    .listingHead = {"Metode Dekomposisi LU", 23},
    .methodLine = "Metode\t  :   Dekomposisi LU",
    .endsInTriangle = true,
    .pivotRow = decompositionPivotRow,
    .step = decompositionStep,
    .listMatrices = listFactors,
    .solve = substituteForwardAndBack,
};

/// Takes and lists the steps. Returns the verdict on a system that turns out to be singular.
std::optional<std::string_view> reduce(const DirectMethod& method, Elimination& system,
                                       LAPORAN& listing) {
    const auto showsZeroRow = [&] {
        return JENISSOLUSI(system.A, system.n, system.kind) != SolutionKind::Unique;
    };
    // Rests on the kind determined when the system was constructed, before any step changed A.
    const std::string_view zeroRowText =
        system.kind == SolutionKind::Many ? method.manyText : method.noneText;

    // The last column of a triangle has nothing below it to clear, but for the identity it must
    // still be divided by its pivot and cleared above.
    const int steps = method.endsInTriangle ? system.n - 1 : system.n;
    for (int k = 0; k < steps; ++k) {
        const int p = method.pivotRow(system, k);
        // Tested before the step, because the step divides by this element.
        const bool hasPivot = system.A[k][p] != 0;
        if (hasPivot)
            method.step(system, k, p);
        // Comes before the listing, so the step that reveals a zero row is not listed. A step
        // without a pivot, by contrast, is listed before its verdict.
        if (method.checksEveryStep && showsZeroRow())
            return zeroRowText;
        listStepNumber(listing, k);
        method.listMatrices(listing, system);
        if (!hasPivot)
            return singularText;
    }
    // The loop never tests the last diagonal element of a triangle. Rows (1, 2) and (2, 4) become
    // (2, 4) and (0, 0) in the only step, and the zero row is looked for here.
    if (!method.checksEveryStep && showsZeroRow())
        return zeroRowText;
    // Rounding can carry a singular system through every step.
    if (system.kind != SolutionKind::Unique)
        return singularText;
    return std::nullopt;
}

void summarizeSolution(LAPORAN& summary, const DirectMethod& method, const Vector& x, int n) {
    if (!method.uniqueLine.empty())
        TULISFORMAT(summary, KOLOMTEKS(method.uniqueLine));
    writeUnknowns(summary, x, n);
}

// An invalid order returns before the reports are opened, so nothing is written and A and B stay
// as they were.
void solveDirectly(const DirectMethod& method, Matrix& A, Vector& B, int n) {
    if (!isValidOrder(n))
        return;
    Reports reports = openReports(method.listingHead, method.methodLine);
    // The starting matrix has to be listed before reduce overwrites it.
    TULISBEBAS(reports.listing, "Matriks awal :");
    TULISMATRIKS(reports.listing, A, B, n, method.listsRightSide);

    Elimination system(A, B, n);
    if (const auto verdict = reduce(method, system, reports.listing))
        TULISBEBAS(reports.summary, *verdict);
    else if (const auto x = method.solve(system))
        summarizeSolution(reports.summary, method, *x, n);
    else
        TULISBEBAS(reports.summary, singularText);
    reports.close();
}

} // namespace

void ELGAUSS(Matrix& A, Vector& B, const std::int32_t& UKURAN) {
    solveDirectly(gauss, A, B, UKURAN);
}

void ELGAUSSJOR(Matrix& A, Vector& B, const std::int32_t& UKURAN) {
    solveDirectly(gaussJordan, A, B, UKURAN);
}

// B is const here, but Elimination needs a right side it can modify, so it gets a copy. A is still
// overwritten.
void BALIKAN(Matrix& A, const Vector& B, const std::int32_t& UKURAN) {
    Vector rightSide = B;
    solveDirectly(inverse, A, rightSide, UKURAN);
}

void LU(Matrix& A, Vector& B, const std::int32_t& UKURAN) {
    solveDirectly(decomposition, A, B, UKURAN);
}

} // namespace quilmar
