// The Runge-Kutta formulas, for one variable at a time.
#pragma once

#include "report/report.h"

namespace quilmar {

inline constexpr int maxStages = 4;

/// The increments k1, k2, ... of one variable; 0 for a stage not yet taken.
using Increments = std::array<double, maxStages>;

/// The order in which a sum takes the increments. It decides how the sum is rounded.
using TermOrder = std::array<int, maxStages>;

struct Tableau {
    struct Stage {
        /// Where the slope is taken, as a fraction of the step.
        double node;
        /// The multiples of the earlier increments that lead there.
        std::array<double, maxStages> coupling;
        /// The stage's share of the step, in sixths.
        int weight;
    };

    int stageCount;
    std::array<Stage, maxStages> stages;

    [[nodiscard]] double stageAbscissa(int stage, double x, double h) const;
    [[nodiscard]] double stageOrdinate(int stage, double y, const Increments& k,
                                       const TermOrder& order) const;
    [[nodiscard]] double nextOrdinate(double y, const Increments& k, const TermOrder& order) const;
};

inline constexpr Tableau thirdOrder{
    .stageCount = 3,
    .stages = {{
        {0, {}, 1},
        {0.5, {0.5}, 4},
        {1, {-1, 2}, 1},
    }},
};

inline constexpr Tableau fourthOrder{
    .stageCount = 4,
    .stages = {{
        {0, {}, 1},
        {0.5, {0.5}, 2},
        {0.5, {0, 0.5}, 2},
        {1, {0, 0, 1}, 1},
    }},
};

/// Continues a line with the weighted increments, as in "+(k1+4*k2+k3)/6".
void listIncrements(LAPORAN& listing, const Tableau& tableau, const Increments& k,
                    NumberField (*field)(double));

} // namespace quilmar
