/*
 * Integrates sqrt(x^2 + y^2) over a rectangle with Simpson's 1/3 rule in both directions and
 * writes the work to two reports. The counts are checked first. Then the table of function values
 * is filled and listed with one row for each x, every grid line of constant y is integrated over
 * x, and those line integrals are integrated over y. The table is indexed by y first, so that one
 * element can go to simpson as it is.
 */
#include "report/arithmetic.h"
#include "report/report.h"
#include "zarb/zarb.h"

namespace quilmar {
namespace {

constexpr int dashCount = 53;

/// Element j holds the integrand along the grid line y = Y[j].
using FunctionTable = std::array<PointArray, maxPoints>;

void FUNGSIXY(double X, double Y, double& F, FailureFlag& GAGAL) {
    GAGAL = 0;
    F = store(sqrt(store(Extended{Y} * Y + Extended{X} * X)));
}

// Meant for the inner points; the two ends have weight 1 and are added separately.
int simpsonWeight(int i) {
    return i % 2 == 1 ? 4 : 2;
}

// Takes the n + 1 values f[0] to f[n] at distance h, and n must be even for the rule to hold. With
// f = 0, 1, 4 and h = 1 it gives (4 + 4 * 1) * 1 / 3 = 2.667, the integral of x^2 from 0 to 2.
double simpson(const PointArray& f, int n, double h) {
    const double ends = store(Extended{f[n]} + f[0]);
    double sum = 0;
    for (int i = 1; i < n; ++i)
        sum = store(sum + simpsonWeight(i) * Extended{f[i]});
    return store((Extended{ends} + sum) * h / 3);
}

void listTableHead(LAPORAN& listing, double hx, double hy, const PointArray& y, int ny) {
    TULISFORMAT(listing);
    TULISFORMAT(listing, KOLOMTEKS("hx = "), KOLOMDESIMAL(hx, 10, 7));
    TULISFORMAT(listing, KOLOMTEKS("hy = "), KOLOMDESIMAL(hy, 10, 7));
    TULISFORMAT(listing);
    writeHead(listing, {"Tabel data :", dashCount});
    // The line stays open for the y values until the call without fields ends it.
    TULISFORMAT(listing, KOLOMTEKS("x \\ y"), BARISTERBUKA);
    for (int j = 0; j <= ny; ++j)
        TULISFORMAT(listing, KOLOMDESIMAL(y[j], 7, 4), BARISTERBUKA);
    TULISFORMAT(listing);
    TULISBEBAS(listing, dashes(dashCount));
}

/// Writes out a Simpson sum and its value. The first term and those of weight 4 are shown with
/// `decimals`, the others with four.
void summarizeSum(LAPORAN& summary, const PointArray& f, int n, int decimals,
                  std::string_view closing, double value) {
    TULISFORMAT(summary, KOLOMDESIMAL(f[0], 6, decimals), KOLOMTEKS("+"), BARISTERBUKA);
    // Each term brings the plus sign that follows it, so the last value needs none of its own. For
    // n = 4 the line reads f0+4*f1+2*f2+4*f3+f4.
    for (int i = 1; i < n; ++i) {
        const int weight = simpsonWeight(i);
        TULISFORMAT(summary, KOLOMBULAT(weight, 1), KOLOMTEKS("*"),
                    KOLOMDESIMAL(f[i], 6, weight == 4 ? decimals : 4), KOLOMTEKS("+"),
                    BARISTERBUKA);
    }
    TULISFORMAT(summary, KOLOMDESIMAL(f[n], 6, 4), KOLOMTEKS(closing), KOLOMDESIMAL(value, 10, 5));
    TULISFORMAT(summary);
}

void summarizeLine(LAPORAN& summary, double y, const PointArray& f, int nx, double integral) {
    TULISFORMAT(summary, KOLOMTEKS(" y = "), KOLOMDESIMAL(y, 5, 3), KOLOMTEKS(" : "));
    TULISFORMAT(summary, KOLOMTEKS(" hampiran f(x,"), KOLOMDESIMAL(y, 5, 3), KOLOMTEKS(") = hx/3("),
                BARISTERBUKA);
    summarizeSum(summary, f, nx, 4, "=", integral);
}

void summarizeResult(LAPORAN& summary, const PointArray& lineIntegrals, int ny, double integral) {
    TULISFORMAT(summary, KOLOMTEKS(" hampiran integral = hy/3("), BARISTERBUKA);
    summarizeSum(summary, lineIntegrals, ny, 3, ") =", integral);
    TULISFORMAT(summary, KOLOMTEKS(" Hampiran integral = "), KOLOMDESIMAL(integral, 25, 15));
}

bool acceptCounts(int nx, int ny) {
    // Counts above the limit are refused without a message, before their parity is looked at.
    if (nx > maxSubintervals || ny > maxSubintervals)
        return false;
    // An odd count replaces the old summary with a message. Negative odd counts are caught too,
    // since -3 % 2 is -1 and not 0.
    if (nx % 2 != 0 || ny % 2 != 0) {
        LAPORAN summary;
        BUKALAPORAN(summary, summaryFile, TIMPA);
        TULISBEBAS(summary, "Jumlah kedua upaselang harus genap!");
        TUTUPLAPORAN(summary);
        return false;
    }
    // Zero and negative even counts get this far and are refused without a message.
    return nx > 0 && ny > 0;
}

} // namespace

void ZARBANDA(const PointArray& X, const PointArray& Y, const double& HX, const double& HY,
              const std::int32_t& NPIASX, const std::int32_t& NPIASY, FailureFlag& GAGAL,
              double& HASIL) {
    // A refusal leaves HASIL as it was.
    if (!acceptCounts(NPIASX, NPIASY)) {
        GAGAL = 1;
        return;
    }
    Reports reports({"Integrasi Ganda dgn aturan 1/3 Simpson utk kedua arah", dashCount},
                    {"Metode       :   Integrasi Ganda aturan 1/3 Simpson", dashCount});

    // Being static, the table keeps values from earlier calls, but the loops below fill every
    // entry that is read afterwards.
    static FunctionTable table; // 80 kB: too much to ask of a caller's stack.
    listTableHead(reports.listing, HX, HY, Y, NPIASY);
    for (int i = 0; i <= NPIASX; ++i) {
        TULISFORMAT(reports.listing, KOLOMDESIMAL(X[i], 4, 2), BARISTERBUKA);
        for (int j = 0; j <= NPIASY; ++j) {
            FUNGSIXY(X[i], Y[j], table[j][i], GAGAL);
            TULISFORMAT(reports.listing, KOLOMDESIMAL(table[j][i], 7, 3), BARISTERBUKA);
        }
        TULISFORMAT(reports.listing);
    }

    PointArray lineIntegrals{};
    for (int j = 0; j <= NPIASY; ++j) {
        lineIntegrals[j] = simpson(table[j], NPIASX, HX);
        summarizeLine(reports.summary, Y[j], table[j], NPIASX, lineIntegrals[j]);
    }
    // The line integrals now take the place of function values, with the step in y.
    HASIL = simpson(lineIntegrals, NPIASY, HY);
    summarizeResult(reports.summary, lineIntegrals, NPIASY, HASIL);
    reports.close(Reports::Order::SummaryFirst);
}

} // namespace quilmar
