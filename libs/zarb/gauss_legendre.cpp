/*
 * Integrates a function over [a, b] with the Gauss-Legendre rules of two to six nodes. Each rule
 * is a constant with its nodes, weights and report texts, and integrate serves them all: it opens
 * the reports, maps each node into the interval, adds up the weighted values and writes out the
 * formula with its result. The factors in the printed formula are fixed text, separate from the
 * weights used in the sum, so a change to a weight has to be made in both places.
 */
#include "report/arithmetic.h"
#include "report/report.h"
#include "zarb/integrand.h"
#include "zarb/zarb.h"

namespace quilmar {
namespace {

constexpr int maxNodes = 6;

// The position lies in [-1, 1]. The weight counts only after division by the rule's weightDivisor.
struct Node {
    double position;
    double weight;
    /// What stands before the node's value in the formula.
    std::string_view label;
};

// The weights over weightDivisor must add up to 2, the length of [-1, 1], because integrate halves
// the sum. Three points give (5 + 8 + 5) / 9 = 2.
struct GaussRule {
    Head listingHead;
    Head summaryHead;
    int nodeCount;
    // A rule with fewer nodes leaves the remaining elements zeroed; loops stop at nodeCount and do
    // not reach them.
    std::array<Node, maxNodes> nodes;
    int weightDivisor = 1;
    std::string_view closing = ")/2 = ";
};

// The nodes and weights are in single precision on purpose: it shows in the printed digits. The
// labels are fixed texts, irregular asterisks and blanks included.

constexpr GaussRule twoPoints{
    .listingHead = {"Hasil Metode Gauss Legendre Dua Titik", 42},
    .summaryHead = {"Metode\t   :   Gauss Legendre Dua Titik", 47},
    .nodeCount = 2,
    .nodes = {{
        {-0.57735026F, 1, ")*(1.000000000*"},
        {0.57735026F, 1, "+1.000000000"},
    }},
    .closing = ")/2 ",
};

constexpr double rootOfThreeFifths = 0.7745966692414834;

// The weights are whole numbers over a divisor of 9, so 5/9 and 8/9 are never rounded on their
// own: integrate multiplies first and divides afterwards.
constexpr GaussRule threePoints{
    .listingHead = {"Hasil Metode Gauss Legendre Tiga Titik", 47},
    .summaryHead = {"Metode\t   :   Gauss Legendre Tiga Titik", 48},
    .nodeCount = 3,
    .nodes = {{
        {-rootOfThreeFifths, 5, ")*(0.555555556*"},
        {0, 8, "+0.888888889"},
        {rootOfThreeFifths, 5, "+0.555555556*"},
    }},
    .weightDivisor = 9,
    .closing = ")/2 ",
};

// The nodes come in pairs of opposite sign with equal weights, so odd powers of the position
// cancel. A rule of n nodes is exact for polynomials up to degree 2n - 1, here 7, apart from
// rounding.
constexpr GaussRule fourPoints{
    .listingHead = {"Hasil Metode Gauss Legendre Empat Titik", 47},
    .summaryHead = {"Metode\t   :   Gauss Legendre Empat Titik", 48},
    .nodeCount = 4,
    .nodes = {{
        {-0.8611363F, 0.34785485F, ")*(0.347854845*"},
        {-0.33998105F, 0.65214515F, "+0.652145155"},
        {0.33998105F, 0.65214515F, "+0.652145155*"},
        {0.8611363F, 0.34785485F, "+0.347854845*"},
    }},
};

// An odd number of nodes puts one at 0, which maps to the middle of the interval.
constexpr GaussRule fivePoints{
    .listingHead = {"Hasil Metode Gauss Legendre Lima Titik", 47},
    .summaryHead = {"Metode\t   :   Gauss Legendre Lima Titik", 48},
    .nodeCount = 5,
    .nodes = {{
        {-0.90617985F, 0.23692688F, ")*(0.236926885*"},
        {-0.5384693F, 0.47862867F, "+0.     478628670*"},
        {0, 0.5688889F, "+0.568888889*"},
        {0.5384693F, 0.47862867F, "+0.478628670*"},
        {0.90617985F, 0.23692688F, "+0.236926885*"},
    }},
};

constexpr GaussRule sixPoints{
    .listingHead = {"Hasil Metode Gauss Legendre Enam Titik", 47},
    .summaryHead = {"Metode\t   :   Gauss Legendre Enam Titik", 48},
    .nodeCount = 6,
    .nodes = {{
        {-0.9324695F, 0.17132449F, ")*(0.171324492*"},
        {-0.6612094F, 0.36076158F, "+0.360761573*"},
        {-0.2386192F, 0.46791393F, "+0.467913935*"},
        {0.2386192F, 0.46791393F, "+0.467913935*"},
        {0.6612094F, 0.36076158F, "+0.360761573*"},
        {0.9324695F, 0.17132449F, "+0.171324492"},
    }},
};

using NodeValues = std::array<double, maxNodes>;

/// Maps the node SIMPUL of [-1, 1] onto [AWAL, AKHIR].
void TRANSFORMASI(double AWAL, double AKHIR, double SIMPUL, double& X) {
    // The position -1 gives AWAL and 1 gives AKHIR. From 1 to 3, the position -0.57735 gives (2 *
    // -0.57735 + 4) / 2 = 1.42265.
    X = store(((Extended{AKHIR} - AWAL) * SIMPUL + (Extended{AWAL} + AKHIR)) / 2);
}

void summarize(LAPORAN& summary, const GaussRule& rule, double a, double b, const NodeValues& f,
               double integral) {
    // The label of the first node closes the bracket opened here and opens the one around the sum,
    // which rule.closing ends.
    TULISFORMAT(summary, KOLOMTEKS(" Hampiran integrasi=("), KOLOMDESIMAL(b, 5, 3), KOLOMTEKS("-"),
                KOLOMDESIMAL(a, 5, 3), BARISTERBUKA);
    for (int k = 0; k < rule.nodeCount; ++k)
        TULISFORMAT(summary, KOLOMTEKS(rule.nodes[k].label), KOLOMDESIMAL(f[k], 10, 5),
                    BARISTERBUKA);
    TULISFORMAT(summary, KOLOMTEKS(rule.closing));
    TULISFORMAT(summary, KOLOMTEKS("=", 20), KOLOMDESIMAL(integral, 25, 15));
}

void integrate(const GaussRule& rule, double a, double b, CaseNumber KASUS, double& integral,
               const CoefficientVector& KOEF, int DERAJAT) {
    Reports reports(rule.listingHead, rule.summaryHead);
    // The GL entries take no failure flag, so the integrand gets a local one and the result of
    // evaluate alone decides.
    FailureFlag undefined = 0;
    const Integrand integrand{KASUS, KOEF, DERAJAT, undefined};

    // Starts at zero because the integrand leaves the value alone for a case or an x that it does
    // not cover; such a node adds nothing to the sum.
    NodeValues f{};
    Extended sum = 0;
    for (int k = 0; k < rule.nodeCount; ++k) {
        double x = 0;
        TRANSFORMASI(a, b, rule.nodes[k].position, x);
        // An undefined node ends the work: the reports hold just their heads and the caller's
        // result stays as it was.
        if (!integrand.evaluate(x, f[k])) {
            reports.close(Reports::Order::SummaryFirst);
            return;
        }
        sum = sum + Extended{f[k]} * rule.nodes[k].weight / rule.weightDivisor;
    }
    // Half the length scales the sum from [-1, 1] to [a, b], and turns its sign when b is below a.
    // For x^2 from 0 to 1, two points give (0.04466 + 0.62201) * 1 / 2 = 0.33333.
    integral = store(sum * (Extended{b} - a) / 2);
    summarize(reports.summary, rule, a, b, f, integral);
    reports.close(Reports::Order::SummaryFirst);
}

} // namespace

// The entries differ in the rule alone. The caller learns of an undefined node only from HASIL
// being unchanged.
void GL2TITIK(const double& AWAL, const double& AKHIR, const CaseNumber& KASUS, double& HASIL,
              const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    integrate(twoPoints, AWAL, AKHIR, KASUS, HASIL, KOEF, DERAJAT);
}

void GL3TITIK(const double& AWAL, const double& AKHIR, const CaseNumber& KASUS, double& HASIL,
              const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    integrate(threePoints, AWAL, AKHIR, KASUS, HASIL, KOEF, DERAJAT);
}

void GL4TITIK(const double& AWAL, const double& AKHIR, const CaseNumber& KASUS, double& HASIL,
              const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    integrate(fourPoints, AWAL, AKHIR, KASUS, HASIL, KOEF, DERAJAT);
}

void GL5TITIK(const double& AWAL, const double& AKHIR, const CaseNumber& KASUS, double& HASIL,
              const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    integrate(fivePoints, AWAL, AKHIR, KASUS, HASIL, KOEF, DERAJAT);
}

void GL6TITIK(const double& AWAL, const double& AKHIR, const CaseNumber& KASUS, double& HASIL,
              const CoefficientVector& KOEF, const std::int32_t& DERAJAT) {
    integrate(sixPoints, AWAL, AKHIR, KASUS, HASIL, KOEF, DERAJAT);
}

} // namespace quilmar
