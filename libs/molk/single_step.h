#pragma once

#include "report/interface.h"

namespace quilmar {

/// RK3 as the starter of a multistep method: it extends the listing and writes no table.
void AWALRK3(double X0, double Y0, int NLANGKAH, double H, double& HASIL, CaseNumber KASUS);

} // namespace quilmar
