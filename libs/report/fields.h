// The fixed-width fields that report lines are made of. They read the same in every locale.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quilmar {

/// Blanks, then a text. It refers to the text, which must outlive it.
struct TextField {
    int blanks;
    std::string_view text;
};

/// A number, right-justified, or asterisks when it is too wide.
struct NumberField {
    static constexpr int maxWidth = 48;

    std::array<char, maxWidth> characters;
    int width;

    [[nodiscard]] std::string_view text() const {
        return {characters.data(), static_cast<std::size_t>(width)};
    }
};

/// The whole text.
constexpr TextField KOLOMTEKS(std::string_view text) {
    return {0, text};
}

/// The text right-justified in `width`, or its first `width` characters.
constexpr TextField KOLOMTEKS(std::string_view text, int width) {
    const std::string_view kept = text.substr(0, width);
    return {width - static_cast<int>(kept.size()), kept};
}

NumberField KOLOMBULAT(std::int32_t n, int width);

/// `x` rounded to 16 significant digits and then to `decimals`, halves away from zero both times,
/// with no zero before the point. An infinity or a NaN is a fatal error.
NumberField KOLOMDESIMAL(double x, int width, int decimals);

/// A text of `count` dashes, at most 78.
std::string_view dashes(int count);

} // namespace quilmar
