#include "molk/equation.h"

#include "report/arithmetic.h"

namespace quilmar {
namespace {

// Single precision on purpose: it shows in the printed digits.
constexpr double decayRate = 0.8F;

void FXY(double X, double Y, CaseNumber KASUS, double& F) {
    const Extended x = X;
    const Extended y = Y;
    switch (KASUS) {
    case 1:
        F = store(4 * exp(-(x * decayRate)) - y * 0.5);
        break;
    case 2:
        F = store(-(y * 0.5));
        break;
    default:
        F = 0;
        break;
    }
}

} // namespace

double Equation::slope(Point at) const {
    double f = 0;
    FXY(at.x, at.y, KASUS, f);
    return f;
}

} // namespace quilmar
