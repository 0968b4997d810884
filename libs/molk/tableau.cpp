/*
 * Turns the coefficients of a Tableau into the points and the result of a step for one variable.
 * Sums run in Extended and pass through store only at the end.
 */
#include "molk/tableau.h"

#include "report/arithmetic.h"

namespace quilmar {

double Tableau::stageAbscissa(int stage, double x, double h) const {
    return store(Extended{h} * stages[stage].node + x);
}

double Tableau::stageOrdinate(int stage, double y, const Increments& k,
                              const TermOrder& order) const {
    Extended sum = y;
    for (const int j : order)
        sum = sum + Extended{k[j]} * stages[stage].coupling[j];
    return store(sum);
}

// The weights are sixths, hence the division: with weights 1, 4, 1 and increments 1, 2, 3 the step
// adds 12 / 6 = 2. A three-stage table has weight 0 in the unused slot, so the loop can cover all
// four.
double Tableau::nextOrdinate(double y, const Increments& k, const TermOrder& order) const {
    Extended sum = 0;
    for (const int j : order)
        sum = sum + Extended{k[j]} * stages[j].weight;
    return store(sum / 6 + y);
}

void listIncrements(LAPORAN& listing, const Tableau& tableau, const Increments& k,
                    NumberField (*field)(double)) {
    for (int j = 0; j < tableau.stageCount; ++j) {
        TULISFORMAT(listing, KOLOMTEKS(j == 0 ? "+(" : "+"), BARISTERBUKA);
        if (const int weight = tableau.stages[j].weight; weight != 1)
            TULISFORMAT(listing, KOLOMBULAT(weight, 1), KOLOMTEKS("*"), BARISTERBUKA);
        TULISFORMAT(listing, field(k[j]), BARISTERBUKA);
    }
    TULISFORMAT(listing, KOLOMTEKS(")/6"), BARISTERBUKA);
}

} // namespace quilmar
