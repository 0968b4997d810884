// Numbers to and from text, with a decimal point in every locale.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace quilmar {

/// The number that makes up the whole text, leading blanks aside. Nothing for any other text, and
/// for a number beyond the range of its type.
std::optional<double> parseReal(const QString& text);
std::optional<std::int32_t> parseInteger(const QString& text);

/// At most `precision` significant digits, without trailing zeros; in the form 1.5E20 when that is
/// too few for the integer part, or when the magnitude is below 0.00001.
QString generalText(double x, int precision = 15);

/// Exactly `decimals` decimals.
QString fixedText(double x, int decimals);

/// Rounded to `precision` significant digits, then written with `decimals` decimals; in the
/// general form when the integer part has more digits than that.
QString roundedText(double x, int precision, int decimals);

} // namespace quilmar
