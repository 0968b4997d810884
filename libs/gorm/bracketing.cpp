/*
 * Finds a root by shrinking an interval over which the function changes sign. solve opens the
 * reports, evaluates both ends and lets narrow run the loop; a BracketingMethod supplies the inner
 * point and the texts, so that bisection and regula falsi share the rest. The ends refer to the
 * caller's variables, which therefore hold the narrowed interval afterwards.
 */
#include "gorm/equation.h"
#include "gorm/gorm.h"
#include "gorm/layout.h"

#include <algorithm>

namespace quilmar {
namespace {

/// For the width of the interval and for |f| alike.
constexpr double tolerance = 1e-5F;

struct End {
    // A reference: copies of an End share the abscissa but have their own f.
    double& x;
    Extended f;
    /// So that the end which the very first step keeps is halved at once.
    bool keptLastTime = true;
};

struct BracketingMethod {
    Layout layout;
    double (*innerPoint)(const End& a, const End& b);
    /// Halving f at an end that is kept again draws the next point towards it.
    bool halvesKeptValue = false;
};

double midpoint(const End& a, const End& b) {
    return store((Extended{a.x} + b.x) / 2);
}

double falsePosition(const End& a, const End& b) {
    // With f = -1 at 0 and 3 at 1, the line crosses zero at 1 - 3 * 1 / 4 = 0.25. nextPoint comes
    // here when neither value is 0, and their signs differ, so the divisor is not 0.
    const double m = store(b.x - b.f * (Extended{b.x} - a.x) / (b.f - a.f));
    // Between ends of very different size, rounding can throw the point out of the interval.
    return std::clamp(m, std::min(a.x, b.x), std::max(a.x, b.x));
}

constexpr BracketingMethod bisection{
    .layout{
        .listingHead = {"Hasil lelaran metode Bagidua", dashCount},
        .methodLine = "   Metode\t   :Bagidua",
    },
    .innerPoint = midpoint,
};

constexpr BracketingMethod regulaFalsi{
    .layout{
        .listingHead = {"Hasil lelaran metode Regula Falsi :", dashCount},
        .methodLine = "   Metode\t   :Regula Falsi",
        .rootLabel = "Akar  =        ",
    },
    .innerPoint = falsePosition,
    .halvesKeptValue = true,
};

void moveEnd(const BracketingMethod& method, End& moved, End& kept, double x, Extended f) {
    moved.x = x;
    moved.f = f;
    moved.keptLastTime = false;
    // Without this, one end could stay put for many steps while the other creeps towards the root.
    // Halving keeps the sign of f, on which the bracket rests.
    if (method.halvesKeptValue && kept.keptLastTime)
        kept.f = store(kept.f / 2);
    kept.keptLastTime = true;
}

double nextPoint(const BracketingMethod& method, const End& a, const End& b) {
    // A root at an end becomes the next point, so that narrow finds f below the tolerance there
    // and closes the interval on it.
    if (a.f == 0)
        return a.x;
    return b.f == 0 ? b.x : method.innerPoint(a, b);
}

std::optional<double> narrow(const BracketingMethod& method, const Equation& equation, End a, End b,
                             LAPORAN& listing) {
    // A product of 0 passes, since one end is then a root itself.
    if (a.f * b.f > 0)
        return std::nullopt;
    for (int i = 0;; ++i) {
        const double m = nextPoint(method, a, b);
        listIteration(listing, i, a.x, m, b.x);
        const Extended fm = equation.f(m);
        if (abs(fm) < tolerance)
            a.x = b.x = m;
        else if (a.f * fm < 0)
            moveEnd(method, b, a, m, fm);
        else
            moveEnd(method, a, b, m, fm);
        if (abs(Extended{a.x} - b.x) < tolerance)
            return m;
    }
}

void solve(const BracketingMethod& method, double& a, double& b, CaseNumber KASUS) {
    Reports reports = openReports(method.layout);
    // The starting values are written first, since narrow overwrites a and b.
    summarizeStart(reports.summary, "Awal  selang : ", a);
    summarizeStart(reports.summary, "Akhir selang : ", b);
    const Equation equation(KASUS);
    const std::optional<double> root =
        narrow(method, equation, {a, equation.f(a)}, {b, equation.f(b)}, reports.listing);
    conclude(reports, method.layout, root, "Tidak ada akar!");
}

} // namespace

void BAGIDUA(double& AWAL, double& AKHIR, const CaseNumber& KASUS) {
    solve(bisection, AWAL, AKHIR, KASUS);
}

void REGFALSI(double& AWAL, double& AKHIR, const CaseNumber& KASUS) {
    solve(regulaFalsi, AWAL, AKHIR, KASUS);
}

} // namespace quilmar
