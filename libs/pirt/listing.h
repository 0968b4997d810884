// The report lines that the methods share.
#pragma once

#include "pirt/pirt.h"
#include "report/report.h"

namespace quilmar {

/// Opens and heads both reports of a method.
Reports openReports(const Head& listingHead, std::string_view methodLine);

/// The rows of A, each followed by its element of B if DENGANB, and then an empty line.
void TULISMATRIKS(LAPORAN& listing, const Matrix& A, const Vector& B, int UKURAN, bool DENGANB);

/// One line for each unknown: the label, its number and its value.
void writeUnknowns(LAPORAN& laporan, const Vector& x, int n, std::string_view label = "X");

} // namespace quilmar
