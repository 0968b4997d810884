/*
 * Solves one equation with methods that need only the latest point: Euler, Heun and Runge-Kutta of
 * orders 3 and 4. The shared solve owns both reports and calls a Step function, which lists its
 * own working and returns the point reached; solve then adds that point to the summary and feeds
 * it to the next step. Both Runge-Kutta steps run through rungeKuttaStep and differ in their
 * tableau and term order. AWALRK3 repeats the third-order step without a summary, for callers that
 * need just a value.
 */
#include "molk/single_step.h"

#include "molk/lines.h"
#include "molk/molk.h"
#include "molk/tableau.h"
#include "report/arithmetic.h"

namespace quilmar {
namespace {

/// Takes and lists one step, and returns the point that it reaches.
using Step = Point(LAPORAN& listing, Equation equation, Point from, double h);

// Shows the base again on each pass, because every correction starts from the old ordinate and not
// from the previous estimate.
void listHeunPass(LAPORAN& listing, double base, double h, double startSlope, double endSlope,
                  double y) {
    TULISFORMAT(listing, KOLOMTEKS(" y = "), shortValue(base), BARISTERBUKA);
    endWithHeunFormula(listing, h, startSlope, endSlope, y);
}

void listStage(LAPORAN& listing, int stage, double h, double slope, double increment) {
    beginStageLine(listing, stage, h);
    TULISFORMAT(listing, shortValue(slope), KOLOMTEKS(" = "), resultValue(increment));
}

void listRungeKuttaStep(LAPORAN& listing, const Tableau& tableau, double base, const Increments& k,
                        Point to) {
    beginStepLine(listing, to.x, base);
    listIncrements(listing, tableau, k, shortValue);
    TULISFORMAT(listing, KOLOMTEKS(" = "), resultValue(to.y));
}

// The sums are formed in Extended and rounded once by store, so h is taken as Extended here.
Point alongSlope(Point from, double slope, Extended h) {
    return {store(h + from.x), store(h * slope + from.y)};
}

Point eulerStep(LAPORAN& listing, Equation equation, Point from, double h) {
    const double slope = equation.slope(from);
    const Point to = alongSlope(from, slope, h);
    beginStepLine(listing, to.x, from.y);
    endWithEulerFormula(listing, h, slope, to.y);
    return to;
}

Point heunStep(LAPORAN& listing, Equation equation, Point from, double h) {
    constexpr int maxPasses = 10;
    constexpr double tolerance = 1e-7F;

    const double startSlope = equation.slope(from);
    // This Euler step is the predictor. Its abscissa stays fixed, and the passes below correct
    // only to.y.
    Point to = alongSlope(from, startSlope, h);
    for (int pass = 0; pass < maxPasses; ++pass) {
        // Single precision on purpose: it decides how many passes are listed.
        const double estimate = store<float>(to.y);
        const double endSlope = equation.slope(to);
        // For case 2 from y = 1 with h = 0.1, the predictor is 0.95 and the end slope -0.475, so
        // the first pass gives 1 + 0.05 * (-0.5 - 0.475) = 0.95125.
        to.y = store(Extended{h} / 2 * (Extended{startSlope} + endSlope) + from.y);
        listHeunPass(listing, from.y, h, startSlope, endSlope, to.y);
        // The rounding of estimate counts in this difference. Near 1 it is below the tolerance,
        // but a settled 100.1 differs from its single-precision value by about 1.5e-6, so all ten
        // passes run.
        if (abs(Extended{to.y} - estimate) < tolerance)
            break;
    }
    listPoint(listing, to);
    return to;
}

Point rungeKuttaStep(const Tableau& tableau, const TermOrder& order, LAPORAN& listing,
                     Equation equation, Point from, double h) {
    TULISFORMAT(listing);
    // Starts out as zeros, so the increments of stages not yet reached are 0 whenever the tableau
    // is given k.
    Increments k{};
    for (int stage = 0; stage < tableau.stageCount; ++stage) {
        const double slope = equation.slope({tableau.stageAbscissa(stage, from.x, h),
                                             tableau.stageOrdinate(stage, from.y, k, order)});
        // The increment already contains h and is rounded before it is listed, so later stages and
        // the final sum use the same value that the listing is made from.
        k[stage] = store(Extended{h} * slope);
        listStage(listing, stage, h, slope, k[stage]);
    }
    const Point to{store(Extended{h} + from.x), tableau.nextOrdinate(from.y, k, order)};
    listRungeKuttaStep(listing, tableau, from.y, k, to);
    return to;
}

Point rk3Step(LAPORAN& listing, Equation equation, Point from, double h) {
    // Lists stage indices from 0, so k2 comes first here; rk4Step puts k2 and k3 in front.
    constexpr TermOrder heaviestFirst{1, 0, 2, 3};
    return rungeKuttaStep(thirdOrder, heaviestFirst, listing, equation, from, h);
}

Point rk4Step(LAPORAN& listing, Equation equation, Point from, double h) {
    constexpr TermOrder heaviestFirst{1, 2, 0, 3};
    return rungeKuttaStep(fourthOrder, heaviestFirst, listing, equation, from, h);
}

void solve(const Head& head, Step& step, Equation equation, Point point, int n, double h,
           double& result) {
    Reports reports(head, head);
    summarizeTableHead(reports.summary);
    // Set before the loop so that a count below 1 returns the starting value. The point is a copy,
    // and the caller's start stays as it was.
    result = store(point.y);
    listPoint(reports.listing, point);
    summarizePoint(reports.summary, point);
    for (int i = 0; i < n; ++i) {
        point = step(reports.listing, equation, point, h);
        result = point.y;
        summarizePoint(reports.summary, point);
    }
    reports.close();
}

} // namespace

void AWALRK3(double X0, double Y0, int NLANGKAH, double H, double& HASIL, CaseNumber KASUS) {
    LAPORAN listing;
    // Appends to the listing through its own connection, so a caller that has the same file open
    // must close it first, as startValues does.
    startReport(listing, listingFile, TAMBAH, rk3Head);
    Point point{X0, Y0};
    listPoint(listing, point);
    for (int i = 0; i < NLANGKAH; ++i)
        point = rk3Step(listing, {KASUS}, point, H);
    // Written once after the loop, and with no steps it is Y0.
    HASIL = point.y;
    TUTUPLAPORAN(listing);
}

void EULER(const double& X0, const double& Y0, const std::int32_t& NLANGKAH, const double& H,
           double& HASIL, const CaseNumber& KASUS) {
    solve(eulerHead, eulerStep, {KASUS}, {X0, Y0}, NLANGKAH, H, HASIL);
}

void HEUN(const double& X0, const double& Y0, const std::int32_t& NLANGKAH, const double& H,
          double& HASIL, const CaseNumber& KASUS) {
    solve({"Metode Heun (versi perluasan)", 29}, heunStep, {KASUS}, {X0, Y0}, NLANGKAH, H, HASIL);
}

void RK3(const double& X0, const double& Y0, const std::int32_t& NLANGKAH, const double& H,
         double& HASIL, const CaseNumber& KASUS) {
    solve(rk3Head, rk3Step, {KASUS}, {X0, Y0}, NLANGKAH, H, HASIL);
}

void RK4(const double& X0, const double& Y0, const std::int32_t& NLANGKAH, const double& H,
         double& HASIL, const CaseNumber& KASUS) {
    solve(rk4Head, rk4Step, {KASUS}, {X0, Y0}, NLANGKAH, H, HASIL);
}

} // namespace quilmar
