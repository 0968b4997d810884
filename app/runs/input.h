// What the six runs share on the way from a dialog to checked values.
#pragma once

#include "platform/input_dialog.h"
#include "report/interface.h"

#include <functional>

namespace quilmar {

/// The message of a rule that failed; empty when the input is accepted.
using Complaint = QString;

/// Shows the dialog until `check` has no complaint of what it holds at OK. False on Cancel.
bool askUntilAccepted(InputDialog& dialog, const std::function<Complaint()>& check);

/// The first N points of a function.
struct PointTable {
    PointArray X{};
    PointArray Y{};
    std::int32_t N = 0;
};

/// The number of points from a to b in steps of h > 0, the last step rounded. A count beyond 32
/// bits is the largest that fits.
std::int32_t pointCount(double a, double b, double h);

// Complaints that several topics make.
inline constexpr const char* nonNumeric = "Masukan mengandung karakter non-numerik";
inline constexpr const char* nonNumericExclaimed = "Masukan mengandung karakter non-numerik!";
inline constexpr const char* reversedInterval = "Awal harus lebih kecil dari akhir!";
inline constexpr const char* degreeOutOfRange = "Derajat harus >0 dan <=50!";
inline constexpr const char* stepNotPositive = "Lebar upaselang tidak boleh <=0!";
inline constexpr const char* tooManyPoints = "Jumlah titik data harus <=101";

} // namespace quilmar
