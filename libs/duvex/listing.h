// The report lines, and the beginnings of lines, that the routines have in common.
#pragma once

#include "duvex/duvex.h"
#include "report/report.h"

namespace quilmar {

inline constexpr int dashCount = 42;

inline NumberField tableCell(double value) {
    return KOLOMDESIMAL(value, 7, 3);
}

inline NumberField formulaAbscissa(double x) {
    return KOLOMDESIMAL(x, 6, 3);
}

inline NumberField formulaCoefficient(double c) {
    return KOLOMDESIMAL(c, 7, 5);
}

inline NumberField soughtAbscissa(double xp) {
    return KOLOMDESIMAL(xp, 15, 8);
}

// The four `start` functions leave their line open.

void startColumnTitles(LAPORAN& listing);
void startPointRow(LAPORAN& listing, int number, double x, double y);

/// " P  3(x) = "
void startPolynomial(LAPORAN& summary, int degree);

/// " P  3(     1.340) = "
void startValue(LAPORAN& summary, int degree, const NumberField& xp);

/// The value of a polynomial as the sum of its terms.
void summarizeTerms(LAPORAN& summary, int degree, const NumberField& xp, const TermList& terms);

void summarizeValue(LAPORAN& summary, int degree, double xp, const NumberField& value);

} // namespace quilmar
