#include "report/fields.h"

#include "report/arithmetic.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace quilmar {
namespace {

constexpr int significantDigits = 16;

constexpr auto powersOfTen = [] {
    std::array<std::uint64_t, significantDigits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = 10 * powers[i - 1];
    return powers;
}();

/// The magnitude `digits` / 10^`decimals`.
struct Decimal {
    std::uint64_t digits = 0;
    int decimals = 0;
};

/// Rounds to at most `decimals`, halves going up.
Decimal rounded(Decimal value, int decimals) {
    const int dropped = value.decimals - decimals;
    if (dropped <= 0)
        return value;
    if (dropped > significantDigits)
        return {0, decimals};
    const std::uint64_t unit = powersOfTen[dropped];
    return {(value.digits + unit / 2) / unit, decimals};
}

/// A positive magnitude to `count` significant digits, halves going to even.
Decimal convert(double magnitude, int count) {
    std::array<char, 32> text; // d.ddde+xx
    const char* const end =
        std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::scientific, count - 1)
            .ptr;
    text[1] = text[0];
    Decimal value;
    std::from_chars(&text[1], end, value.digits);
    int power = 0;
    std::from_chars(&text[count + 3], end, power);
    value.decimals = count - 1 - (text[count + 2] == '-' ? -power : power);
    return value;
}

/// How many decimals it takes to write a positive x exactly: as many as it has binary places.
int exactDecimals(double x) {
    int exponent = 0;
    const auto significand = static_cast<std::uint64_t>(std::frexp(x, &exponent) * 0x1p53);
    return 53 - exponent - std::countr_zero(significand);
}

/// A positive magnitude to 16 significant digits, halves going up.
Decimal significant(double magnitude) {
    const Decimal value = convert(magnitude, significantDigits);
    const bool wasAHalf = exactDecimals(magnitude) == value.decimals + 1;
    return wasAHalf ? rounded(convert(magnitude, significantDigits + 1), value.decimals) : value;
}

/// A magnitude rounded to 16 significant digits and then to `decimals`.
Decimal shown(double magnitude, int decimals) {
    // The first rounding moves a value by less than 1e-15 of itself. Unless that could carry it
    // across a half, it cannot show, and the slow conversion is not needed.
    if (decimals <= significantDigits) {
        const double scaled = magnitude * static_cast<double>(powersOfTen[decimals]);
        if (scaled < 1e14) {
            const auto nearest = std::llrint(scaled);
            if (std::abs(scaled - static_cast<double>(nearest)) < 0.5 - 1e-15 * (scaled + 1))
                return {static_cast<std::uint64_t>(nearest), decimals};
        }
    }
    return magnitude == 0 ? Decimal{0, decimals} : rounded(significant(magnitude), decimals);
}

NumberField filledField(char filler, int width) {
    NumberField field{{}, width};
    field.characters.fill(filler);
    return field;
}

} // namespace

NumberField KOLOMBULAT(std::int32_t n, int width) {
    NumberField field = filledField(' ', width);
    char* const first = field.characters.data();
    const auto [end, error] = std::to_chars(first, first + width, n);
    if (error != std::errc{})
        return filledField('*', width);
    std::rotate(first, end, first + width);
    return field;
}

NumberField KOLOMDESIMAL(double x, int width, int decimals) {
    Decimal value = shown(std::abs(store(x)), decimals);
    const bool negative = x < 0 && value.digits != 0;

    // From right to left, until the digits or the room run out.
    NumberField field = filledField(' ', width);
    int column = width;
    const auto prepend = [&](char character) {
        if (--column >= 0)
            field.characters[column] = character;
    };
    const auto prependDigit = [&](int place) {
        if (place > value.decimals)
            return prepend('0');
        prepend(static_cast<char>('0' + value.digits % 10));
        value.digits /= 10;
    };
    for (int place = decimals; place > 0; --place)
        prependDigit(place);
    prepend('.');
    if (decimals == 0 && value.digits == 0)
        prepend('0');
    for (int place = 0; value.digits != 0; --place)
        prependDigit(place);
    if (negative)
        prepend('-');
    return column >= 0 ? field : filledField('*', width);
}

std::string_view dashes(int count) {
    constexpr std::string_view longest =
        "------------------------------------------------------------------------------";
    return longest.substr(0, count);
}

} // namespace quilmar
