// Checked arithmetic. An expression is evaluated in extended precision and rounded once, by
// `store`; whatever would give an infinity or a NaN is a fatal error instead.
//
// Faults are found by looking at the values, so the caller's floating-point flags and modes are
// neither read nor changed.
#pragma once

#include "report/fatal.h"

#include <cmath>
#include <compare>
#include <limits>

namespace quilmar {

static_assert(std::numeric_limits<long double>::digits >= 64,
              "the printed digits depend on extended precision");

/// A finite real in extended precision. One such operand makes a whole operation extended and
/// checked, as in `store(Extended{H} * slope + y)`.
class Extended {
public:
    Extended(long double value) : value_(value) {
        if (!std::isfinite(value)) [[unlikely]]
            KESALAHANFATAL(std::isnan(value) ? FloatingPointFault::Invalid
                                             : FloatingPointFault::Overflow);
    }
    Extended(double value) : Extended(static_cast<long double>(value)) {}
    Extended(int value) : value_(value) {}

    [[nodiscard]] long double value() const { return value_; }

    friend Extended operator-(Extended a) { return -a.value_; }
    friend Extended operator+(Extended a, Extended b) { return a.value_ + b.value_; }
    friend Extended operator-(Extended a, Extended b) { return a.value_ - b.value_; }
    friend Extended operator*(Extended a, Extended b) { return a.value_ * b.value_; }
    friend Extended operator/(Extended a, Extended b) {
        if (b.value_ == 0) [[unlikely]]
            KESALAHANFATAL(a.value_ == 0 ? FloatingPointFault::Invalid
                                         : FloatingPointFault::DivideByZero);
        return a.value_ / b.value_;
    }

    friend bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend std::partial_ordering operator<=>(Extended a, Extended b) {
        return a.value_ <=> b.value_;
    }

private:
    long double value_;
};

/// Rounds to a stored real: 8 bytes, unless `Stored` is `float`.
template <typename Stored = double>
Stored store(Extended x) {
    using Limits = std::numeric_limits<Stored>;
    // Half a unit in the last place above the largest value: from here on it rounds to infinity.
    constexpr long double overflow =
        Limits::max() / (2.0L - Limits::epsilon()) * (2.0L - Limits::epsilon() / 2.0L);
    if (std::abs(x.value()) >= overflow) [[unlikely]]
        KESALAHANFATAL(FloatingPointFault::Overflow);
    return static_cast<Stored>(x.value());
}

// Inside this namespace these hide the unchecked functions of the same names.
Extended abs(Extended x);
Extended exp(Extended x);
Extended log(Extended x);
Extended log10(Extended x);
Extended sqrt(Extended x);
Extended sin(Extended x);
Extended cos(Extended x);

} // namespace quilmar
