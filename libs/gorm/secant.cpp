#include "gorm/gorm.h"
#include "gorm/iteration.h"

#include <utility>

namespace quilmar {
namespace {

constexpr double flatnessTolerance = 1e-9F;
constexpr std::string_view rootLabel = "Akar               =";

struct SecantMethod {
    Layout layout;
    /// The function through whose graph the secants are drawn.
    Extended (*curve)(const Equation& equation, double x);
};

/// f/f' has the roots of f, and all of them simple.
Extended quotient(const Equation& equation, double x) {
    const Extended f = equation.f(x);
    return f == 0 ? 0 : store(f / equation.df(x));
}

constexpr SecantMethod secant{
    .layout{
        .listingHead = {"Hasil lelaran metode Secant :", dashCount},
        .methodLine = "   Metode\t   : Secant",
        .rootLabel = rootLabel,
        .rootWidth = 20,
    },
    .curve = [](const Equation& equation, double x) { return equation.f(x); },
};

constexpr SecantMethod modifiedSecant{
    .layout{
        .listingHead = {"Hasil lelaran metode Secant Modifikasi, u(x) = f(x)/f'(x) :", 59},
        .methodLine = "   Metode\t   : Secant Modifikasi",
        .rootLabel = rootLabel,
    },
    .curve = quotient,
};

/// Iterates until a step is short or the secant flat. Returns false if the limit comes first.
bool settle(const SecantMethod& method, const Equation& equation, double& older, double& newer,
            LAPORAN& listing) {
    for (int i = 0;; ++i) {
        const Extended f0 = method.curve(equation, older);
        const Extended f1 = method.curve(equation, newer);
        if (abs(f1 - f0) < flatnessTolerance)
            return true;
        older = std::exchange(newer, store(newer - (Extended{newer} - older) * f1 / (f1 - f0)));
        listIteration(listing, i, newer);
        if (i == iterationLimit)
            return false;
        if (isShortStep(older, newer))
            return true;
    }
}

void solve(const SecantMethod& method, double& older, double& newer, CaseNumber KASUS) {
    Reports reports = openReports(method.layout);
    summarizeStart(reports.summary, "Tebakan Awal ke-1 : ", older);
    summarizeStart(reports.summary, "Tebakan Awal ke-2 : ", newer);
    const Equation equation(KASUS);
    runOpenMethod(reports, method.layout, newer, [&] {
        // A guess that is a root needs no secant, which the other guess might not even allow.
        if (equation.vanishesAt(older))
            std::swap(older, newer);
        return equation.vanishesAt(newer) ||
               (settle(method, equation, older, newer, reports.listing) &&
                isNegligible(equation.f(newer)));
    });
}

} // namespace

void SECANT(double& TEBAKAN1, double& TEBAKAN2, const CaseNumber& KASUS) {
    solve(secant, TEBAKAN1, TEBAKAN2, KASUS);
}

void SECMODIF(double& TEBAKAN1, double& TEBAKAN2, const CaseNumber& KASUS) {
    solve(modifiedSecant, TEBAKAN1, TEBAKAN2, KASUS);
}

} // namespace quilmar
