// MOLK: initial value problems of ordinary differential equations.
//
// KASUS selects the problem. The methods for one equation know
//   1  y' = 4 e^(-0.8x) - 0.5y
//   2  y' = -0.5y
// and the methods for a system of two know
//   3  x' = t + xy,  y' = x - t
//   4  y' = z,       z' = 0.05z - 0.15y
//   5  q' = i,       i' = sin(1.8708t) - q/0.25
// A case that a method does not know has the slope 0.
//
// A method starts from the value Y0 at the abscissa X0 and takes NLANGKAH steps of width H, which
// may be 0 or negative. It puts the last value into HASIL, the working of every step into
// "out1.tmp", and a table of the solution into "out2.tmp". There is no failure flag: a solution
// that outgrows the reals is a fatal error.
#pragma once

#include "report/interface.h"

namespace quilmar {

/// The two variables of a system, in the order given above.
using OdeState = std::array<double, 2>;

/// Euler's method. For a count below 1 it takes no step, and HASIL is Y0.
QUILMAR_EXPORT void EULER(const double& X0, const double& Y0, const std::int32_t& NLANGKAH,
                          const double& H, double& HASIL, const CaseNumber& KASUS);

/// Heun's method, called like EULER. Each step repeats its corrector until it settles, at most ten
/// times. The test is made in single precision, so a value beyond that range is an overflow.
QUILMAR_EXPORT void HEUN(const double& X0, const double& Y0, const std::int32_t& NLANGKAH,
                         const double& H, double& HASIL, const CaseNumber& KASUS);

/// The Runge-Kutta methods of orders 3 and 4, called like EULER.
QUILMAR_EXPORT void RK3(const double& X0, const double& Y0, const std::int32_t& NLANGKAH,
                        const double& H, double& HASIL, const CaseNumber& KASUS);
QUILMAR_EXPORT void RK4(const double& X0, const double& Y0, const std::int32_t& NLANGKAH,
                        const double& H, double& HASIL, const CaseNumber& KASUS);

/// The two-step midpoint rule, which is unstable over a long range. Its first step is EULER's,
/// taken and listed whatever the count; for a count below 2, HASIL is Y0.
QUILMAR_EXPORT void TITIKTENGAH(const double& X0, const double& Y0, const std::int32_t& NLANGKAH,
                                const double& H, double& HASIL, const CaseNumber& KASUS);

/// The predictor-correctors of Adams-Bashforth-Moulton, Milne-Simpson and Hamming. Their first
/// three steps are RK3's, taken and listed whatever the count. For a count below 4, HASIL is Y0;
/// any other overwrites Y0 with the value after step NLANGKAH - 3.
QUILMAR_EXPORT void PCAM(const double& X0, double& Y0, const std::int32_t& NLANGKAH,
                         const double& H, double& HASIL, const CaseNumber& KASUS);
QUILMAR_EXPORT void PCMS(const double& X0, double& Y0, const std::int32_t& NLANGKAH,
                         const double& H, double& HASIL, const CaseNumber& KASUS);
QUILMAR_EXPORT void PCHAM(const double& X0, double& Y0, const std::int32_t& NLANGKAH,
                          const double& H, double& HASIL, const CaseNumber& KASUS);

/// The methods of Euler, of Heun (with a single correction) and of Runge-Kutta for a system. For a
/// count below 1 they take one step.
QUILMAR_EXPORT void EULERSISTEM(const double& X0, const OdeState& Y0, const std::int32_t& NLANGKAH,
                                const double& H, OdeState& HASIL, const CaseNumber& KASUS);
QUILMAR_EXPORT void HEUNSISTEM(const double& X0, const OdeState& Y0, const std::int32_t& NLANGKAH,
                               const double& H, OdeState& HASIL, const CaseNumber& KASUS);
QUILMAR_EXPORT void RK3SISTEM(const double& X0, const OdeState& Y0, const std::int32_t& NLANGKAH,
                              const double& H, OdeState& HASIL, const CaseNumber& KASUS);
QUILMAR_EXPORT void RK4SISTEM(const double& X0, const OdeState& Y0, const std::int32_t& NLANGKAH,
                              const double& H, OdeState& HASIL, const CaseNumber& KASUS);

} // namespace quilmar
