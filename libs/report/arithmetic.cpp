/*
 * Except in abs, an argument is checked before the standard function sees it, so that a bad one is
 * reported as a MathError naming that function.
 */
#include "report/arithmetic.h"

#include <numbers>

namespace quilmar {
namespace {

long double logarithmArgument(Extended x, std::string_view function) {
    // Zero gives M6202, a negative x M6201.
    if (x <= 0)
        KESALAHANFATAL(x == 0 ? MathError::Singularity : MathError::Domain, function);
    return x.value();
}

long double angle(Extended x, std::string_view function) {
    if (abs(x) >= 0x1p31)
        KESALAHANFATAL(MathError::PrecisionLost, function);
    return x.value();
}

} // namespace

Extended abs(Extended x) {
    return std::abs(x.value());
}

Extended exp(Extended x) {
    // e^x is 2^(x log2 e), and extended precision ends just below 2^16384, so x = 11357 stops
    // here; the infinity would otherwise be reported as a floating-point fault.
    if (x.value() * std::numbers::log2e_v<long double> >= 16384)
        KESALAHANFATAL(MathError::Overflow, "exp");
    return std::exp(x.value());
}

Extended log(Extended x) {
    return std::log(logarithmArgument(x, "log"));
}

Extended log10(Extended x) {
    return std::log10(logarithmArgument(x, "log10"));
}

Extended sqrt(Extended x) {
    if (x < 0)
        KESALAHANFATAL(MathError::Domain, "sqrt");
    return std::sqrt(x.value());
}

Extended sin(Extended x) {
    return std::sin(angle(x, "sin"));
}

Extended cos(Extended x) {
    return std::cos(angle(x, "cos"));
}

} // namespace quilmar
