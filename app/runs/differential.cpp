#include "dlgdif.h"
#include "molk/molk.h"
#include "result_pages.h"
#include "runs/input.h"
#include "utama.h"

#include <cmath>

namespace quilmar {

using namespace diferensial;

namespace {

constexpr double X0 = 0;
constexpr OdeState initialValues[]{{2, 0}, {0.5, 0}, {0, 1}, {1, 0}, {0, 0}};

/// A step takes some hundred bytes of listing; a slip of the finger should not fill the disk.
constexpr int maxSteps = 1'000'000;

struct Steps {
    double H = 0;
    std::int32_t NLANGKAH = 0;
};

/// A quotient that is whole but for a rounding error, as 0.3 / 0.1 is, counts as whole.
double stepsToReach(double end, double H) {
    const double quotient = (end - X0) / H;
    const double nearest = std::nearbyint(quotient);
    return std::abs(quotient - nearest) <= wholeStepTolerance ? nearest : nearest + 1;
}

Complaint readSteps(const TFdif& dialog, Steps& steps) {
    double end = 0;
    if (!dialog.Edit1->read(end) || !dialog.Edit2->read(steps.H))
        return nonNumeric;
    if (end < X0)
        return "Absis harus >= " + generalText(X0);
    if (steps.H <= 0)
        return "Ukuran langkah harus > 0";
    const double count = stepsToReach(end, steps.H);
    if (count > maxSteps)
        return "Jumlah langkah harus <=" + QString::number(maxSteps);
    steps.NLANGKAH = static_cast<std::int32_t>(count);
    return {};
}

void solve(const Steps& steps) {
    const struct {
        std::function<decltype(PCAM)> oneEquation;
        /// Null where the method is not offered for systems.
        decltype(EULERSISTEM)* system = nullptr;
    } methods[]{
        {EULER, EULERSISTEM},
        {HEUN, HEUNSISTEM},
        {TITIKTENGAH},
        {RK3, RK3SISTEM},
        {RK4, RK4SISTEM},
        {PCAM},
        {PCHAM},
        {PCMS},
    };
    const auto& method = methods[Metode - 1];

    OdeState Y0 = initialValues[Kasus - 1];
    OdeState HASIL{};
    if (Kasus >= firstSystem && method.system != nullptr)
        method.system(X0, Y0, steps.NLANGKAH, steps.H, HASIL, Kasus);
    else
        method.oneEquation(X0, Y0[0], steps.NLANGKAH, steps.H, HASIL[0], Kasus);
}

} // namespace

void TForm1::BdifClick() {
    ReadDiferensialChoice();
    Steps steps;
    if (!askUntilAccepted(*Fdif, [&] { return readSteps(*Fdif, steps); }))
        return;

    try {
        solve(steps);
    } catch (const FatalError& error) {
        if (error.form() == FatalError::Form::File)
            throw;
        // A solution may really grow without bound. The steps up to there are worth reading.
        showFailure(std::current_exception());
    }
    Memo2->setBytes({});
    LoadResultFile(*Memo1, listingFile);
}

} // namespace quilmar
