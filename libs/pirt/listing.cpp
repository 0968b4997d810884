/*
 * Lays out matrices and unknowns for the reports of the linear solvers. Elements are appended to
 * an open line, which the TULISFORMAT without fields then ends.
 */
#include "pirt/listing.h"

namespace quilmar {
namespace {

void listElement(LAPORAN& listing, double value) {
    TULISFORMAT(listing, KOLOMDESIMAL(value, 15, 8), BARISTERBUKA);
}

} // namespace

Reports openReports(const Head& listingHead, std::string_view methodLine) {
    return {listingHead, {methodLine, 42}};
}

// Goes row by row although the storage is by column, hence A[j][i]. B is read only if DENGANB is
// set, and the last call puts an empty line after the matrix.
void TULISMATRIKS(LAPORAN& listing, const Matrix& A, const Vector& B, int UKURAN, bool DENGANB) {
    for (int i = 0; i < UKURAN; ++i) {
        for (int j = 0; j < UKURAN; ++j)
            listElement(listing, A[j][i]);
        if (DENGANB)
            listElement(listing, B[i]);
        TULISFORMAT(listing);
    }
    TULISFORMAT(listing);
}

void writeUnknowns(LAPORAN& laporan, const Vector& x, int n, std::string_view label) {
    for (int i = 0; i < n; ++i)
        TULISFORMAT(laporan, KOLOMTEKS(label), KOLOMBULAT(i + 1, 2), KOLOMTEKS("="),
                    KOLOMDESIMAL(x[i], 25, 15));
}

} // namespace quilmar
