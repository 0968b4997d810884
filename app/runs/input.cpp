/*
 * Repeats a dialog until its input passes a check or the user cancels, and counts the points of a
 * grid.
 */
#include "runs/input.h"

#include "utama.h"

#include <cmath>
#include <limits>

namespace quilmar {

bool askUntilAccepted(InputDialog& dialog, const std::function<Complaint()>& check) {
    while (dialog.ShowModal()) {
        Form1->RetitleResultTabs();
        const Complaint complaint = check();
        if (complaint.isEmpty())
            return true;
        showErrorBox(complaint);
    }
    return false;
}

std::int32_t pointCount(double a, double b, double h) {
    constexpr double most = std::numeric_limits<std::int32_t>::max();
    // Limited while still a double, since casting too large a value is undefined. From 0 to 1 by
    // 0.3, 3.33 rounds to 3 and gives 4 points.
    return static_cast<std::int32_t>(std::min(std::nearbyint((b - a) / h) + 1, most));
}

} // namespace quilmar
