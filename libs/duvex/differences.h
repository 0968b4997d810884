// The difference tables of the Newton and Newton-Gregory forms.
#pragma once

#include "duvex/duvex.h"
#include "duvex/window.h"
#include "report/report.h"

namespace quilmar {

/// Element [i][k] is the difference of order k at point i. At 80 kB, a table is too much to ask of
/// a caller's stack.
using DifferenceTable = std::array<TermList, maxPoints>;

/// A backward difference stands at the last of the points it is made of, the others at the first.
enum class Difference { Divided, Forward, Backward };

/// Fills the triangle that the window gives and leaves the rest of the table alone.
void fillDifferences(DifferenceTable& table, Difference kind, const Window& window);

/// The titles of the columns; that of a difference is `label` and its order.
void listDifferenceTitles(LAPORAN& listing, std::string_view label, int degree);

void listDifferences(LAPORAN& listing, const DifferenceTable& table, Difference kind,
                     const Window& window);

} // namespace quilmar
