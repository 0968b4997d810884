/*
 * Writes the lines that the interpolation methods share. A call that ends in BARISTERBUKA leaves
 * its line open, so rows and sums grow over several calls until one without it ends the line.
 */
#include "duvex/listing.h"

namespace quilmar {

// The widths 3, 7 and 7 match the cells of startPointRow; change them together or the titles leave
// their columns.
void startColumnTitles(LAPORAN& listing) {
    TULISFORMAT(listing, KOLOMTEKS("No", 3), KOLOMTEKS("Xi", 7), KOLOMTEKS("f(xi)", 7),
                BARISTERBUKA);
}

void startPointRow(LAPORAN& listing, int number, double x, double y) {
    TULISFORMAT(listing, KOLOMBULAT(number, 3), tableCell(x), tableCell(y), BARISTERBUKA);
}

void startPolynomial(LAPORAN& summary, int degree) {
    TULISFORMAT(summary, KOLOMTEKS(" P"), KOLOMBULAT(degree, 3), KOLOMTEKS("(x) = "), BARISTERBUKA);
}

void startValue(LAPORAN& summary, int degree, const NumberField& xp) {
    TULISFORMAT(summary, KOLOMTEKS(" P"), KOLOMBULAT(degree, 3), KOLOMTEKS("("), xp,
                KOLOMTEKS(") = "), BARISTERBUKA);
}

void summarizeTerms(LAPORAN& summary, int degree, const NumberField& xp, const TermList& terms) {
    startValue(summary, degree, xp);
    // The term of order 0 has no plus sign before it, so it stands outside the loop.
    TULISFORMAT(summary, formulaCoefficient(terms[0]), BARISTERBUKA);
    for (int k = 1; k <= degree; ++k)
        TULISFORMAT(summary, KOLOMTEKS(" + "), KOLOMDESIMAL(terms[k], 13, 5), BARISTERBUKA);
    TULISFORMAT(summary);
}

void summarizeValue(LAPORAN& summary, int degree, double xp, const NumberField& value) {
    startValue(summary, degree, soughtAbscissa(xp));
    TULISFORMAT(summary, value);
}

} // namespace quilmar
