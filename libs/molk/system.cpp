/*
 * Integrates a system of two equations with four fixed-step methods that share one driver. Each
 * public routine hands solve a heading and a step routine, and solve alternates the step, the
 * advance of t and a new row of the summary. The listing receives the derivation of each step, the
 * summary only the table of t and the two values. HASIL is the running state: it is set from Y0,
 * overwritten by each step, and holds the last values on return.
 */
#include "molk/lines.h"
#include "molk/molk.h"
#include "molk/system_steps.h"
#include "report/arithmetic.h"

#include <algorithm>

namespace quilmar {
namespace {

using StepRoutine = void(LAPORAN& listing, const SystemStep& step, OdeState& Y);

void listInitialValues(LAPORAN& listing, const VariableNames& names, double t, const OdeState& y) {
    for (int u = 0; u < variableCount; ++u)
        TULISFORMAT(listing, KOLOMTEKS(" t = "), shortValue(t), KOLOMTEKS(": "),
                    KOLOMTEKS(names[u]), KOLOMTEKS("_0 = "), tableValue(y[u]));
}

void summarizeNames(LAPORAN& summary, const VariableNames& names) {
    TULISFORMAT(summary, KOLOMTEKS("t", 5), KOLOMTEKS(names[0], 15), KOLOMTEKS(names[1], 15));
    TULISBEBAS(summary, dashes(tableDashCount));
}

void summarizeState(LAPORAN& summary, double t, const OdeState& y) {
    TULISFORMAT(summary, shortValue(t), KOLOMTEKS(" ", 3), tableValue(y[0]), KOLOMTEKS(" ", 3),
                tableValue(y[1]));
}

// `start` is read in full before y is written and not again afterwards, so both may be the same
// array.
void solve(const Head& head, StepRoutine& takeStep, CaseNumber KASUS, double t,
           const OdeState& start, int n, double h, OdeState& y) {
    Reports reports(head, head);
    y = {store(start[0]), store(start[1])};
    const VariableNames names = variableNames(KASUS);
    summarizeNames(reports.summary, names);
    listInitialValues(reports.listing, names, t, y);
    summarizeState(reports.summary, t, y);
    // At least one step is taken: with n = 0 the summary still gets the starting row and one row
    // at t + h.
    for (int i = 0; i < std::max(n, 1); ++i) {
        TULISFORMAT(reports.listing);
        // The step receives a copy of y as YOLD, so the routine can write y and still list the old
        // values.
        takeStep(reports.listing, {.T = t, .YOLD = y, .H = h, .KASUS = KASUS, .I = i + 1}, y);
        // t moves only after the step, which adds H itself for its heading. It is accumulated, not
        // computed from i, so the rounding of each addition carries into the next.
        t = store(Extended{h} + t);
        summarizeState(reports.summary, t, y);
    }
    reports.close();
}

} // namespace

void EULERSISTEM(const double& X0, const OdeState& Y0, const std::int32_t& NLANGKAH,
                 const double& H, OdeState& HASIL, const CaseNumber& KASUS) {
    solve(eulerHead, LANGKAHEULER, KASUS, X0, Y0, NLANGKAH, H, HASIL);
}

void HEUNSISTEM(const double& X0, const OdeState& Y0, const std::int32_t& NLANGKAH, const double& H,
                OdeState& HASIL, const CaseNumber& KASUS) {
    solve({"Metode Heun", 13}, LANGKAHHEUN, KASUS, X0, Y0, NLANGKAH, H, HASIL);
}

void RK3SISTEM(const double& X0, const OdeState& Y0, const std::int32_t& NLANGKAH, const double& H,
               OdeState& HASIL, const CaseNumber& KASUS) {
    solve(rk3Head, LANGKAHRK3, KASUS, X0, Y0, NLANGKAH, H, HASIL);
}

void RK4SISTEM(const double& X0, const OdeState& Y0, const std::int32_t& NLANGKAH, const double& H,
               OdeState& HASIL, const CaseNumber& KASUS) {
    solve(rk4Head, LANGKAHRK4, KASUS, X0, Y0, NLANGKAH, H, HASIL);
}

} // namespace quilmar
