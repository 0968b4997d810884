/*
 * Builds triangular difference tables and writes them as rows of a listing. Column 0 holds the
 * ordinates, and each later column subtracts neighbours in the one before, so orders are filled in
 * ascending order. The three kinds share these loops and differ in where an element stands and
 * whether it is divided.
 */
#include "duvex/differences.h"

#include "duvex/listing.h"
#include "report/arithmetic.h"

namespace quilmar {

void fillDifferences(DifferenceTable& table, Difference kind, const Window& window) {
    // The difference of order 2 that starts at point 1 stands in row 3 if backward, otherwise in
    // row 1.
    const auto startingAt = [&](int first, int order) -> double& {
        return table[kind == Difference::Backward ? first + order : first][order];
    };
    for (int i = 0; i <= window.degree; ++i)
        table[i][0] = window.y[i];
    for (int k = 1; k <= window.degree; ++k) {
        for (int i = 0; i + k <= window.degree; ++i) {
            Extended difference = Extended{startingAt(i + 1, k - 1)} - startingAt(i, k - 1);
            if (kind == Difference::Divided)
                difference = difference / (Extended{window.x[i + k]} - window.x[i]);
            startingAt(i, k) = store(difference);
        }
    }
}

void listDifferenceTitles(LAPORAN& listing, std::string_view label, int degree) {
    startColumnTitles(listing);
    for (int k = 1; k <= degree; ++k)
        TULISFORMAT(listing, KOLOMTEKS(label, 5), KOLOMBULAT(k, 2), BARISTERBUKA);
    TULISFORMAT(listing);
}

void listDifferences(LAPORAN& listing, const DifferenceTable& table, Difference kind,
                     const Window& window) {
    for (int i = 0; i <= window.degree; ++i) {
        startPointRow(listing, i, window.x[i], window.y[i]);
        // Elements past this order may be left from an earlier window, so they must not be listed.
        const int highestOrder = kind == Difference::Backward ? i : window.degree - i;
        for (int k = 1; k <= highestOrder; ++k)
            TULISFORMAT(listing, tableCell(table[i][k]), BARISTERBUKA);
        TULISFORMAT(listing);
    }
    TULISFORMAT(listing);
}

} // namespace quilmar
