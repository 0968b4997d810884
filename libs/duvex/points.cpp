/*
 * Tabulates a function, then reduces the table to the few points around one abscissa that a
 * polynomial of the wanted degree goes through. DATAAWAL fills the arrays up to the first
 * undefined value. DATAPROSES lists such a table, moves the chosen points to its front and lists
 * them again; its choice rests on X rising from element to element.
 */
#include "duvex/duvex.h"
#include "duvex/listing.h"
#include "duvex/window.h"
#include "report/arithmetic.h"

#include <algorithm>

namespace quilmar {
namespace {

void NILAIFUNGSI(double X, double& F, CaseNumber KASUS, FailureFlag& GAGAL) {
    const Extended x = X;
    switch (KASUS) {
    case 1:
        // Always defined: the two terms are never 0 together.
        F = store(log(store(3 * x * x + exp(3 * x))));
        break;
    case 2:
        if (const Extended radicand = store(cos(x) + exp(x)); radicand <= 0)
            GAGAL = 1;
        else
            F = store(sqrt(radicand) / (x * x + 1));
        break;
    default:
        break;
    }
}

int windowStart(const PointArray& x, int count, int degree, Extended xp) {
    int above = 0;
    while (above < count && x[above] <= xp)
        ++above;
    // Centres the degree + 1 points on xp and pushes them back inside at the table's ends. With 10
    // points at 0 to 9, degree 2 and xp = 3.5, above is 4 and the window starts at 2.
    return std::clamp(above - degree / 2 - 1, 0, count - degree - 1);
}

void listPoints(LAPORAN& listing, std::string_view title, const PointArray& x, const PointArray& y,
                int count) {
    writeHead(listing, {title, dashCount});
    startColumnTitles(listing);
    TULISFORMAT(listing);
    for (int i = 0; i < count; ++i) {
        startPointRow(listing, i + 1, x[i], y[i]);
        TULISFORMAT(listing);
    }
    TULISFORMAT(listing);
}

} // namespace

void DATAAWAL(PointArray& X, PointArray& Y, const CaseNumber& KASUS, std::int32_t& N,
              FailureFlag& GAGAL, const double& AWAL, const double& H) {
    if (N > maxPoints) {
        N = maxPoints;
        GAGAL = 1;
        return;
    }
    X[0] = store(AWAL);
    NILAIFUNGSI(X[0], Y[0], KASUS, GAGAL);
    // NILAIFUNGSI sets GAGAL but does not clear it, so it must be 0 on entry for the table to go
    // past its first point.
    for (int i = 1; i < N && GAGAL == 0; ++i) {
        X[i] = store(Extended{X[i - 1]} + H);
        NILAIFUNGSI(X[i], Y[i], KASUS, GAGAL);
    }
}

void DATAPROSES(const double& XP, const std::int32_t& DERAJAT, const std::int32_t& N, PointArray& X,
                PointArray& Y) {
    if (!isPossibleDegree(DERAJAT, N))
        return;
    LAPORAN listing;
    BUKALAPORAN(listing, listingFile, TIMPA);
    listPoints(listing, "Titik-titik awal", X, Y, N);

    const int start = windowStart(X, N, DERAJAT, XP);
    // Copied front to back because start is at least 0: a source element is read before the copy
    // overwrites it.
    for (int i = 0; i <= DERAJAT; ++i) {
        X[i] = X[start + i];
        Y[i] = Y[start + i];
    }
    listPoints(listing, "Titik-titik Akhir", X, Y, DERAJAT + 1);
    TUTUPLAPORAN(listing);
}

} // namespace quilmar
