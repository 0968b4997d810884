/*
 * Solves a linear system that is either read from a matrix file or generated as a Hilbert matrix.
 * Matrix, right-hand side and guesses are local to the click, but the order travels in the global
 * SystemSize, which must be within range before anything indexes by it. The file is therefore read
 * before the dialog, and the Hilbert matrix filled after it.
 */
#include "dlgpirt.h"
#include "pirt/pirt.h"
#include "platform/files.h"
#include "runs/input.h"
#include "utama.h"

#include <algorithm>

namespace quilmar {

using namespace lanjar;

namespace {

// The order is checked against the dialog's limit but the arrays are used up to maxOrder, so the
// two must agree.
static_assert(TFPirt::largestOrder == maxOrder);

/// Its order is SystemSize.
struct LinearSystem {
    Matrix A{};
    Vector B{};
};

/// False, after the stop box, if the file is missing or malformed.
bool readSystem(const QString& path, LinearSystem& system) {
    // A path may not fit the buffer, and cut short it would name another file.
    const ShortName alias(path);
    FileNameBuffer NAMAFILE{};
    std::ranges::copy(alias.text(), NAMAFILE.begin());
    try {
        BACA(system.A, system.B, SystemSize, NAMAFILE);
    } catch (const FatalError& error) {
        // The error names the alias, so the path that the user knows is put back.
        showStopBox(QString(error.what()).replace(alias.text(), path));
        return false;
    }
    // Outside the try block: a bad order leaves the whole click as a Refusal instead of returning
    // false.
    if (!TFPirt::isValidOrder(SystemSize))
        throw Refusal(TFPirt::orderOutOfRange);
    return true;
}

Complaint readInput(const TFPirt& dialog, GuessVector& TEBAKAN) {
    if (Kasus == hilbert) {
        if (!dialog.Edit1->read(SystemSize))
            return nonNumericExclaimed;
        if (SystemSize <= 0)
            return "n harus lebih besar dari nol!";
        if (SystemSize > maxOrder)
            return TFPirt::orderOutOfRange;
    }
    // The span takes SystemSize guesses, so the order has to be checked first, above for a Hilbert
    // matrix and in readSystem for a file.
    if (Metode >= jacobi && !dialog.SGtebakan->read(std::span(TEBAKAN).first(SystemSize)))
        return nonNumericExclaimed;
    return {};
}

void solve(LinearSystem& system, GuessVector& TEBAKAN) {
    using DirectMethod = std::function<void(Matrix&, Vector&, const std::int32_t&)>;
    const std::array<DirectMethod, 4> directMethods{ELGAUSS, ELGAUSSJOR, BALIKAN, LU};
    constexpr std::array iterativeMethods{LELJACOB, LELGAUS};
    // Methods 1 to 4 take entries 0 to 3 of the direct list; 5 and 6 take entries 0 and 1 of the
    // iterative one.
    if (Metode < jacobi)
        directMethods[Metode - 1](system.A, system.B, SystemSize);
    else
        iterativeMethods[Metode - jacobi](system.A, system.B, SystemSize, TEBAKAN);
}

} // namespace

void TForm1::BPirtClick() {
    ReadLanjarChoice();
    LinearSystem system;
    if (Kasus != hilbert) {
        const std::optional<QString> path =
            Kasus == chosenFile
                ? OpenDialog1.execute("File data matriks (*.dat)|*.dat|Semua File (*.*)|*.*")
                : "mat" + QString::number(Kasus) + ".dat";
        if (!path || !readSystem(*path, system))
            return;
    }

    GuessVector TEBAKAN{};
    // A direct method on a matrix from a file has nothing to ask, so it runs without the dialog.
    const bool needsInput = Kasus == hilbert || Metode >= jacobi;
    if (needsInput && !askUntilAccepted(*FPirt, [&] { return readInput(*FPirt, TEBAKAN); }))
        return;
    if (Kasus == hilbert)
        ISIHILBERT(system.A, system.B, SystemSize);

    RetitleResultTabs();
    solve(system, TEBAKAN);
    loadReports(summaryFile, listingFile);
}

} // namespace quilmar
