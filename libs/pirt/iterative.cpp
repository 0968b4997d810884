/*
 * Solves a linear system by repeated sweeps over its rows, starting from a guess. Jacobi and
 * Gauss-Seidel differ in the remainder function, which decides whether a row sees values already
 * updated in the same sweep. iterate repeats sweep while it reports Moved, lists each completed
 * sweep and summarizes the last one. The guess is updated in place and ends up holding the result.
 */
#include "pirt/listing.h"
#include "pirt/system.h"

namespace quilmar {
namespace {

constexpr double tolerance = 1e-10F;
constexpr int maxSweeps = 1000;

struct IterativeMethod {
    Head listingHead;
    std::string_view methodLine;
    std::string_view valueLabel;
    /// `b` less the terms of row i off the diagonal. `x` is the sweep so far, `old` the one before.
    Extended (*remainder)(Extended b, const Matrix& A, int n, int i, const Vector& x,
                          const Vector& old);
};

// Reads only the previous sweep, so the order of the rows does not matter. For 2a + b = 4 and a +
// 2b = 5 from (0, 0), the first sweep gives a = 2 and b = 5 / 2 = 2.5.
constexpr IterativeMethod jacobi{
    .listingHead = {"Metode Lelaran Jacobi", 22},
    .methodLine = "Metode\t  :   Lelaran Jacobi",
    .valueLabel = " X",
    .remainder =
        [](Extended b, const Matrix& A, int n, int i, const Vector& /*x*/, const Vector& old) {
            const double before = rowSum(A, i, old, 0, i);
            return b - rowSum(A, i, old, i + 1, n, before);
        },
};

// Rows above i contribute their new values, rows below the old ones. The system given for Jacobi
// yields a = 2 and then b = (5 - 2) / 2 = 1.5.
constexpr IterativeMethod gaussSeidel{
    .listingHead = {"Metode Lelaran Gauss-Seidel", 28},
    .methodLine = "Metode\t  :   Lelaran Gauss-Seidel",
    .valueLabel = "X",
    .remainder =
        [](Extended b, const Matrix& A, int n, int i, const Vector& x, const Vector& old) {
            return b - rowSum(A, i, x, 0, i) - rowSum(A, i, old, i + 1, n);
        },
};

enum class Sweep { Moved, Converged, ZeroDiagonal, Overflowed };

/// Updates x row by row. A sweep that overflows is undone.
Sweep sweep(const IterativeMethod& method, const Matrix& A, const Vector& B, int n, Vector& x) {
    // Needed for the terms not yet updated, for the convergence test and for undoing an overflow.
    const Vector old = x;
    bool converged = true;
    try {
        for (int i = 0; i < n; ++i) {
            if (A[i][i] == 0)
                return Sweep::ZeroDiagonal;
            x[i] = store(method.remainder(B[i], A, n, i, x, old) / A[i][i]);
            // The test is absolute and must hold for every unknown: one that moves further than
            // the tolerance keeps the flag false for the rest of the sweep.
            converged = converged && abs(Extended{old[i]} - x[i]) <= tolerance;
        }
    } catch (const FatalError&) {
        x = old;
        return Sweep::Overflowed;
    }
    return converged ? Sweep::Converged : Sweep::Moved;
}

void listSweep(LAPORAN& listing, int k, const Vector& x, int n, std::string_view valueLabel) {
    TULISFORMAT(listing, KOLOMTEKS(" Lelaran ke -"), KOLOMBULAT(k, 4));
    writeUnknowns(listing, x, n, valueLabel);
    TULISFORMAT(listing);
}

void summarizeLastSweep(LAPORAN& summary, int k, const Vector& x, int n, bool stopped) {
    if (stopped)
        TULISBEBAS(summary, "Lelaran dihentikan");
    TULISFORMAT(summary, KOLOMTEKS("Lelaran ke -"), KOLOMBULAT(k, 4));
    writeUnknowns(summary, x, n);
}

void iterate(const IterativeMethod& method, const Matrix& A, const Vector& B, int n, Vector& x) {
    if (!isValidOrder(n))
        return;
    Reports reports = openReports(method.listingHead, method.methodLine);

    int sweeps = 0;
    Sweep last = Sweep::Moved;
    while (last == Sweep::Moved && sweeps < maxSweeps) {
        last = sweep(method, A, B, n, x);
        // Only completed sweeps count. If the third overflows, the summary shows number 2 with the
        // values of sweep 2, which sweep has restored.
        if (last == Sweep::Moved || last == Sweep::Converged)
            listSweep(reports.listing, ++sweeps, x, n, method.valueLabel);
    }

    const bool stopped = last == Sweep::Overflowed || sweeps == maxSweeps;
    if (last == Sweep::ZeroDiagonal)
        TULISBEBAS(reports.summary, "Elemen diagonal nol, lelaran tidak dapat dilakukan");
    else
        summarizeLastSweep(reports.summary, sweeps, x, n, stopped);
    reports.close();
}

} // namespace

void LELJACOB(const Matrix& A, const Vector& B, const std::int32_t& UKURAN, GuessVector& TEBAKAN) {
    iterate(jacobi, A, B, UKURAN, TEBAKAN);
}

void LELGAUS(const Matrix& A, const Vector& B, const std::int32_t& UKURAN, GuessVector& TEBAKAN) {
    iterate(gaussSeidel, A, B, UKURAN, TEBAKAN);
}

} // namespace quilmar
