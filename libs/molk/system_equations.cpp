/*
 * Holds the right-hand sides of the systems and the names of their variables, both chosen by
 * KASUS. The two switches must agree, so a new system needs a case in each.
 */
#include "molk/system_equations.h"

#include "report/arithmetic.h"

namespace quilmar {
namespace {

// Single precision on purpose: it shows in the printed digits.
constexpr double growth = 0.05F;
constexpr double stiffness = 0.15F;
constexpr double frequency = 1.8708F;

constexpr double capacitance = 0.25;

} // namespace

VariableNames variableNames(CaseNumber KASUS) {
    switch (KASUS) {
    case 3:
        return {"x", "y"};
    case 4:
        return {"y", "z"};
    default:
        return {"q", "i"};
    }
}

// Y1 and Y2 come by value, so F may be the array they were read from. An unlisted case gives zero
// slopes, which leaves the state unchanged.
void FSISTEM(double T, double Y1, double Y2, CaseNumber KASUS, OdeState& F) {
    const Extended t = T;
    const Extended y1 = Y1;
    const Extended y2 = Y2;
    switch (KASUS) {
    case 3:
        F = {store(t + y1 * y2), store(y1 - t)};
        break;
    case 4:
        F = {Y2, store(growth * y2 - stiffness * y1)};
        break;
    case 5:
        F = {Y2, store(sin(frequency * t) - y1 / capacitance)};
        break;
    default:
        F = {};
        break;
    }
}

} // namespace quilmar
