#include "gorm/gorm.h"
#include "gorm/iteration.h"

#include <algorithm>

namespace quilmar {
namespace {

constexpr Layout layout{
    .listingHead = {"Hasil lelaran metode Newton Raphson Polinom :", 51},
    .methodLine = "   Metode\t   :Newton Raphson Polinom",
};

/// How far rounding errors may blur a root: absolutely up to 1, relatively beyond.
constexpr double maxBlur = 0x1p-10;

Extended blurAt(double x) {
    return maxBlur * std::max<Extended>(abs(x), 1);
}

struct Evaluation {
    Extended p = 0;
    Extended dp = 0;
    /// Times the precision of a type of reals, this bounds the error that the type leaves in p.
    Extended errorScale = 0;

    template <typename Real>
    [[nodiscard]] bool isLostInRounding() const {
        return abs(p) <= errorScale * std::numeric_limits<Real>::epsilon();
    }
};

/// The user chooses the scale of the coefficients, so |p| alone cannot tell a root: it is tiny all
/// around 0 for x^2 + 1e-14, which has none, and never small for 1e20 x^2 - 2e20.
struct Polynomial {
    const CoefficientVector& KOEF;
    int DERAJAT;

    [[nodiscard]] Evaluation at(Extended x) const {
        if (DERAJAT < 0 || DERAJAT > maxDegree)
            KESALAHANFATAL(FloatingPointFault::Invalid);
        Evaluation value;
        for (int i = DERAJAT; i >= 0; --i) {
            value.dp = value.dp * x + value.p;
            value.p = value.p * x + KOEF[i];
            value.errorScale = value.errorScale * abs(x) + DERAJAT * abs(KOEF[i]);
        }
        return value;
    }

    [[nodiscard]] Extended next(double x) const {
        const Evaluation value = at(x);
        if (isRootButForRounding(x, value) && isStepInVain(x, value))
            return x;
        return newtonStep(x, value.p, value.dp);
    }

    /// Whether p is 0 but for the rounding of its coefficients, here and not much farther off.
    /// That rounding can split a multiple root into complex ones, among which no step gets short.
    [[nodiscard]] bool isRootButForRounding(double x, const Evaluation& value) const {
        const auto mayVanish = [&](const Evaluation& there) {
            return DERAJAT * abs(there.p) <=
                   there.errorScale * std::numeric_limits<double>::epsilon();
        };
        return mayVanish(value) && !mayVanish(at(x - blurAt(x))) && !mayVanish(at(x + blurAt(x)));
    }

    /// A step that is short, or lowers |p|, may still give a simple root its last digits.
    [[nodiscard]] bool isStepInVain(double x, const Evaluation& value) const {
        if (value.dp == 0)
            return true;
        const double stepped = store(newtonStep(x, value.p, value.dp));
        return !isShortStep(x, stepped) && abs(at(stepped).p) >= abs(value.p);
    }

    /// Around a root of high multiplicity p is mere noise over a wide stretch, and 0 by chance.
    [[nodiscard]] bool isBlurredAt(double x) const {
        return at(x - blurAt(x)).isLostInRounding<long double>() &&
               at(x + blurAt(x)).isLostInRounding<long double>();
    }

    /// A short step shows only that some root is near, perhaps a complex one. Towards a real root
    /// every further step more than halves |p|, until it is lost; near a complex pair that stops.
    [[nodiscard]] bool hasRealRootBeside(double x) const {
        const auto isBeside = [&](double root) {
            return abs(Extended{root} - x) <= 2 * DERAJAT * Extended{stepTolerance};
        };
        // Towards a root at 0 the error shrinks as fast as p does, so p is never lost in it.
        if (KOEF[0] == 0 && isBeside(0))
            return true;
        double closer = x;
        for (Evaluation value = at(x); !value.isLostInRounding<double>();) {
            const Extended before = abs(value.p);
            closer = store(newtonStep(closer, value.p, value.dp));
            value = at(closer);
            if (abs(value.p) > before / 2)
                return false;
        }
        return isBeside(closer);
    }

    [[nodiscard]] bool isRoot(double x) const {
        const Evaluation value = at(x);
        return (isNegligible(value.p) || value.isLostInRounding<double>()) && !isBlurredAt(x) &&
               hasRealRootBeside(x);
    }
};

} // namespace

void POL(const std::int32_t& DERAJAT, const CoefficientVector& KOEF, double& TEBAKAN) {
    const Polynomial polynomial{KOEF, DERAJAT};
    const double guess = TEBAKAN;
    const Iteration iteration{
        .next = [&](double x) { return polynomial.next(x); },
        .isRoot =
            [&](double x) {
                return (x == guess && polynomial.at(x).p == 0) || polynomial.isRoot(x);
            },
        .persists = true,
    };
    iterate(layout, iteration, TEBAKAN);
}

} // namespace quilmar
