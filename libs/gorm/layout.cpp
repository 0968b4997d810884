/*
 * Opens, fills and ends the two reports of a method, using the texts and widths of its Layout.
 */
#include "gorm/layout.h"

namespace quilmar {

Reports openReports(const Layout& layout) {
    return {layout.listingHead, {layout.methodLine, dashCount}};
}

void summarizeStart(LAPORAN& summary, std::string_view label, double value) {
    TULISFORMAT(summary, KOLOMTEKS(label), KOLOMDESIMAL(value, 10, 5));
}

void conclude(Reports& reports, const Layout& layout, std::optional<double> root,
              std::string_view failure) {
    // Both outcomes are written before the reports close, since the summary takes no line
    // afterwards.
    if (root)
        TULISFORMAT(reports.summary, KOLOMTEKS(layout.rootLabel),
                    KOLOMDESIMAL(*root, layout.rootWidth, 15));
    else
        TULISBEBAS(reports.summary, failure);
    reports.close();
}

} // namespace quilmar
