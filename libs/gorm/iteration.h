// What the open methods have in common: when they stop, and what they may then call a root.
#pragma once

#include "gorm/equation.h"
#include "gorm/layout.h"

#include <functional>

namespace quilmar {

inline constexpr int iterationLimit = 1000;
inline constexpr double stepTolerance = 1e-6F;

bool isShortStep(double from, double to);

/// Whether a function value is small enough for a root. A short step alone proves nothing: the
/// iterates also crowd at a pole of f, and beside a point where it is huge.
bool isNegligible(Extended f);

/// Runs an open method whose reports are headed, and concludes them. `reachesRoot` iterates on x
/// and tells whether it ends as a root.
void runOpenMethod(Reports& reports, const Layout& layout, const double& x,
                   const std::function<bool()>& reachesRoot);

/// An open method that makes each iterate from the one before.
struct Iteration {
    std::function<Extended(double x)> next;
    std::function<bool(double x)> isRoot;
    /// Whether it carries on after a short step that has not reached a root.
    bool persists = false;
};

/// Runs the iteration from the guess x, in place, and writes both reports.
void iterate(const Layout& layout, const Iteration& iteration, double& x);

/// The Newton-Raphson step from x. At a root it stays, even where the slope is 0 too.
Extended newtonStep(double x, Extended f, Extended df);

} // namespace quilmar
