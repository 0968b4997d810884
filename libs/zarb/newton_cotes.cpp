/*
 * Integrates over evenly spaced subintervals with the trapezoidal, Simpson 1/3, Simpson 3/8 and
 * midpoint rules, and reports the points, the formula and the result. The first three are GridRule
 * constants that integrateOnGrid runs on the caller's points, while T_TENGAH makes its own
 * midpoints. Both do their work inside withReports, which checks the count, opens the reports and
 * closes them, after an early return too. An undefined value must end the work at once, because
 * the next evaluation can clear the failure flag.
 */
#include "report/arithmetic.h"
#include "report/report.h"
#include "zarb/integrand.h"
#include "zarb/zarb.h"

namespace quilmar {
namespace {

constexpr int dashCount = 42;

/// How a rule's reports begin and end.
struct Frame {
    Head listingHead;
    std::string_view methodLine;
    Reports::Order closingOrder = Reports::Order::SummaryFirst;
};

/// A rule on the points of a grid:
/// (f0 + fn + the weighted inner values) * h * multiplier / divisor.
struct GridRule {
    Frame frame;
    // Called for the inner points 1 to n - 1 only; f0 and fn always count once.
    int (*weight)(int r);
    int multiplier = 1;
    int divisor;
    void (*listTableHead)(LAPORAN& listing, double h);
    /// The formula is `opening` h `factor` f0 +w*f1 ... `beforeLast` fn.
    std::string_view opening;
    std::string_view factor;
    std::string_view beforeLast = "+";
    /// Ends the formula and leads to the result in short; a formula without it just stops.
    std::string_view closing = {};
    std::string_view resultLabel;
    bool emptyLineBeforeFormula = false;
};

NumberField formulaValue(double value) {
    return KOLOMDESIMAL(value, 6, 3);
}

void listStepWidth(LAPORAN& listing, double h) {
    TULISFORMAT(listing);
    TULISFORMAT(listing, KOLOMTEKS(" Lebar pias = "), KOLOMDESIMAL(h, 10, 5));
}

void listColumnTitles(LAPORAN& listing, int dashIndent) {
    // A width one above the number of dashes puts one blank before them; an indent of 0 starts
    // them at the margin.
    const TextField dashLine = KOLOMTEKS(dashes(dashCount), dashIndent + dashCount);
    TULISFORMAT(listing, dashLine);
    // The widths 4, 10 and 20 match those in listPoint, which keeps the titles over their columns.
    TULISFORMAT(listing, KOLOMTEKS("r", 4), KOLOMTEKS("Xr", 10), KOLOMTEKS("f(Xr)", 20));
    TULISFORMAT(listing, dashLine);
}

void listCompactTableHead(LAPORAN& listing, double h) {
    listStepWidth(listing, h);
    listColumnTitles(listing, 0);
}

void listSpacedTableHead(LAPORAN& listing, double h) {
    listStepWidth(listing, h);
    TULISFORMAT(listing);
    listColumnTitles(listing, 1);
}

void listPoint(LAPORAN& listing, int r, double x, double f) {
    TULISFORMAT(listing, KOLOMBULAT(r, 4), KOLOMDESIMAL(x, 10, 5), KOLOMDESIMAL(f, 20, 15));
}

// For x^2 from 0 to 1 with n = 2, the values 0, 0.25 and 1 give (0 + 1 + 2 * 0.25) * 0.5 * 1 / 2 =
// 0.375. There is no closing text, so the printed formula stops after the last value.
constexpr GridRule trapezoid{
    .frame = {{"Metode Trapesium ", 0}, "Metode\t   :   Trapesium "},
    .weight = [](int) { return 2; },
    .divisor = 2,
    .listTableHead = listCompactTableHead,
    .opening = " Hampiran integral = ",
    .factor = "/2(",
    .beforeLast = " +",
    .resultLabel = "                   = ",
    .emptyLineBeforeFormula = true,
};

// The rule needs an even count, which is up to the caller; n = 4 gives the inner weights 4, 2, 4.
// Its reports close listing first, unlike those of the other rules here.
constexpr GridRule simpsonOneThird{
    .frame = {{"Hasil metode 1/3 Simpson", dashCount},
              "Metode\t   :   1/3 Simpson",
              Reports::Order::ListingFirst},
    .weight = [](int r) { return r % 2 == 1 ? 4 : 2; },
    .divisor = 3,
    .listTableHead = listSpacedTableHead,
    .opening = "Hampiran integral = ",
    .factor = "/3*(",
    .closing = ")=",
    .resultLabel = "Hampiran integral = ",
};

// The rule needs a count divisible by 3, which is up to the caller; n = 6 gives the inner weights
// 3, 3, 2, 3, 3. For f = 1, n = 3 and h = 1 the result is (2 + 3 + 3) * 3 / 8 = 3.
constexpr GridRule simpsonThreeEighths{
    .frame = {{"Hasil metode 3/8 Simpson", dashCount}, "Metode\t   :   3/8 Simpson"},
    .weight = [](int r) { return r % 3 == 0 ? 2 : 3; },
    .multiplier = 3,
    .divisor = 8,
    .listTableHead = listSpacedTableHead,
    .opening = " Hampiran integral = ",
    .factor = "*3/8*(",
    .closing = ") = ",
    .resultLabel = " Hampiran integral = ",
};

void summarizeGridRule(LAPORAN& summary, const GridRule& rule, double h, const PointArray& f, int n,
                       double integral) {
    TULISFORMAT(summary, KOLOMTEKS(rule.opening), formulaValue(h), KOLOMTEKS(rule.factor),
                formulaValue(f[0]), BARISTERBUKA);
    for (int r = 1; r < n; ++r)
        TULISFORMAT(summary, KOLOMTEKS("+"), KOLOMBULAT(rule.weight(r), 1), KOLOMTEKS("*"),
                    formulaValue(f[r]), BARISTERBUKA);
    TULISFORMAT(summary, KOLOMTEKS(rule.beforeLast), formulaValue(f[n]), BARISTERBUKA);
    // With a closing text the formula line ends in the result to 8 decimals; the line after it
    // shows the result to 15 for every rule.
    if (!rule.closing.empty())
        TULISFORMAT(summary, KOLOMTEKS(rule.closing), KOLOMDESIMAL(integral, 15, 8), BARISTERBUKA);
    TULISFORMAT(summary);
    TULISFORMAT(summary, KOLOMTEKS(rule.resultLabel), KOLOMDESIMAL(integral, 25, 15));
}

void summarizeMidpointRule(LAPORAN& summary, double h, const PointArray& f, int n,
                           double integral) {
    TULISFORMAT(summary, KOLOMTEKS("Hampiran integral = "), formulaValue(h), BARISTERBUKA);
    // The first term opens the bracket, so n must be at least 1, which withReports has checked.
    for (int r = 0; r < n; ++r)
        TULISFORMAT(summary, KOLOMTEKS(r == 0 ? "*(" : "+"), formulaValue(f[r]), BARISTERBUKA);
    TULISFORMAT(summary, KOLOMTEKS(") = "), KOLOMDESIMAL(integral, 15, 8));
    TULISFORMAT(summary, KOLOMTEKS(" Hampiran integral = "), KOLOMDESIMAL(integral, 25, 20));
}

/// What the four rules share: a count that fits the table, and both reports open around the work.
template <typename Work>
void withReports(const Frame& frame, int n, FailureFlag& GAGAL, Work work) {
    // Checked before the reports are opened, so a refused count leaves the old files and the
    // result alone.
    if (n < 1 || n > maxSubintervals) {
        GAGAL = 1;
        return;
    }
    Reports reports(frame.listingHead, {frame.methodLine, dashCount});
    // The work returns early at an undefined value; the reports are then closed below with what
    // they hold so far.
    work(reports);
    reports.close(frame.closingOrder);
}

void integrateOnGrid(const GridRule& rule, const PointArray& x, double h, int n,
                     const Integrand& integrand, double& integral) {
    withReports(rule.frame, n, integrand.GAGAL, [&](Reports& reports) {
        if (rule.emptyLineBeforeFormula)
            TULISFORMAT(reports.summary);

        // The zeros stand in wherever the integrand leaves a value alone without failing.
        PointArray f{};
        // Both ends come before the table head, so an undefined end leaves the listing with its
        // title only and the result unchanged. The second end is not evaluated after a failure of
        // the first, which keeps GAGAL set.
        if (!integrand.evaluate(x[0], f[0]) || !integrand.evaluate(x[n], f[n]))
            return;
        // Holds the sum of the ends for now. If an inner point is undefined, this is what the
        // caller finds in the result, with GAGAL set.
        integral = store(Extended{f[0]} + f[n]);
        rule.listTableHead(reports.listing, h);
        listPoint(reports.listing, 0, x[0], f[0]);

        double sum = 0;
        for (int r = 1; r < n; ++r) {
            if (!integrand.evaluate(x[r], f[r]))
                return;
            listPoint(reports.listing, r, x[r], f[r]);
            sum = store(rule.weight(r) * Extended{f[r]} + sum);
        }
        listPoint(reports.listing, n, x[n], f[n]);

        // Multiplier and divisor are integers, and 3 / 8 between them would be 0; going from left
        // to right keeps the whole product in Extended.
        integral = store((Extended{integral} + sum) * h * rule.multiplier / rule.divisor);
        summarizeGridRule(reports.summary, rule, h, f, n, integral);
    });
}

} // namespace

// X must hold NPIAS + 1 points at distance H, as BENTUKDATA makes them; H is used as given and not
// compared with the points.
void TRAPESIUM(const PointArray& X, const double& H, const std::int32_t& NPIAS,
               const CaseNumber& KASUS, FailureFlag& GAGAL, double& HASIL,
               const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    integrateOnGrid(trapezoid, X, H, NPIAS, {KASUS, KOEF, DERAJAT, GAGAL}, HASIL);
}

void SIMPSON_1_3(const PointArray& X, const double& H, const std::int32_t& NPIAS,
                 const CaseNumber& KASUS, FailureFlag& GAGAL, double& HASIL,
                 const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    integrateOnGrid(simpsonOneThird, X, H, NPIAS, {KASUS, KOEF, DERAJAT, GAGAL}, HASIL);
}

void SIMPSON_3_8(const PointArray& X, const double& H, const std::int32_t& NPIAS,
                 const CaseNumber& KASUS, FailureFlag& GAGAL, double& HASIL,
                 const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    integrateOnGrid(simpsonThreeEighths, X, H, NPIAS, {KASUS, KOEF, DERAJAT, GAGAL}, HASIL);
}

void T_TENGAH(const double& AWAL, const double& AKHIR, const std::int32_t& NPIAS,
              const CaseNumber& KASUS, FailureFlag& GAGAL, double& HASIL,
              const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    constexpr Frame frame{{"Hasil Metode Titik Tengah", dashCount}, "Metode\t   :   Titik Tengah"};
    const Integrand integrand{KASUS, KOEF, DERAJAT, GAGAL};
    // Kept in Extended for the first midpoint; the later ones are reached by adding the stored h.
    const Extended width = (Extended{AKHIR} - AWAL) / NPIAS;

    withReports(frame, NPIAS, GAGAL, [&](Reports& reports) {
        const double h = store(width);
        PointArray f{};
        double midpoint = 0;
        double sum = 0;
        for (int r = 0; r < NPIAS; ++r) {
            // From 0 to 1 with four subintervals h is 0.25, and the midpoints are 0.125, 0.375,
            // 0.625 and 0.875.
            midpoint = store(r == 0 ? AWAL + width / 2 : Extended{h} + midpoint);
            if (!integrand.evaluate(midpoint, f[r]))
                return;
            // The table head waits for the first value, so an undefined first midpoint leaves the
            // listing with its title only.
            if (r == 0)
                listSpacedTableHead(reports.listing, h);
            listPoint(reports.listing, r, midpoint, f[r]);
            sum = store(Extended{f[r]} + sum);
        }
        // HASIL is set only here, so an undefined midpoint leaves it as it was.
        HASIL = store(Extended{sum} * h);
        summarizeMidpointRule(reports.summary, h, f, NPIAS, HASIL);
    });
}

} // namespace quilmar
