/*
 * Interpolates with the top row of a divided difference table as coefficients. NEWTON fills and
 * lists the table, turns each coefficient into a term at XP and sums the terms, then writes the
 * summary from all three. The table is shared by all calls, so two runs must not overlap.
 */
#include "duvex/differences.h"
#include "duvex/duvex.h"
#include "duvex/listing.h"
#include "report/arithmetic.h"

namespace quilmar {
namespace {

DifferenceTable TABELNEWTON;

/// The term of order k: coefficient (xp - x0) (xp - x1) ..., with k such factors.
double termValue(double coefficient, int k, const PointArray& x, Extended xp) {
    // For coefficient 1, k = 2, abscissas 1 and 2 and xp = 4, the term grows from 1 to 3 and then
    // to 6. Order 0 has no factors and returns the coefficient itself.
    double term = coefficient;
    for (int j = 0; j < k; ++j)
        term = store((xp - x[j]) * term);
    return term;
}

void listTable(LAPORAN& listing, const Window& window) {
    TULISFORMAT(listing);
    listDifferenceTitles(listing, "ST-", window.degree);
    TULISBEBAS(listing, dashes(67));
    listDifferences(listing, TABELNEWTON, Difference::Divided, window);
}

void summarizePolynomial(LAPORAN& summary, const Window& window, const TermList& c) {
    startPolynomial(summary, window.degree);
    TULISFORMAT(summary, formulaCoefficient(c[0]), BARISTERBUKA);
    // Order k prints k factors, the same ones that termValue multiplies. The 1 after the bracket
    // lets each of them begin with an asterisk.
    for (int k = 1; k <= window.degree; ++k) {
        TULISFORMAT(summary, KOLOMTEKS("+"), formulaCoefficient(c[k]), KOLOMTEKS("*[1"),
                    BARISTERBUKA);
        for (int j = 0; j < k; ++j)
            TULISFORMAT(summary, KOLOMTEKS("*(x-"), formulaAbscissa(window.x[j]), KOLOMTEKS(")"),
                        BARISTERBUKA);
        TULISFORMAT(summary, KOLOMTEKS("]"), BARISTERBUKA);
    }
    TULISFORMAT(summary);
    TULISFORMAT(summary);
}

} // namespace

void NEWTON(const double& XP, const std::int32_t& DERAJAT, const PointArray& X, const PointArray& Y,
            double& HASIL, TermList& C) {
    if (!isPossibleDegree(DERAJAT))
        return;
    const Window window{X, Y, DERAJAT};
    Reports reports({"Hasil metode Newton", dashCount}, {"Metode\t   :   Newton", dashCount},
                    TAMBAH);
    fillDifferences(TABELNEWTON, Difference::Divided, window);
    listTable(reports.listing, window);

    TermList terms{};
    double sum = 0;
    for (int k = 0; k <= DERAJAT; ++k) {
        // Coefficients and terms are kept apart: the formula shows C, while the sum written below
        // it shows the terms.
        C[k] = TABELNEWTON[0][k];
        terms[k] = termValue(C[k], k, X, XP);
        sum = store(Extended{sum} + terms[k]);
    }
    HASIL = sum;
    summarizePolynomial(reports.summary, window, C);
    summarizeTerms(reports.summary, DERAJAT, KOLOMDESIMAL(XP, 10, 3), terms);
    summarizeValue(reports.summary, DERAJAT, XP, KOLOMDESIMAL(HASIL, 25, 15));
    reports.close();
}

} // namespace quilmar
