// The heads and the lines that more than one family of methods writes.
#pragma once

#include "molk/equation.h"
#include "report/report.h"

namespace quilmar {

inline constexpr Head eulerHead{"Metode Euler", 13};
inline constexpr Head rk3Head{"Metode Runge Kutta orde 3", 25};
inline constexpr Head rk4Head{"Metode Runge Kutta orde 4", 25};

inline constexpr int tableDashCount = 25;

/// An abscissa, or an operand of a written-out formula.
NumberField shortValue(double value);

/// The value that a formula comes to.
NumberField resultValue(double value);

/// A variable in the table of the solution.
NumberField tableValue(double value);

void listPoint(LAPORAN& listing, Point point);

/// Opens the line that derives the value at x from the earlier value `base`.
void beginStepLine(LAPORAN& listing, double x, double base);

/// Ends a line with "+h*slope = y".
void endWithEulerFormula(LAPORAN& listing, double h, double slope, double y);

/// Ends a line with "+(h/2)*(startSlope+endSlope) = y".
void endWithHeunFormula(LAPORAN& listing, double h, double startSlope, double endSlope, double y);

/// Opens the line of a Runge-Kutta stage with "k1 = h*", for stage 0.
void beginStageLine(LAPORAN& listing, int stage, double h);

void summarizeTableHead(LAPORAN& summary);
void summarizePoint(LAPORAN& summary, Point point);

} // namespace quilmar
