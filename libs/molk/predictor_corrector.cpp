/*
 * Solves one equation with three predictor-corrector methods that share a single driver. solve
 * gets four starting values from Runge-Kutta runs, then lets step predict a value, take the slope
 * there and correct it once. A Window of the last four ordinates carries the state between steps,
 * and the slopes are computed afresh from it each time. The abscissa is not in the window: solve
 * hands over the newest one, and step counts back from it in widths of h.
 */
#include "molk/lines.h"
#include "molk/molk.h"
#include "molk/single_step.h"
#include "report/arithmetic.h"

namespace quilmar {
namespace {

constexpr int windowSize = 4;

/// The ordinates or the slopes at the last four points, the oldest first.
using Window = std::array<Extended, windowSize>;

struct PredictorCorrector {
    Head head;
    /// How many of the newest slopes the formulas read.
    int slopeCount;
    Extended (*predict)(const Window& y, const Window& f, Extended h);
    /// `fp` is the slope at the predicted point.
    Extended (*correct)(const Window& y, const Window& f, Extended fp, Extended h);
    bool emptyLineBeforeStep = false;
};

// The weights add up to 24, which h / 24 cancels: a constant slope of 1 raises y[3] by h.
Extended adamsBashforth(const Window& y, const Window& f, Extended h) {
    return (-9 * f[0] + 37 * f[1] - 59 * f[2] + 55 * f[3]) * (h / 24) + y[3];
}

Extended adamsMoulton(const Window& y, const Window& f, Extended fp, Extended h) {
    return (f[1] - 5 * f[2] + 19 * f[3] + 9 * fp) * (h / 24) + y[3];
}

// Starts from the oldest ordinate, three steps behind the newest, and so spans 4h. With all slopes
// 1 the bracket is 3, and 3 * 4h / 3 = 4h.
Extended milne(const Window& y, const Window& f, Extended h) {
    return (2 * f[1] + 2 * f[3] - f[2]) * (h * 4 / 3) + y[0];
}

// Spans 2h from y[2], the point before the newest: with all slopes 1 the bracket is 6, and 6 * h /
// 3 = 2h.
Extended simpson(const Window& y, const Window& f, Extended fp, Extended h) {
    return (4 * f[3] + f[2] + fp) * (h / 3) + y[2];
}

// Blends two earlier ordinates instead of starting from one. For y = x the slopes add 6h and the
// ordinates 8x + 2h, so an eighth of the sum is x + h.
Extended hamming(const Window& y, const Window& f, Extended fp, Extended h) {
    return ((-f[2] + 2 * f[3] + fp) * h * 3 - y[1] + 9 * y[3]) / 8;
}

constexpr PredictorCorrector adamsMethod{
    .head = {"Metode Adams Bashfort Moulton", 29},
    .slopeCount = 4,
    .predict = adamsBashforth,
    .correct = adamsMoulton,
    .emptyLineBeforeStep = true,
};

constexpr PredictorCorrector milneSimpsonMethod{
    .head = {"Metode PC Milne Simpson", 23},
    .slopeCount = 3,
    .predict = milne,
    .correct = simpson,
};

constexpr PredictorCorrector hammingMethod{
    .head = {"Metode PC Hamming", 17},
    .slopeCount = 3,
    .predict = milne,
    .correct = hamming,
};

void listStartValue(LAPORAN& listing, Point point) {
    TULISFORMAT(listing, KOLOMTEKS(" y["), shortValue(point.x), KOLOMTEKS("]="),
                resultValue(point.y));
}

void listAbscissa(LAPORAN& listing, double x) {
    TULISFORMAT(listing, KOLOMTEKS(" x = "), shortValue(x), KOLOMTEKS(" :"));
}

void listEstimate(LAPORAN& listing, std::string_view label, double y) {
    TULISFORMAT(listing, KOLOMTEKS(label), KOLOMDESIMAL(y, 25, 10));
}

/// Fills the first window. Each value has a run of its own from `start`, listed in full.
Window startValues(LAPORAN& listing, Equation equation, Point start, double h) {
    std::array<double, windowSize> y{start.y};
    // The runs extend the file through their own connection.
    TUTUPLAPORAN(listing);
    // Each run starts over at the first point and takes k steps, so the listing shows 1 + 2 + 3 =
    // 6 steps for three values.
    for (int k = 1; k < windowSize; ++k)
        AWALRK3(start.x, start.y, k, h, y[k], equation.KASUS);
    BUKALAPORAN(listing, listingFile, TAMBAH);
    return {y[0], y[1], y[2], y[3]};
}

/// Takes and lists the step from x, the newest abscissa of the window.
Point step(const PredictorCorrector& method, LAPORAN& listing, Equation equation, double x,
           const Window& y, Extended h) {
    if (method.emptyLineBeforeStep)
        TULISFORMAT(listing);
    Window f{0, 0, 0, 0};
    // With slopeCount 3 the loop starts at k = 1 and f[0] stays 0, which is harmless only because
    // milne, simpson and hamming never read it. The newest point, k = 3, lies at x itself.
    for (int k = windowSize - method.slopeCount; k < windowSize; ++k)
        f[k] = equation.slope({store(x - h * (windowSize - 1 - k)), store(y[k])});

    Point to{store(h + x), 0};
    listAbscissa(listing, to.x);
    to.y = store(method.predict(y, f, h));
    listEstimate(listing, " Predictor : y = ", to.y);
    // The slope is taken while to.y still holds the predicted value; the assignment replaces it
    // only afterwards.
    to.y = store(method.correct(y, f, equation.slope(to), h));
    listEstimate(listing, " Corrector : y = ", to.y);
    return to;
}

/// `oldest` holds the value at x0 on entry, and follows the oldest element of the window.
void solve(const PredictorCorrector& method, Equation equation, double x0, double& oldest, int n,
           double h, double& result) {
    Reports reports(method.head, method.head);
    summarizeTableHead(reports.summary);
    // Set before the starting runs, so that a count below 4 leaves the initial value here although
    // four points are reported.
    result = store(oldest);

    Point point{x0, oldest};
    Window y = startValues(reports.listing, equation, point, h);
    for (int k = 0; k < windowSize; ++k) {
        // The loop ends with point at x0 + 3h, the newest abscissa, from which the first call of
        // step goes on.
        point = {store(Extended{h} * k + x0), store(y[k])};
        listStartValue(reports.listing, point);
        summarizePoint(reports.summary, point);
    }

    // The starting values already cover steps 1 to 3, so n = 4 takes one step here.
    for (int i = windowSize - 1; i < n; ++i) {
        point = step(method, reports.listing, equation, point.x, y, h);
        y = {y[1], y[2], y[3], point.y};
        // The window has already moved on: after step 4 its oldest element is the value of step 1,
        // and that is what the caller's variable receives.
        oldest = store(y[0]);
        result = point.y;
        summarizePoint(reports.summary, point);
    }
    reports.close();
}

} // namespace

void PCAM(const double& X0, double& Y0, const std::int32_t& NLANGKAH, const double& H,
          double& HASIL, const CaseNumber& KASUS) {
    solve(adamsMethod, {KASUS}, X0, Y0, NLANGKAH, H, HASIL);
}

void PCMS(const double& X0, double& Y0, const std::int32_t& NLANGKAH, const double& H,
          double& HASIL, const CaseNumber& KASUS) {
    solve(milneSimpsonMethod, {KASUS}, X0, Y0, NLANGKAH, H, HASIL);
}

void PCHAM(const double& X0, double& Y0, const std::int32_t& NLANGKAH, const double& H,
           double& HASIL, const CaseNumber& KASUS) {
    solve(hammingMethod, {KASUS}, X0, Y0, NLANGKAH, H, HASIL);
}

} // namespace quilmar
