// The systems of two equations.
#pragma once

#include "molk/molk.h"

#include <string_view>

namespace quilmar {

inline constexpr int variableCount = std::tuple_size_v<OdeState>;

using VariableNames = std::array<std::string_view, variableCount>;

VariableNames variableNames(CaseNumber KASUS);

/// F = the slopes of the variables Y1 and Y2 at T.
void FSISTEM(double T, double Y1, double Y2, CaseNumber KASUS, OdeState& F);

} // namespace quilmar
