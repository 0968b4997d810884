/*
 * Formats the numbers and lines that the methods write to the listing and the summary. shortValue,
 * resultValue and tableValue fix the column shapes, and the line functions build on them. A line
 * written with BARISTERBUKA stays open, so a begin function must be followed by a write that ends
 * the line.
 */
#include "molk/lines.h"

namespace quilmar {

NumberField shortValue(double value) {
    return KOLOMDESIMAL(value, 6, 3);
}

NumberField resultValue(double value) {
    return KOLOMDESIMAL(value, 10, 6);
}

NumberField tableValue(double value) {
    return KOLOMDESIMAL(value, 15, 8);
}

void listPoint(LAPORAN& listing, Point point) {
    TULISFORMAT(listing, KOLOMTEKS(" x = "), shortValue(point.x), KOLOMTEKS(": y = "),
                resultValue(point.y));
}

void beginStepLine(LAPORAN& listing, double x, double base) {
    TULISFORMAT(listing, KOLOMTEKS(" x = "), shortValue(x), KOLOMTEKS(": y = "), shortValue(base),
                BARISTERBUKA);
}

void endWithEulerFormula(LAPORAN& listing, double h, double slope, double y) {
    TULISFORMAT(listing, KOLOMTEKS("+"), shortValue(h), KOLOMTEKS("*"), shortValue(slope),
                KOLOMTEKS(" = "), resultValue(y));
}

void endWithHeunFormula(LAPORAN& listing, double h, double startSlope, double endSlope, double y) {
    TULISFORMAT(listing, KOLOMTEKS("+("), shortValue(h), KOLOMTEKS("/2)*("), shortValue(startSlope),
                KOLOMTEKS("+"), shortValue(endSlope), KOLOMTEKS(") = "), resultValue(y));
}

// Stages count from 0 in the code but from 1 in print, and the number has a single column.
void beginStageLine(LAPORAN& listing, int stage, double h) {
    TULISFORMAT(listing, KOLOMTEKS(" k"), KOLOMBULAT(stage + 1, 1), KOLOMTEKS(" = "), shortValue(h),
                KOLOMTEKS("*"), BARISTERBUKA);
}

void summarizeTableHead(LAPORAN& summary) {
    TULISFORMAT(summary, KOLOMTEKS("x", 5), KOLOMTEKS("y", 15));
    TULISBEBAS(summary, dashes(tableDashCount));
}

// The columns take 6 + 3 + 15 = 24 characters, which fits under the 25 dashes of the head.
void summarizePoint(LAPORAN& summary, Point point) {
    TULISFORMAT(summary, shortValue(point.x), KOLOMTEKS(" ", 3), tableValue(point.y));
}

} // namespace quilmar
