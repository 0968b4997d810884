/*
 * Integrates by Romberg's method: TRAPESIUM supplies the values for 1, 2, 4 and so on up to NPIAS
 * subintervals, and extrapolation combines them into better ones. Each TRAPESIUM call rewrites the
 * same two reports, and ROMBERG rewrites them once more at the end, so after success only its own
 * table and result remain.
 */
#include "report/arithmetic.h"
#include "report/report.h"
#include "zarb/zarb.h"

namespace quilmar {
namespace {

constexpr int maxHalvings = 6;

/// Row r starts with the trapezoid value for 2^r subintervals; column c has the error h^(2c+2).
using RombergTable = std::array<std::array<double, maxHalvings + 1>, maxHalvings + 1>;

void extrapolate(RombergTable& table, int halvings) {
    for (int c = 1; c <= halvings; ++c) {
        // This is 4^c - 1, so 3, 15, 63. For x^2 from 0 to 1, the trapezoid values 0.5 and 0.375
        // give 0.375 + (0.375 - 0.5) / 3 = 0.33333.
        const int divisor = (1 << (2 * c)) - 1;
        // Each column is built from the one before it, so the columns must be finished in order.
        // Entries with r below c stay unused.
        for (int r = c; r <= halvings; ++r) {
            const Extended finer = table[r][c - 1];
            table[r][c] = store(finer + (finer - table[r - 1][c - 1]) / divisor);
        }
    }
}

void listTable(LAPORAN& listing, const RombergTable& table, int halvings) {
    TULISFORMAT(listing);
    for (int c = 0; c <= halvings; ++c)
        TULISFORMAT(listing, KOLOMTEKS("  O(h^"), KOLOMBULAT(2 * c + 2, 2), KOLOMTEKS(")  "),
                    BARISTERBUKA);
    TULISFORMAT(listing);
    TULISFORMAT(listing, KOLOMTEKS(dashes(48), 49), KOLOMTEKS(dashes(46), 47));
    for (int r = 0; r <= halvings; ++r) {
        for (int c = 0; c <= r; ++c)
            TULISFORMAT(listing, KOLOMDESIMAL(table[r][c], 10, 5), KOLOMTEKS(" "), BARISTERBUKA);
        TULISFORMAT(listing);
    }
}

} // namespace

void ROMBERG(const double& AWAL, const double& AKHIR, const std::int32_t& NPIAS,
             const CaseNumber& KASUS, FailureFlag& GAGAL, double& HASIL,
             const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    // The quotient can miss a whole number by a rounding error, so the power itself is compared.
    const auto halvings = static_cast<int>(std::lround((log10(NPIAS) / log10(2)).value()));
    // The limit is tested first and bounds the shift. A count of 6 rounds to 3 halvings and is
    // refused because 8 is not 6; 64 is the largest count accepted.
    if (halvings > maxHalvings || NPIAS != 1 << halvings) {
        GAGAL = 1;
        return;
    }

    RombergTable table{};
    for (int r = 0; r <= halvings; ++r) {
        const std::int32_t n = 1 << r;
        PointArray grid{};
        double h = 0;
        BENTUKDATA(AWAL, AKHIR, n, h, grid);
        TRAPESIUM(grid, h, n, KASUS, GAGAL, HASIL, KOEF, DERAJAT);
        // The reports of the failed TRAPESIUM call then stay as they are.
        if (GAGAL != 0)
            return;
        table[r][0] = HASIL;
    }

    // Opened only after the TRAPESIUM calls, which use the same file names: a name that another
    // connection holds open is a fatal error.
    Reports reports({"Hasil Metode Romberg", 47}, {"Metode\t   :   Romberg", 48});
    extrapolate(table, halvings);
    listTable(reports.listing, table, halvings);
    // The last entry has been extrapolated most often. With NPIAS = 1 it is the plain trapezoid
    // value.
    HASIL = table[halvings][halvings];
    TULISFORMAT(reports.summary, KOLOMTEKS(" Hampiran integral = "), KOLOMDESIMAL(HASIL, 25, 15));
    reports.close(Reports::Order::SummaryFirst);
}

} // namespace quilmar
