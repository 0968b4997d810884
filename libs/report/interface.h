// What the six method libraries and their callers have in common.
//
// Every routine has C linkage and takes its arguments by reference. It writes its reports into the
// current directory and has closed them when it returns or throws. No routine is re-entrant.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#define QUILMAR_EXPORT extern "C" [[gnu::visibility("default")]]

namespace quilmar {

/// The number of a worked problem, from 1. Each library lists its own.
using CaseNumber = std::int32_t;

/// 0 for no failure, 1 for a failure.
using FailureFlag = std::uint8_t;

inline constexpr int maxPoints = 101;
/// One half of a point table: its abscissas or its ordinates.
using PointArray = std::array<double, maxPoints>;

/// A number of steps that is this close to a whole number counts as whole.
inline constexpr double wholeStepTolerance = 1e-9;

inline constexpr int maxDegree = 50;
/// A polynomial: element i is the coefficient of x to the power i.
using CoefficientVector = std::array<double, maxDegree + 1>;

/// The two reports: lines of text, each ending in CR LF.
inline constexpr const char* listingFile = "out1.tmp";
inline constexpr const char* summaryFile = "out2.tmp";

/// The one exception that a routine throws. Its reports are closed, holding what was written, and
/// the library is ready for the next call.
class [[gnu::visibility("default")]] FatalError : public std::runtime_error {
public:
    enum class Form {
        File,          ///< "F6416: OPEN(out1.tmp) - file not found"
        Math,          ///< "M6202: MATH - log10"
        FloatingPoint, ///< "floating-point error: overflow"
    };

    FatalError(Form form, const std::string& text) : std::runtime_error(text), form_(form) {}

    [[nodiscard]] Form form() const {
        return form_;
    }

private:
    Form form_;
};

/// A library's exit procedure, which runs when the library is unloaded. Returns 1.
QUILMAR_EXPORT int WEP(int reason);

} // namespace quilmar
