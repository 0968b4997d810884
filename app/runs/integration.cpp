/*
 * Runs the integration topic from the click to the result pages. BintegClick shows the dialog only
 * if the choice leaves something to ask, complete supplies the fixed values, plot draws the
 * integrand and integrate picks the library's rule. Metode and Kasus steer nearly every step, so
 * the choice is read first. complete has to run before plot and integrate, which take bounds and
 * counts from the Problem.
 */
#include "dlginteg.h"
#include "result_pages.h"
#include "runs/input.h"
#include "utama.h"
#include "zarb/zarb.h"

#include <cmath>

namespace quilmar {

using namespace integrasi;

namespace {

struct Problem {
    // The bounds of integration. Only a polynomial keeps those the user typed; complete overwrites
    // them for the other cases.
    double a = 0;
    double b = 0;
    std::int32_t N = 0; ///< Subintervals; of x, for the double integral.
    std::int32_t M = 0; ///< Subintervals of y.
    std::int32_t degree = 0;
    CoefficientVector coefficients{};
};

struct Subdivision {
    PointArray points{};
    double step = 0;
};

/// Where several rules fail, the last one speaks.
Complaint checkCounts(const Problem& p) {
    Complaint complaint;
    if ((Metode < firstGauss && p.N <= 0) || (Kasus == doubleIntegral && p.M <= 0))
        complaint = "Jumlah upaselang tidak boleh <=0!";
    if (Kasus == doubleIntegral && std::max(p.N, p.M) > maxSubintervals)
        complaint = "Jumlah upaselang harus <=100!";
    if (Kasus != doubleIntegral && p.N > maxSubintervals)
        complaint = "Jumlah upaselang harus<=100";
    if (Metode == simpson13 && p.N % 2 != 0)
        complaint = "Jumlah upaselang harus genap!";
    // Lets 3, 9 and 15 pass, but not 6, which is even.
    if (Metode == simpson38 && (p.N % 3 != 0 || p.N % 2 == 0))
        complaint = "Jumlah upaselang harus ganjil dan kelipatan tiga!";
    // The remainder is the distance of log2(N) from the nearest whole number: 0 for 8, about
    // -0.415 for 6. Without the test for N > 0, a zero would reach the logarithm.
    if (Metode == romberg && p.N > 0 && std::abs(std::remainder(std::log2(p.N), 1.0)) > 1e-6)
        complaint = "Jumlah upaselang harus 2^k";
    if (Kasus == polynomial && !isValidDegree(p.degree))
        complaint = "Derajat harus >0 dan <=50";
    return complaint;
}

Complaint readProblem(const TFinteg& dialog, Problem& p) {
    constexpr const char* nonNumericInput = "Masukan mengandung karakter non-numerik ";
    if (!dialog.Edit1->readIfEnabled(p.N) || !dialog.Edit2->readIfEnabled(p.M) ||
        !dialog.Edit3->readIfEnabled(p.degree) || !dialog.Edit4->readIfEnabled(p.a) ||
        !dialog.Edit5->readIfEnabled(p.b))
        return nonNumericInput;
    // Has to precede the coefficients, which are read by the degree checked here.
    if (Complaint complaint = checkCounts(p); !complaint.isEmpty())
        return complaint;
    if (Kasus == polynomial && !dialog.SGkoef->read(p.degree, p.coefficients))
        return nonNumericInput;
    return {};
}

/// Fills in what the case, or the method, does not leave to the user.
void complete(Problem& p) {
    constexpr std::pair<double, double> intervals[]{{1.5, 2.5}, {1, 2}, {},
                                                    {0, 1},     {0, 1}, {0, 14}};
    if (Kasus != polynomial)
        std::tie(p.a, p.b) = intervals[Kasus - 1];
    // The Gauss-Legendre rules use no grid; for them the count is that of the plot.
    if (Kasus == current || Metode >= firstGauss)
        p.N = maxSubintervals;
    // Stands last to override the count set above for the Gauss rules. The problem states 15
    // hourly values, from hour 0 to 14, which makes 14 subintervals of one hour.
    if (Kasus == heatFlow)
        p.N = 14;
}

Subdivision subdivide(double a, double b, std::int32_t count) {
    Subdivision grid;
    BENTUKDATA(a, b, count, grid.step, grid.points);
    return grid;
}

void plot(Graph& graph, const Problem& p) {
    const Subdivision x = subdivide(p.a, p.b, p.N);
    PointArray y{};
    // A grid has one point more than it has subintervals.
    std::int32_t count = p.N + 1;
    FailureFlag GAGAL = 0;
    DATAAWALZARB(x.points, y, Kasus, count, GAGAL, p.coefficients, p.degree);
    graph.PlotXY(x.points, y, count, Qt::red);
}

/// Nothing if the library refuses the counts, as it does an odd one for y.
std::optional<double> integrate(const Problem& p) {
    // The rules are grouped by what they take: a ready grid, an interval with a count, or an
    // interval alone. Each array is indexed by the distance from its group's first method, so its
    // order must follow that of the method constants.
    constexpr std::array gridRules{TRAPESIUM, SIMPSON_1_3, SIMPSON_3_8};
    constexpr std::array intervalRules{T_TENGAH, ROMBERG};
    constexpr std::array gaussRules{GL2TITIK, GL3TITIK, GL4TITIK, GL5TITIK, GL6TITIK};

    FailureFlag GAGAL = 0;
    double HASIL = 0;
    // Tested before the method, because a double integral has a single rule of its own.
    if (Kasus == doubleIntegral) {
        const Subdivision x = subdivide(p.a, p.b, p.N);
        // The range of y is fixed; only its count comes from the user.
        const Subdivision y = subdivide(1, 2, p.M);
        ZARBANDA(x.points, y.points, x.step, y.step, p.N, p.M, GAGAL, HASIL);
    } else if (Metode < midpoint) {
        const Subdivision x = subdivide(p.a, p.b, p.N);
        gridRules[Metode - trapezoid](x.points, x.step, p.N, Kasus, GAGAL, HASIL, p.coefficients,
                                      p.degree);
    } else if (Metode < firstGauss) {
        intervalRules[Metode - midpoint](p.a, p.b, p.N, Kasus, GAGAL, HASIL, p.coefficients,
                                         p.degree);
    } else {
        gaussRules[Metode - firstGauss](p.a, p.b, Kasus, HASIL, p.coefficients, p.degree);
    }
    // The Gauss rules are not given the flag, so with them it stays 0 and there is a result.
    return GAGAL == 0 ? std::optional(HASIL) : std::nullopt;
}

QString answerText(double value) {
    return fixedText(value, 15).rightJustified(25);
}

/// The applied problems ask for more than the integral.
void addAppliedAnswer(Memo& page, double integral) {
    if (Kasus == current) {
        page.addLine(" T=1 detik");
        // The effective value is the root of the integral divided by T. With T = 1 the division
        // drops out.
        page.addLine("Irms= " + answerText(std::sqrt(integral)));
    }
    if (Kasus == heatFlow) {
        constexpr double efficiency = 0.45;
        constexpr long double area = 150000;
        // The long double area makes the whole product long double, narrowed only at the end. An
        // integral of 1 gives 0.45 * 150000 = 67500.
        page.addLine(" H = " + answerText(static_cast<double>(efficiency * area * integral)));
    }
}

} // namespace

void TForm1::BintegClick() {
    ReadIntegrasiChoice();
    Problem problem;
    // Cases from current on have fixed data. Below them, a Gauss rule needs no count, and so asks
    // only about a polynomial.
    const bool needsInput = (Metode < firstGauss || Kasus == polynomial) && Kasus < current;
    if (needsInput && !askUntilAccepted(*Finteg, [&] { return readProblem(*Finteg, problem); }))
        return;
    // askUntilAccepted does this at each OK, but a run without the dialog never gets there.
    RetitleResultTabs();
    complete(problem);

    Igrafik->ClearGraph();
    if (Kasus != doubleIntegral && Kasus != heatFlow)
        plot(*Igrafik, problem);
    if (const auto integral = integrate(problem)) {
        loadReports(summaryFile, listingFile);
        addAppliedAnswer(*Memo1, *integral);
    } else {
        // The summary says why. The listing, if there is one, is an earlier run's.
        LoadResultFile(*Memo1, summaryFile);
        Memo2->setBytes({});
    }
}

} // namespace quilmar
