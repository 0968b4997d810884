/*
 * Carries one interpolation from the click to the reports. The choice is read first, because later
 * steps select by Kasus and Metode, and the dialog then fills a Problem until it is accepted. The
 * points come from a tabulated function, which is also drawn, or from a fixed table. A Refusal on
 * the way leaves before the reports are loaded.
 */
#include "dlgpol.h"
#include "duvex/duvex.h"
#include "runs/input.h"
#include "utama.h"

namespace quilmar {

using namespace interpolasi;

namespace {

struct Problem {
    double a = 0;
    double b = 0;
    double h = 0;
    double xi = 0; ///< Where the value is wanted.
    std::int32_t degree = 0;
};

constexpr PointTable builtInTables[]{
    {.X = {0.125, 0.25, 0.375, 0.5, 0.625, 0.75},
     .Y = {0.79168, 0.77334, 0.74371, 0.70413, 0.65632, 0.60228},
     .N = 6},
    {.X = {0, 5, 10, 15, 20, 25, 30},
     .Y = {0, 1.96591, 2.65156, 3.05573, 3.34293, 3.56585, 3.74805},
     .N = 7},
    {.X = {0, 0.5, 1, 1.5, 2, 3, 3.5, 4},
     .Y = {1.9, 2.39, 2.71, 2.98, 3.2, 3.2, 2.98, 2.74},
     .N = 8},
};

/// Every rule is checked, a non-numeric field counting as 0, and the last that fails speaks.
Complaint readProblem(const TFPol& dialog, Problem& p) {
    Complaint complaint;
    // The braced list makes all five reads before the loop starts, so one bad field does not keep
    // the later ones from being read.
    for (const bool numeric :
         {dialog.Edit1->read(p.a), dialog.Edit2->read(p.b), dialog.Edit3->read(p.h),
          dialog.Edit4->read(p.xi), dialog.Edit5->read(p.degree)}) {
        if (!numeric)
            complaint = nonNumeric;
    }
    if (p.xi < p.a || p.xi > p.b)
        complaint = "Nilai yang akan diinterpolasi diluar selang";
    if (p.b <= p.a)
        complaint = "Selang akhir harus lebih besar dari selang awal";
    if (p.degree <= 0)
        complaint = "Derajat polinom tidak boleh <=0!";
    if (p.h <= 0)
        complaint = stepNotPositive;
    return complaint;
}

PointTable tabulateAndPlot(Graph& graph, const Problem& p) {
    // Kept apart from points.N, so that the message below rests on the count that was asked for.
    const std::int32_t wanted = pointCount(p.a, p.b, p.h);
    PointTable points{.N = wanted};
    FailureFlag GAGAL = 0;
    DATAAWAL(points.X, points.Y, Kasus, points.N, GAGAL, p.a, p.h);
    if (GAGAL != 0)
        throw Refusal(wanted > maxPoints ? tooManyPoints
                                         : "Ada nilai f(x) tidak terdefinisi dalam selang");
    graph.PlotXY(points.X, points.Y, points.N, Qt::red);
    return points;
}

void interpolate(const Problem& p, PointTable points) {
    constexpr std::array methods{LAGRANGE, NEWTON, NG_MAJU, NG_MUNDUR};
    // Degree n needs n + 1 points: the first built-in table has 6, so 5 is accepted and 6 refused.
    if (p.degree > points.N - 1)
        throw Refusal("Derajat harus <=" + QString::number(points.N - 1));
    DATAPROSES(p.xi, p.degree, points.N, points.X, points.Y);
    double HASIL = 0;
    TermList C{};
    methods[Metode - 1](p.xi, p.degree, points.X, points.Y, HASIL, C);
}

} // namespace

void TForm1::BpolClick() {
    ReadInterpolasiChoice();
    Problem problem;
    if (!askUntilAccepted(*FPol, [&] { return readProblem(*FPol, problem); }))
        return;
    // Set after the dialog is accepted, so it replaces whatever value was typed there.
    if (Kasus == appliedProblem)
        problem.xi = 2.5;

    Igrafik->ClearGraph();
    // Cases 3 to 5 take tables 0 to 2 and draw nothing, so the graph just cleared stays empty for
    // them.
    interpolate(problem, Kasus < firstTable ? tabulateAndPlot(*Igrafik, problem)
                                            : builtInTables[Kasus - firstTable]);
    loadReports(summaryFile, listingFile);
}

} // namespace quilmar
