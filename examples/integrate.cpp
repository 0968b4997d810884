/*
 * Integrates 1 + 3x^2 from 0 to 2 with ROMBERG, which gives 2 + 8 = 10. A nonzero flag prints
 * nothing and becomes the exit code.
 */
#include "zarb/zarb.h"

#include <iostream>

int main() {
    const quilmar::CoefficientVector polynomial{1, 0, 3}; // 1 + 3x^2
    const quilmar::CaseNumber polynomialCase = 3;
    quilmar::FailureFlag failed = 0;
    double integral = 0;
    try {
        quilmar::ROMBERG(0, 2, 8, polynomialCase, failed, integral, polynomial, 2);
    } catch (const quilmar::FatalError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    if (failed == 0)
        std::cout << integral << '\n'; // 10; the working is in out1.tmp and out2.tmp
    return failed;
}
