/*
 * Converts between text and numbers by means that ignore the locale. Reading goes through one
 * template, parse, which takes a text only as a whole. generalText and roundedText first round to
 * significant digits in toScientific, then let the exponent decide between plain and exponent
 * form.
 */
#include "platform/numbers.h"

#include <QStringList>
#include <array>
#include <charconv>
#include <cmath>

namespace quilmar {
namespace {

template <typename Number>
std::optional<Number> parse(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    const char* first = bytes.begin();
    // The zero byte that ends a QByteArray stops the loop, also for an empty text.
    while (*first == ' ')
        ++first;
    // from_chars takes no plus sign, so one is skipped. In "+-5" it is kept, and the text is
    // refused.
    if (first[0] == '+' && first[1] != '-')
        ++first;

    Number number{};
    const auto [last, error] = std::from_chars(first, bytes.end(), number);
    // Refuses an overflow, a rest as in "12abc", and the words "inf" and "nan", which from_chars
    // would read.
    if (error != std::errc{} || last != bytes.end() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

/// The value `mantissa` times ten to the power `exponent`, with one digit before the point.
struct Scientific {
    QString mantissa;
    int exponent;
};

Scientific toScientific(double x, int precision) {
    // to_chars rounds a half to even. This nudge is too small to affect anything but a half.
    const long double nudged = x * (1 + 0x1p-62L);
    // Zeroed, because to_chars writes no terminator and QString needs one.
    std::array<char, 48> text{};
    std::to_chars(text.begin(), text.end(), nudged, std::chars_format::scientific, precision - 1);
    const QStringList parts = QString(text.data()).split('e');
    return {parts[0], parts[1].toInt()};
}

double valueOf(const Scientific& number) {
    return (number.mantissa + 'e' + QString::number(number.exponent)).toDouble();
}

QString withoutTrailingZeros(QString text) {
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text;
}

} // namespace

std::optional<double> parseReal(const QString& text) {
    // Where long double has the wider range, 1e-400 fails here but succeeds below and becomes 0.
    // The bound of 1 keeps 1e400 refused.
    if (const auto number = parse<double>(text))
        return number;
    // Too small for a double is still a number.
    if (const auto wide = parse<long double>(text); wide && std::abs(*wide) < 1)
        return static_cast<double>(*wide);
    return std::nullopt;
}

std::optional<std::int32_t> parseInteger(const QString& text) {
    return parse<std::int32_t>(text);
}

QString generalText(double x, int precision) {
    const Scientific number = toScientific(x, precision);
    // With 15 digits, 1e15 has exponent 15 and becomes "1E15", while 0.00001 has exponent -5 and
    // stays plain.
    if (number.exponent >= precision || number.exponent < -5)
        return withoutTrailingZeros(number.mantissa) + 'E' + QString::number(number.exponent);
    return withoutTrailingZeros(fixedText(valueOf(number), precision - 1 - number.exponent));
}

QString fixedText(double x, int decimals) {
    const QString text = QString::number(x, 'f', decimals);
    // With two decimals, -0.001 would read "-0.00"; a zero loses its sign.
    return text.startsWith('-') && text.toDouble() == 0 ? text.mid(1) : text;
}

QString roundedText(double x, int precision, int decimals) {
    const Scientific number = toScientific(x, precision);
    return number.exponent >= precision ? generalText(x, precision)
                                        : fixedText(valueOf(number), decimals);
}

} // namespace quilmar
