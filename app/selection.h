// What the current run is about. The dialogs and the runs read it.
#pragma once

#include "report/interface.h"

namespace quilmar {

/// The number of a topic's method, from 1, in the order of its buttons.
using MethodNumber = std::int32_t;

/// The case and the method that were checked when "Selanjutnya...." was last pressed.
inline CaseNumber Kasus = 0;
inline MethodNumber Metode = 0;

/// The order of the linear system, as last read from a file or typed. It may be out of range.
inline std::int32_t SystemSize = 0;

// The cases and the methods of each topic that its dialog or its run must tell apart.

namespace nirlanjar {
enum : CaseNumber { thirdFunction = 3, polynomial };
enum : MethodNumber {
    bisection = 1,
    regulaFalsi,
    fixedPoint,
    newton,
    modifiedNewton,
    secant,
    modifiedSecant
};
} // namespace nirlanjar

namespace lanjar {
enum : CaseNumber { hilbert = 5, chosenFile = 7 };
enum : MethodNumber { jacobi = 5, gaussSeidel };
} // namespace lanjar

namespace interpolasi {
enum : CaseNumber { firstTable = 3, appliedProblem = 5 };
} // namespace interpolasi

namespace integrasi {
enum : CaseNumber { polynomial = 3, doubleIntegral, current, heatFlow };
enum : MethodNumber { trapezoid = 1, simpson13, simpson38, midpoint, romberg, firstGauss };
} // namespace integrasi

namespace diferensial {
enum : CaseNumber { firstSystem = 3 };
} // namespace diferensial

namespace turunan {
enum : CaseNumber { polynomial = 2, table };
} // namespace turunan

} // namespace quilmar
