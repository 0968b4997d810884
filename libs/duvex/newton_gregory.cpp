/*
 * Interpolates between evenly spaced points, forward or backward, through one routine. NG_MAJU and
 * NG_MUNDUR pass it a GregoryForm that holds all that differs between them: the kind of
 * difference, the table, the factor and the texts. The routine fills and lists the table,
 * expresses xp as s steps from an origin, sums the terms and then writes the summary. Each form
 * reuses one static table, so calls for the same form must not overlap.
 */
#include "duvex/differences.h"
#include "duvex/duvex.h"
#include "duvex/listing.h"
#include "report/arithmetic.h"

namespace quilmar {
namespace {

DifferenceTable TABELMAJU;
DifferenceTable TABELMUNDUR;

/// A polynomial in s, the distance in steps from the point whose differences are its coefficients.
struct GregoryForm {
    Difference kind;
    // Being a reference, it lets a constant form lead to a table that each run refills.
    DifferenceTable& table;
    /// Factor j of a term, from 1. The formula shows it as `factorOpening` and j - 1.
    Extended (*factor)(Extended s, int j);
    // This text and `factor` must agree: factor 1 is s itself, shown with a 0, and factor 2 is s -
    // 1 or s + 1, shown with a 1.
    std::string_view factorOpening;
    std::string_view listingTitle;
    std::string_view summaryTitle;
    std::string_view tableTitle;
    std::string_view columnLabel;
};

// The titles are fixed texts, irregular spelling and capitals included.

constexpr GregoryForm forward{
    .kind = Difference::Forward,
    .table = TABELMAJU,
    .factor = [](Extended s, int j) { return (s - j) + 1; },
    .factorOpening = "*(s-",
    .listingTitle = "Hasil metode Newton-Gregory Maju",
    .summaryTitle = "Hasil metode Newton-Greogory Maju",
    .tableTitle = "Tabel selisih",
    .columnLabel = "D-",
};

// Here s counts from the last point, so it is zero or negative inside the window, and the factors
// rise: s, s + 1, s + 2.
constexpr GregoryForm backward{
    .kind = Difference::Backward,
    .table = TABELMUNDUR,
    .factor = [](Extended s, int j) { return (j + s) - 1; },
    .factorOpening = "*(s+",
    .listingTitle = "Hasil metode Newton-Gregory Mundur",
    .summaryTitle = "Hasil metode Newton-Gregory Mundur",
    .tableTitle = "Tabel Selisih",
    .columnLabel = "d-",
};

// K = 0 skips the loop and gives 1, as the term of order 0 needs. A double has room for the
// factorials up to degree 100.
void FAKTORIAL(int K, double& F) {
    F = 1;
    for (int i = 1; i <= K; ++i)
        F = store(Extended{F} * i);
}

// Multiplies the k factors first and divides by k! once at the end. In the forward form,
// coefficient 2 with k = 2 and s = 1.5 goes 2, 3, 1.5 and ends as 0.75.
double termValue(const GregoryForm& form, double coefficient, int k, double s) {
    double term = coefficient;
    for (int j = 1; j <= k; ++j)
        term = store(form.factor(s, j) * term);
    double factorial = 0;
    FAKTORIAL(k, factorial);
    return store(Extended{term} / factorial);
}

void listTable(LAPORAN& listing, const GregoryForm& form, const Window& window) {
    constexpr int tableDashCount = 65;
    TULISFORMAT(listing);
    writeHead(listing, {form.tableTitle, tableDashCount});
    listDifferenceTitles(listing, form.columnLabel, window.degree);
    TULISBEBAS(listing, dashes(tableDashCount));
    listDifferences(listing, form.table, form.kind, window);
}

void summarizeFactors(LAPORAN& summary, const GregoryForm& form, int k) {
    TULISFORMAT(summary, KOLOMTEKS("*[1"), BARISTERBUKA);
    for (int j = 1; j <= k; ++j)
        TULISFORMAT(summary, KOLOMTEKS(form.factorOpening), KOLOMBULAT(j - 1, 3), KOLOMTEKS(")"),
                    BARISTERBUKA);
    double factorial = 0;
    FAKTORIAL(k, factorial);
    TULISFORMAT(summary, KOLOMTEKS("/"), KOLOMDESIMAL(factorial, 6, 0), KOLOMTEKS("]"),
                BARISTERBUKA);
}

void summarizePolynomial(LAPORAN& summary, const GregoryForm& form, double s, int degree,
                         const TermList& c) {
    // The formula below is written in s, so its value has to be given first.
    TULISFORMAT(summary, KOLOMTEKS(" s = "), KOLOMDESIMAL(s, 10, 5));
    startPolynomial(summary, degree);
    TULISFORMAT(summary, formulaCoefficient(c[0]), BARISTERBUKA);
    for (int k = 1; k <= degree; ++k) {
        TULISFORMAT(summary, KOLOMTEKS(k == 1 ? " + " : "+"), formulaCoefficient(c[k]),
                    BARISTERBUKA);
        summarizeFactors(summary, form, k);
    }
    TULISFORMAT(summary);
    TULISFORMAT(summary);
}

void interpolate(const GregoryForm& form, const Window& window, double xp, double& value,
                 TermList& c) {
    // The check must precede the rest: it keeps a refused degree out of the reports and ensures
    // that the window has the second point that h reads.
    if (!isPossibleDegree(window.degree))
        return;
    Reports reports({form.listingTitle, dashCount}, {form.summaryTitle, dashCount}, TAMBAH);
    fillDifferences(form.table, form.kind, window);
    listTable(reports.listing, form, window);

    // The backward differences of all orders meet in the last row, the forward ones in row 0.
    const int origin = form.kind == Difference::Backward ? window.degree : 0;
    // Only the first gap is measured, and it stands for all the others. It is a divisor, so the
    // first two abscissas must differ.
    const double h = store(Extended{window.x[1]} - window.x[0]);
    // With abscissas 1, 2, 3 and xp = 2.5, s is 1.5 forward and -0.5 backward. For ordinates 1, 4,
    // 9 the terms are 1 + 4.5 + 0.75 and 9 - 2.5 - 0.25, both 6.25.
    const double s = store((Extended{xp} - window.x[origin]) / h);
    TermList terms{};
    double sum = 0;
    for (int k = 0; k <= window.degree; ++k) {
        c[k] = form.table[origin][k];
        terms[k] = termValue(form, c[k], k, s);
        sum = store(Extended{sum} + terms[k]);
    }
    value = sum;
    summarizePolynomial(reports.summary, form, s, window.degree, c);
    summarizeTerms(reports.summary, window.degree, soughtAbscissa(xp), terms);
    summarizeValue(reports.summary, window.degree, xp, KOLOMDESIMAL(value, 15, 10));
    reports.close();
}

} // namespace

void NG_MAJU(const double& XP, const std::int32_t& DERAJAT, const PointArray& X,
             const PointArray& Y, double& HASIL, TermList& C) {
    interpolate(forward, {X, Y, DERAJAT}, XP, HASIL, C);
}

void NG_MUNDUR(const double& XP, const std::int32_t& DERAJAT, const PointArray& X,
               const PointArray& Y, double& HASIL, TermList& C) {
    interpolate(backward, {X, Y, DERAJAT}, XP, HASIL, C);
}

} // namespace quilmar
