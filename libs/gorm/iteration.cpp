/*
 * Drives an iteration from a guess to a verdict and reports the outcome. iterate heads the reports
 * and passes settle to runOpenMethod, which takes x by reference because settle changes it in
 * place before the summary is concluded. An empty result from attempt counts as no root.
 */
#include "gorm/iteration.h"

namespace quilmar {
namespace {

constexpr double residualTolerance = 1e-5;

bool settle(const Iteration& iteration, double& x, LAPORAN& listing) {
    for (int i = 0;; ++i) {
        listIteration(listing, i, x);
        const double previous = x;
        x = store(iteration.next(previous));
        // The limit is tested after the step, so rows 0 to 1000 can appear, and each return leaves
        // the newest x unlisted.
        if (i == iterationLimit)
            return false;
        if (!isShortStep(previous, x))
            continue;
        if (iteration.isRoot(x))
            return true;
        if (!iteration.persists)
            return false;
    }
}

} // namespace

bool isShortStep(double from, double to) {
    return abs(Extended{to} - from) < stepTolerance;
}

bool isNegligible(Extended f) {
    return abs(f) <= residualTolerance;
}

void runOpenMethod(Reports& reports, const Layout& layout, const double& x,
                   const std::function<bool()>& reachesRoot) {
    const bool found = attempt(reachesRoot).value_or(false);
    conclude(reports, layout, found ? std::optional(x) : std::nullopt, "Lelaran divergen");
}

void iterate(const Layout& layout, const Iteration& iteration, double& x) {
    Reports reports = openReports(layout);
    summarizeStart(reports.summary, "Tebakan awal : ", x);
    runOpenMethod(reports, layout, x, [&] { return settle(iteration, x, reports.listing); });
}

Extended newtonStep(double x, Extended f, Extended df) {
    return f == 0 ? x : x - f / df;
}

} // namespace quilmar
