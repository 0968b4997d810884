/*
 * Evaluates the polynomial as a sum of ordinates times basis values, without a difference table.
 * One pass over the window computes each basis value, writes its formula to the summary and its
 * number to the listing, and adds its product to the result. The closing lines of the summary
 * follow that pass because they need all basis values and the finished sum.
 */
#include "duvex/duvex.h"
#include "duvex/listing.h"
#include "duvex/window.h"
#include "report/arithmetic.h"

namespace quilmar {
namespace {

// Multiplies (xp - xj) / (xi - xj) over the other points; point i itself is skipped because its
// divisor would be zero. With abscissas 1, 2, 4 and xp = 3, i = 1 gives 2/1 * -1/-2 = 1.
double basisValue(const Window& window, int i, Extended xp) {
    double value = 1;
    for (int j = 0; j <= window.degree; ++j) {
        if (j != i)
            value = store(value * (xp - window.x[j]) / (Extended{window.x[i]} - window.x[j]));
    }
    return value;
}

void listBasisValue(LAPORAN& listing, int i, double value) {
    TULISFORMAT(listing, KOLOMTEKS(" L["), KOLOMBULAT(i + 1, 3), KOLOMTEKS("] = "),
                KOLOMDESIMAL(value, 35, 15));
}

void summarizeBasisPolynomial(LAPORAN& summary, const Window& window, int i) {
    // The leading 1 lets each factor begin with an asterisk, whichever point is skipped. Labels
    // count from 1, indices from 0.
    TULISFORMAT(summary, KOLOMTEKS(" L"), KOLOMBULAT(i + 1, 3), KOLOMTEKS("(x) = 1"), BARISTERBUKA);
    const NumberField xi = formulaAbscissa(window.x[i]);
    for (int j = 0; j <= window.degree; ++j) {
        if (j == i)
            continue;
        const NumberField xj = formulaAbscissa(window.x[j]);
        TULISFORMAT(summary, KOLOMTEKS("*[(x-"), xj, KOLOMTEKS(")/("), xi, KOLOMTEKS("-"), xj,
                    KOLOMTEKS(")]"), BARISTERBUKA);
    }
    TULISFORMAT(summary);
}

void summarizePolynomial(LAPORAN& summary, const Window& window) {
    TULISFORMAT(summary);
    startPolynomial(summary, window.degree);
    for (int i = 0; i <= window.degree; ++i)
        TULISFORMAT(summary, KOLOMTEKS(i == 0 ? "" : "+"), KOLOMDESIMAL(window.y[i], 10, 5),
                    KOLOMTEKS("* L"), KOLOMBULAT(i + 1, 3), KOLOMTEKS("(x)"), BARISTERBUKA);
    TULISFORMAT(summary);
}

void summarizeProducts(LAPORAN& summary, const Window& window, double xp, const TermList& basis) {
    TULISFORMAT(summary);
    startValue(summary, window.degree, soughtAbscissa(xp));
    for (int i = 0; i <= window.degree; ++i)
        TULISFORMAT(summary, KOLOMTEKS(i == 0 ? "(" : " + ("), KOLOMDESIMAL(window.y[i], 10, 5),
                    KOLOMTEKS(" * "), KOLOMDESIMAL(basis[i], 10, 5), KOLOMTEKS(")"), BARISTERBUKA);
    TULISFORMAT(summary);
}

} // namespace

void LAGRANGE(const double& XP, const std::int32_t& DERAJAT, const PointArray& X,
              const PointArray& Y, double& HASIL, TermList& C) {
    // This comes before the reports are set up, so a refused degree leaves HASIL and C as they
    // were.
    if (!isPossibleDegree(DERAJAT))
        return;
    const Window window{X, Y, DERAJAT};
    Reports reports({"Hasil metode Lagrange", dashCount}, {"Metode\t   :   Lagrange ", dashCount},
                    TAMBAHADA);
    TULISFORMAT(reports.summary);
    TULISFORMAT(reports.listing);

    HASIL = 0;
    for (int i = 0; i <= DERAJAT; ++i) {
        C[i] = basisValue(window, i, XP);
        summarizeBasisPolynomial(reports.summary, window, i);
        listBasisValue(reports.listing, i, C[i]);
        // For ordinates 1, 4, 16 at 1, 2, 4 and XP = 3, the products add up to -1/3 + 4 + 16/3 =
        // 9.
        HASIL = store(HASIL + Extended{Y[i]} * C[i]);
    }
    summarizePolynomial(reports.summary, window);
    summarizeProducts(reports.summary, window, XP, C);
    summarizeValue(reports.summary, DERAJAT, XP, KOLOMDESIMAL(HASIL, 25, 15));
    reports.close();
}

} // namespace quilmar
