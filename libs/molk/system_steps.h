// One step of a system of two equations, by each of the four methods.
#pragma once

#include "molk/system_equations.h"
#include "report/report.h"

namespace quilmar {

/// Step number I, from 1: it leaves the values YOLD at T and has the width H.
struct SystemStep {
    double T;
    OdeState YOLD;
    double H;
    CaseNumber KASUS;
    int I;
};

/// Each lists the step and puts the values at T + H into Y.
void LANGKAHEULER(LAPORAN& listing, const SystemStep& step, OdeState& Y);
void LANGKAHHEUN(LAPORAN& listing, const SystemStep& step, OdeState& Y);
void LANGKAHRK3(LAPORAN& listing, const SystemStep& step, OdeState& Y);
void LANGKAHRK4(LAPORAN& listing, const SystemStep& step, OdeState& Y);

} // namespace quilmar
