/*
 * Runs the differentiation topic from the click to the report pages. BfenkClick reads the choice,
 * has the dialog fill a Problem, tabulates the function, plots the points and differentiates at x.
 * The shared Metode and Kasus steer these steps, so the choice must be read first. A refusal
 * thrown by tabulate ends the run before the pages are reloaded.
 */
#include "dlgfenk.h"
#include "fenk/fenk.h"
#include "runs/input.h"
#include "utama.h"

namespace quilmar {

using namespace turunan;

namespace {

struct Problem {
    double x = 0; ///< Where the derivatives are wanted.
    double a = 0;
    double b = 0;
    double h = 0;
    std::int32_t degree = 0;
    CoefficientVector coefficients{};
};

Complaint readProblem(const TFfenk& dialog, Problem& p) {
    if (!dialog.Edit1->read(p.x) || !dialog.Edit2->read(p.a) || !dialog.Edit3->read(p.b) ||
        !dialog.edit4->read(p.h) || !dialog.Edit5->readIfEnabled(p.degree))
        return nonNumericExclaimed;
    if (Kasus == polynomial && !isValidDegree(p.degree))
        return degreeOutOfRange;
    if (p.a > p.b)
        return reversedInterval;
    if (p.x < p.a || p.x > p.b)
        return "Nilai x harus berada di dalam selang!";
    if (p.b - p.a < p.h * (1 - wholeStepTolerance))
        return "Panjang selang terlalu besar!";
    // Read only now, because the degree, checked above, tells how many coefficients to expect.
    if (Kasus == polynomial && !dialog.SGkoef->read(p.degree, p.coefficients))
        return nonNumericExclaimed;
    if (p.h <= 0)
        return stepNotPositive;
    return {};
}

PointTable tabulate(const Problem& p) {
    PointTable points;
    FailureFlag GAGAL = 0;
    DATAAWAL1(p.a, p.b, points.X, points.Y, p.h, Kasus, points.N, p.coefficients, p.degree, GAGAL);
    if (GAGAL != 0) {
        // N does not tell: it is 101 for a table that just fits and for one that does not.
        const bool tooLong = p.b - p.a >= p.h * (maxPoints - wholeStepTolerance);
        // With h = 0.1 and a = 0, b = 10 needs 101 points, so a failure is put down to an
        // undefined x; b = 10.1 needs 102 and is too long.
        throw Refusal(tooLong ? tooManyPoints : "Ada x tidak terdefinisi pada selang!");
    }
    return points;
}

void differentiate(const Problem& p, const PointTable& points) {
    constexpr std::array methods{BDMAJU, BDMUNDUR, BDPUSAT};
    DerivativeList D{};
    std::int32_t JUMLAH = 0;
    FailureFlag GAGAL = 0;
    // Metode counts from 1, and the array must keep the order of the choices.
    methods[Metode - 1](points.X, points.Y, p.x, p.h, points.N, D, JUMLAH, GAGAL);

    // These only inform: the table is still listed, and shows which points there are.
    if (GAGAL != 0)
        showErrorBox("Titik tidak pada tabel data!");
    else if (JUMLAH == 0)
        showErrorBox("Turunan tidak dapat dicari!");
    DATAHASIL1(points.X, points.Y, points.N, D, JUMLAH);
}

} // namespace

void TForm1::BfenkClick() {
    ReadTurunanChoice();
    Problem problem;
    if (!askUntilAccepted(*Ffenk, [&] { return readProblem(*Ffenk, problem); }))
        return;

    // Cleared before tabulating, so that a refusal does not leave the previous curve standing.
    Igrafik->ClearGraph();
    const PointTable points = tabulate(problem);
    if (Kasus != table)
        Igrafik->PlotXY(points.X, points.Y, points.N, Qt::red);
    differentiate(problem, points);
    loadReports(listingFile, summaryFile);
}

} // namespace quilmar
