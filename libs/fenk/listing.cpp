/*
 * Reports a finished run: the derivatives go below the head that the difference method has left in
 * one file, the points into a new second file. The call therefore belongs after BDMAJU, BDMUNDUR
 * or BDPUSAT; otherwise the derivatives land under whatever the first file holds.
 */
#include "fenk/fenk.h"
#include "report/report.h"

#include <algorithm>

namespace quilmar {
namespace {

void listPoints(LAPORAN& report, const PointArray& x, const PointArray& y, int count) {
    TULISFORMAT(report);
    writeHead(report, {"Tabel data", 10});
    for (int i = 0; i < count; ++i)
        TULISFORMAT(report, KOLOMBULAT(i + 1, 3), KOLOMTEKS(" ", 3), KOLOMDESIMAL(x[i], 6, 3),
                    KOLOMTEKS(" ", 3), KOLOMDESIMAL(y[i], 10, 5));
}

void listDerivatives(LAPORAN& report, const DerivativeList& d, int count) {
    TULISFORMAT(report);
    writeHead(report, {"turunan ke-      nilai turunan", 30});
    for (int k = 0; k < count; ++k)
        TULISFORMAT(report, KOLOMBULAT(k + 1, 7), KOLOMTEKS(" ", 7), KOLOMDESIMAL(d[k], 15, 8));
}

} // namespace

void DATAHASIL1(const PointArray& X, const PointArray& Y, const std::int32_t& N,
                const DerivativeList& D, const std::int32_t& JUMLAH) {
    // Not `Reports`: both texts begin with an empty line, not with a head.
    LAPORAN derivatives;
    LAPORAN points;
    BUKALAPORAN(derivatives, listingFile, TAMBAH);
    BUKALAPORAN(points, summaryFile, TIMPA);
    // Capped because the loops index straight into the arrays. A count of 0 or less leaves the
    // heading without rows.
    listPoints(points, X, Y, std::min(N, maxPoints));
    listDerivatives(derivatives, D, std::min(JUMLAH, maxDerivatives));
    TUTUPLAPORAN(derivatives);
    TUTUPLAPORAN(points);
}

} // namespace quilmar
