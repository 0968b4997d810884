/*
 * Advances the pair of equations by one step and writes out how the new values came about. Both
 * variables move together: their slopes are taken from the same point before either value changes.
 * Euler and Heun are written out here, while the two Runge-Kutta methods share one routine driven
 * by a Tableau. The numbers are computed first and listed afterwards, and a line opened by
 * beginResultLine has to be finished by an endWith call.
 */
#include "molk/system_steps.h"

#include "molk/lines.h"
#include "molk/tableau.h"
#include "report/arithmetic.h"

namespace quilmar {
namespace {

// Passed as a function pointer for the Runge-Kutta lines, where Euler and Heun pass shortValue.
NumberField wideValue(double value) {
    return KOLOMDESIMAL(value, 10, 4);
}

// T + H goes through store just as in solve, so the time in this heading is the one in the next
// summary row.
void listStepHead(LAPORAN& listing, std::string_view label, const SystemStep& step) {
    TULISFORMAT(listing, KOLOMTEKS(label), shortValue(store(Extended{step.T} + step.H)),
                KOLOMTEKS(":"));
}

/// Opens the line that derives variable u, up to its old value in the given field.
void beginResultLine(LAPORAN& listing, const SystemStep& step, int u, std::string_view equals,
                     NumberField (*field)(double)) {
    TULISFORMAT(listing, KOLOMTEKS(variableNames(step.KASUS)[u]), KOLOMTEKS("_"),
                KOLOMBULAT(step.I, 3), KOLOMTEKS(equals), field(step.YOLD[u]), BARISTERBUKA);
}

void listStage(LAPORAN& listing, int stage, double h, const OdeState& f, const OdeState& k) {
    beginStageLine(listing, stage, h);
    TULISFORMAT(listing, KOLOMTEKS("{"), wideValue(f[0]), KOLOMTEKS(","), wideValue(f[1]),
                KOLOMTEKS("} = {"), wideValue(k[0]), KOLOMTEKS(","), wideValue(k[1]),
                KOLOMTEKS("}"));
}

void endWithRungeKuttaFormula(LAPORAN& listing, const Tableau& tableau, const Increments& k,
                              double y) {
    listIncrements(listing, tableau, k, wideValue);
    TULISFORMAT(listing, KOLOMTEKS("= "), KOLOMDESIMAL(y, 15, 9));
}

OdeState slopes(const SystemStep& step, double t, const OdeState& y) {
    OdeState f{};
    FSISTEM(t, y[0], y[1], step.KASUS, f);
    return f;
}

// The plain Euler move from YOLD. It is the result of LANGKAHEULER and the predicted end point of
// LANGKAHHEUN.
OdeState alongSlopes(const SystemStep& step, const OdeState& f) {
    const Extended h = step.H;
    return {store(step.YOLD[0] + h * f[0]), store(step.YOLD[1] + h * f[1])};
}

// For each stage, both ordinates are built from the earlier increments, then both slopes are taken
// there, then both increments H * f are stored. Merging the loops over u would let the slopes see
// a half-built point.
void rungeKuttaStep(const Tableau& tableau, LAPORAN& listing, const SystemStep& step, OdeState& y) {
    constexpr TermOrder byStage{0, 1, 2, 3};

    // Starts at zero because stageOrdinate adds up every slot, including those of stages not yet
    // taken.
    std::array<Increments, variableCount> k{};
    for (int stage = 0; stage < tableau.stageCount; ++stage) {
        OdeState at{};
        for (int u = 0; u < variableCount; ++u)
            at[u] = tableau.stageOrdinate(stage, step.YOLD[u], k[u], byStage);
        const OdeState f = slopes(step, tableau.stageAbscissa(stage, step.T, step.H), at);
        for (int u = 0; u < variableCount; ++u)
            k[u][stage] = store(Extended{step.H} * f[u]);
        listStage(listing, stage, step.H, f, {k[0][stage], k[1][stage]});
    }
    for (int u = 0; u < variableCount; ++u)
        y[u] = tableau.nextOrdinate(step.YOLD[u], k[u], byStage);

    listStepHead(listing, " t = ", step);
    for (int u = 0; u < variableCount; ++u) {
        beginResultLine(listing, step, u, " = ", wideValue);
        endWithRungeKuttaFormula(listing, tableau, k[u], y[u]);
    }
}

} // namespace

void LANGKAHEULER(LAPORAN& listing, const SystemStep& step, OdeState& Y) {
    const OdeState f = slopes(step, step.T, step.YOLD);
    Y = alongSlopes(step, f);

    listStepHead(listing, " x = ", step);
    for (int u = 0; u < variableCount; ++u) {
        beginResultLine(listing, step, u, "= ", shortValue);
        endWithEulerFormula(listing, step.H, f[u], Y[u]);
    }
}

void LANGKAHHEUN(LAPORAN& listing, const SystemStep& step, OdeState& Y) {
    const Extended h = step.H;
    const OdeState start = slopes(step, step.T, step.YOLD);
    // The second slope is taken at T + H on the Euler prediction. The step then uses the mean of
    // both slopes: with YOLD = 1, H = 0.1 and slopes 2 and 4 the result is 1 + 0.05 * 6 = 1.3.
    const OdeState end = slopes(step, store(step.T + h), alongSlopes(step, start));
    for (int u = 0; u < variableCount; ++u)
        Y[u] = store(step.YOLD[u] + h / 2 * (Extended{start[u]} + end[u]));

    listStepHead(listing, " x = ", step);
    for (int u = 0; u < variableCount; ++u) {
        beginResultLine(listing, step, u, "= ", shortValue);
        endWithHeunFormula(listing, step.H, start[u], end[u], Y[u]);
    }
}

void LANGKAHRK3(LAPORAN& listing, const SystemStep& step, OdeState& Y) {
    rungeKuttaStep(thirdOrder, listing, step, Y);
}

void LANGKAHRK4(LAPORAN& listing, const SystemStep& step, OdeState& Y) {
    rungeKuttaStep(fourthOrder, listing, step, Y);
}

} // namespace quilmar
