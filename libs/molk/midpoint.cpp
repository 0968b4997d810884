/*
 * Solves one equation by stepping from the point before last with the slope at the newest one.
 * EULER supplies the second point, and it must finish with its own reports before this function
 * opens the same files to append. After that, older and newer move along by one point per step.
 */
#include "molk/lines.h"
#include "molk/molk.h"
#include "report/arithmetic.h"

#include <utility>

namespace quilmar {

void TITIKTENGAH(const double& X0, const double& Y0, const std::int32_t& NLANGKAH, const double& H,
                 double& HASIL, const CaseNumber& KASUS) {
    constexpr Head head{"Metode Titik Tengah", 19};
    const Equation equation{KASUS};
    const Extended h = H;

    HASIL = store(Y0);
    Point older{X0, Y0};
    Point newer{store(h + X0), 0};
    EULER(X0, Y0, 1, H, newer.y, KASUS);

    LAPORAN listing;
    LAPORAN summary;
    startReport(listing, listingFile, TAMBAH, head);
    startReport(summary, summaryFile, TAMBAH, head);
    summarizeTableHead(summary);
    for (const Point point : {older, newer}) {
        listPoint(listing, point);
        summarizePoint(summary, point);
    }

    for (int i = 1; i < NLANGKAH; ++i) {
        // The line shows a single H, so the slope carries the 2 of the span 2H.
        const double twiceSlope = store(2 * Extended{equation.slope(newer)});
        // For case 2 with Y0 = 1 and H = 0.1, EULER gives 0.95, twiceSlope is -0.95 and the result
        // is 1 - 0.095 = 0.905.
        HASIL = store(h * twiceSlope + older.y);
        const Point next{store(h + newer.x), HASIL};
        beginStepLine(listing, next.x, older.y);
        endWithEulerFormula(listing, H, twiceSlope, next.y);
        summarizePoint(summary, next);
        older = std::exchange(newer, next);
    }
    TUTUPLAPORAN(listing);
    TUTUPLAPORAN(summary);
}

} // namespace quilmar
