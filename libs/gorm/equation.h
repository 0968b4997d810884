#pragma once

#include "report/arithmetic.h"
#include "report/interface.h"

#include <optional>

namespace quilmar {

// Single precision on purpose, like every fraction in the problems and the stopping rules: it shows
// in the printed digits.
inline constexpr double oneTenth = 0.1F;
inline constexpr double threeTenths = 0.3F;

/// The worked problem that a case number selects.
constexpr int problemOf(CaseNumber KASUS) {
    return static_cast<std::int16_t>(KASUS);
}

/// F = f, f' or f'' at X. A case without a function leaves F alone.
void FX(double X, CaseNumber KASUS, double& F);
void DFX(double X, CaseNumber KASUS, double& F);
void D2FX(double X, CaseNumber KASUS, double& F);

struct Interval {
    double lower;
    double upper;
};

/// An interval with every root of the case that can be computed well inside it.
Interval rootBounds(CaseNumber KASUS);

/// The result of `work`, or nothing if its arithmetic fails. A file error stays fatal.
template <typename Work>
auto attempt(Work work) -> std::optional<decltype(work())> {
    try {
        return work();
    } catch (const FatalError& error) {
        if (error.form() == FatalError::Form::File)
            throw;
        return std::nullopt;
    }
}

/// The equation f(x) = 0 of a case.
class Equation {
public:
    explicit Equation(CaseNumber KASUS) : kasus_(KASUS) {}

    [[nodiscard]] Extended f(double x) const { return evaluate(FX, x); }
    [[nodiscard]] Extended df(double x) const { return evaluate(DFX, x); }
    [[nodiscard]] Extended d2f(double x) const { return evaluate(D2FX, x); }

    /// Whether f can be computed at x and is exactly 0.
    [[nodiscard]] bool vanishesAt(double x) const {
        return attempt([&] { return f(x) == 0; }).value_or(false);
    }

private:
    Extended evaluate(decltype(FX)& evaluator, double x) const {
        // A case without a function thus ends in an invalid operation, not in a value of 0.
        double value = std::numeric_limits<double>::quiet_NaN();
        evaluator(x, kasus_, value);
        return value;
    }

    CaseNumber kasus_;
};

} // namespace quilmar
