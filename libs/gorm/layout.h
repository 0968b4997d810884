// The report lines that the methods have in common.
#pragma once

#include "report/report.h"

#include <optional>

namespace quilmar {

inline constexpr int dashCount = 42;

/// The texts and widths in which the reports of one method differ from another's.
struct Layout {
    Head listingHead;
    std::string_view methodLine;
    std::string_view rootLabel = "Akar =         ";
    int rootWidth = 25;
};

Reports openReports(const Layout& layout);

void summarizeStart(LAPORAN& summary, std::string_view label, double value);

/// The row of iteration i.
template <typename... Points>
void listIteration(LAPORAN& listing, int i, Points... points) {
    TULISFORMAT(listing, KOLOMBULAT(i, 5), KOLOMDESIMAL(points, 15, 10)...);
}

/// Ends the summary with the root, or with `failure` if there is none, and closes both reports.
void conclude(Reports& reports, const Layout& layout, std::optional<double> root,
              std::string_view failure);

} // namespace quilmar
