#include "dlggorm.h"
#include "gorm/gorm.h"
#include "runs/input.h"
#include "utama.h"

namespace quilmar {

using namespace nirlanjar;

namespace {

struct Problem {
    double a = 0;
    double b = 0;
    double h = 0;
    bool isRangeNumeric = false; ///< Whether a, b and h all are.
    double t1 = 0;               ///< The first guess.
    double t2 = 0;               ///< The second guess.
    std::int32_t degree = 0;
    CoefficientVector coefficients{};
};

bool isPlotted() {
    return Kasus < polynomial;
}

/// The other methods have a, b and h greyed out, and use them only for the plot.
bool searchesRange() {
    return Metode <= regulaFalsi;
}

Complaint readProblem(const TFGorm& dialog, Problem& p) {
    const bool twoGuesses = Metode >= secant;
    p.isRangeNumeric =
        dialog.Edit1->read(p.a) && dialog.Edit2->read(p.b) && dialog.Edit3->read(p.h);
    if ((searchesRange() && !p.isRangeNumeric) || !dialog.Edit4->read(p.t1) ||
        (twoGuesses && !dialog.Edit5->read(p.t2)))
        return nonNumericExclaimed;
    if (twoGuesses && p.t1 == p.t2)
        return "Tebakan 1 <> Tebakan 2";
    dialog.EditDer->read(p.degree);
    if (Kasus == polynomial && !isValidDegree(p.degree))
        return degreeOutOfRange;
    if (searchesRange() && p.a > p.b)
        return reversedInterval;
    if (Kasus == polynomial && !dialog.SGkoef->read(p.degree, p.coefficients))
        return nonNumericExclaimed;
    if (searchesRange() && p.h <= 0)
        return stepNotPositive;
    return {};
}

void plot(Graph& graph, const Problem& p) {
    PointTable points{.N = pointCount(p.a, p.b, p.h)};
    FailureFlag GAGAL = 0;
    DATAAWALGORM(points.X, points.Y, Kasus, points.N, GAGAL, p.a, p.h, p.coefficients, p.degree);
    if (GAGAL != 0)
        throw Refusal("Jumlah titik<=101");
    graph.PlotXY(points.X, points.Y, points.N, Qt::red);
}

/// A range that the user cannot correct must not end the run, so the graph may stay empty.
void plotIfPossible(Graph& graph, const Problem& p) {
    if (!p.isRangeNumeric || p.a > p.b || p.h <= 0 || pointCount(p.a, p.b, p.h) > maxPoints)
        return;
    try {
        plot(graph, p);
    } catch (const FatalError&) {
        // The function cannot be computed somewhere in the range. Nothing has been drawn.
    }
}

/// The index of the entry picked in a list; that of the first when none is.
int pickedIn(const QComboBox& list) {
    return std::max(list.currentIndex(), 0);
}

void narrowInterval(const TFGorm& dialog, const Problem& p) {
    IntervalList SELANG{};
    const int JUMLAH = TFGorm::findIntervals(p.a, p.b, p.h, SELANG);
    // The list in the dialog may have been built from other values.
    const int k = dialog.pickedAmong(SELANG, JUMLAH);
    (Metode == bisection ? BAGIDUA : REGFALSI)(SELANG.lower[k], SELANG.upper[k], Kasus);
}

void iterateToFixedPoint(double guess, std::int32_t PROSEDUR) {
    if (Kasus == thirdFunction && PROSEDUR == 4)
        throw Refusal("Kesalahan internal!");
    TTETAP(guess, Kasus, PROSEDUR);
}

void solve(const TFGorm& dialog, Problem p) {
    if (searchesRange())
        narrowInterval(dialog, p);
    else if (Metode == fixedPoint)
        iterateToFixedPoint(p.t1, pickedIn(*dialog.CBprosedur) + 1);
    else if (Kasus == polynomial)
        POL(p.degree, p.coefficients, p.t1);
    else if (Metode < secant)
        (Metode == newton ? N_RAPSON : N_RMODIF)(p.t1, Kasus);
    else
        (Metode == secant ? SECANT : SECMODIF)(p.t1, p.t2, Kasus);
}

} // namespace

void TForm1::BNirlanjarClick() {
    ReadNirlanjarChoice();
    Problem problem;
    if (!askUntilAccepted(*FGorm, [&] { return readProblem(*FGorm, problem); }))
        return;

    Igrafik->ClearGraph();
    if (isPlotted())
        (searchesRange() ? plot : plotIfPossible)(*Igrafik, problem);
    solve(*FGorm, problem);
    loadReports(summaryFile, listingFile);
}

} // namespace quilmar
