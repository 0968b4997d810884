/*
 * Describes the six topics as constant data from which the pages are built. Position carries
 * meaning throughout: an entry's place in its list, counted from 1, becomes Kasus or Metode, and
 * the runs and the enums in selection.h rely on those numbers. Moving or inserting an entry
 * therefore means changing them as well. Each case also carries a MethodStep that limits the
 * methods offered with it.
 */
#include "topics.h"

#include <initializer_list>

namespace quilmar {
namespace {

// Sets bit m for method m, leaving bit 0 unused. For {4, 5} the set is 16 + 32 = 48: shifted right
// by 4 it is 3, whose low bit enables method 4, while shifted by 3 it is 6, which leaves method 3
// disabled. A method number must stay below the width of unsigned.
constexpr unsigned only(std::initializer_list<MethodNumber> methods) {
    unsigned set = 0;
    for (const MethodNumber method : methods)
        set |= 1U << method;
    return set;
}

// The defaults enable all methods and leave the check alone, so going back to such a case keeps
// the method that a restricted one had checked.
constexpr MethodStep EnableNirlanjarMethods{};
// Applying it checks method 4 even if 5, which is also allowed, was checked before.
constexpr MethodStep RestrictNirlanjarMethods{.enabled = only({4, 5}), .checked = 4};
constexpr MethodStep RestrictToNewtonRaphson{.enabled = only({4}), .checked = 4};

// The third and fourth places are thirdFunction and polynomial. The cases before polynomial are
// the ones that get plotted.
constexpr Choice nirlanjarCases[]{
    {"RBGorm1", "f(x) = e^x -3x^2", "Fungsi Pertama", EnableNirlanjarMethods},
    {"RBgorm2", "f(x) = sin(x) - 0.3e^x", "Fungsi kedua", EnableNirlanjarMethods},
    {"RBGorm3", "f(x) = 0.1x^3 - 5x^2 - x + 4 + e^(-x)", "Fungsi Ketiga", EnableNirlanjarMethods},
    {"RBgorm4", "Pn(x)=anX^n+an-1x^(n-1)+...+a1x+a0", "Fungsi Polinom", RestrictToNewtonRaphson},
    {"RBGorm5", "Soal Terapan 1", "", RestrictNirlanjarMethods},
    {"RBgorm6", "Soal Terapan 2", "", RestrictNirlanjarMethods},
};

// The run compares these numbers by range: up to 2 a method searches an interval, and from 6 on it
// needs two guesses.
constexpr Choice nirlanjarMethods[]{
    {"RBBagiDua", "Bagidua"},
    {"RBregFalsi", "Regula Falsi"},
    {"RBLelaran", "Lelaran Langsung"},
    {"RBNewRap", "Newton-Raphson"},
    {"RBNrmodif", "N-R Modifikasi"},
    {"RBSecant", "Secant"},
    {"RBsecantModif", "Secant Modifikasi"},
};

constexpr MethodStep EnableLanjarMethods{};
constexpr MethodStep RestrictLanjarMethods{.enabled = only({1}), .checked = 1};

// The place also names the data file: the second case reads mat2.dat. The fifth generates its
// matrix instead, and the seventh asks for a file.
constexpr Choice lanjarCases[]{
    {"RBpirt1", "Matriks Pertama", "", EnableLanjarMethods},
    {"RBpirt2", "Matriks Kedua", "", EnableLanjarMethods},
    {"RBpirt3", "Matriks Ketiga", "", EnableLanjarMethods},
    {"RBpirt4", "Matriks Keempat", "", EnableLanjarMethods},
    {"RBpirt5", "Matriks Hilbert", "", EnableLanjarMethods},
    {"RBpirt6", "Soal Terapan", "", RestrictLanjarMethods},
    {"RBpirt7", "Baca dari Arsip", "", EnableLanjarMethods},
};

// The four direct methods must come before the two iterative ones, since the run splits the list
// at jacobi, which is 5.
constexpr Choice lanjarMethods[]{
    {"RBGauss", "Eliminasi Gauss"},   {"RBJordan", "Eliminasi G-Jordan"},
    {"RBbalikan", "Matriks Balikan"}, {"RBLU", "Dekomposisi LU"},
    {"RBJacobi", "Lelaran Jacobi"},   {"RBSeidel", "Lelaran G-Seidel"},
};

constexpr MethodStep EnableGregoryMethods{};
// The Newton-Gregory formulas need evenly spaced points, and the table of the applied problem goes
// from 2 to 3 in a row of steps of 0.5.
constexpr MethodStep RestrictInterpolasiMethods{.enabled = only({1, 2}), .checked = 1};

// The third to fifth cases stand for the built-in tables 0 to 2, in the same order as in the run.
constexpr Choice interpolasiCases[]{
    {"RBpol1", "f(x) = ln(3x^2 + e^(3x))", "", EnableGregoryMethods},
    {"RBpol2", "f(x) = (sqr (e^x + cos(x)))/(x^2+1)", "", EnableGregoryMethods},
    {"RBpol3i", "Tabel pasangan 1", "", EnableGregoryMethods},
    {"RBpol3ii", "Tabel pasangan 2", "", EnableGregoryMethods},
    {"RBpol4", "Soal Terapan", "", RestrictInterpolasiMethods},
};

// The run's array of methods is indexed by this order.
constexpr Choice interpolasiMethods[]{
    {"RBLagrange", "Lagrange"},
    {"RBNewton", "Newton"},
    {"RBnGmaju", "Newton-Gregory Maju"},
    {"RBnGmundur", "Newton-Gregory Mundur"},
};

constexpr MethodStep EnableIntegrasiMethods{};
constexpr MethodStep RestrictIntegrasiMethods{.enabled = only({1, 2}), .checked = 2};
// For the double integral, which is the fourth case.
constexpr MethodStep RestrictToSimpson13{.enabled = only({2}), .checked = 2};

constexpr Choice integrasiCases[]{
    {"RBinteg1", "f(x) = x^2 cos(x^2)   batas kiri 1.5, batas kanan 2.5", "Fungsi pertama",
     EnableIntegrasiMethods},
    {"RBinteg2", "f(x) = 1 / x(e^x+1) batas kiri 1 batas kanan 2", "Fungsi kedua",
     EnableIntegrasiMethods},
    {"RBinteg3", "Polinom derajat n dalam selang [a,b]", "Fungsi polinom", EnableIntegrasiMethods},
    {"RBinteg4", "Integral lipat 2  ", "", RestrictToSimpson13},
    {"RBinteg5", "Soal Terapan 1", "", RestrictIntegrasiMethods},
    {"RBinteg6", "Soal Terapan 2", "", RestrictIntegrasiMethods},
};

// The Gauss-Legendre rules start at 6, which is firstGauss, with 2 points; each later one has a
// point more.
constexpr Choice integrasiMethods[]{
    {"RBtrapesium", "Trapesium"},
    {"RB13simp", "1/3 Simpson"},
    {"RB38simp", "3/8 Simson"},
    {"RBttktengah", "Titik-Tengah"},
    {"RBromberg", "Romberg"},
    {"RBgl2", "GL 2 titik", "Gauss Legendre 2 titik"},
    {"RBgl3", "GL 3 titik", "Gauss Legendre 3 titik"},
    {"RBgl4", "GL 4 titik", "Gauss Legendre 4 titik"},
    {"RBgl5", "GL 5 titik", "Gauss Legendre 5 titik"},
    {"RBgl6", "GL 6 titik", "Gauss Legendre 6 titik"},
};

constexpr MethodStep EnableDiferensialMethods{};
// Disables methods 3, 6, 7 and 8. It applies from the third case on, which is where firstSystem
// begins.
constexpr MethodStep RestrictDiferensialMethods{.enabled = only({1, 2, 4, 5}), .checked = 1};

constexpr Choice diferensialCases[]{
    {"RBdif1", " dy/dx=4e^(-0.8x)-0.5y, y(0)=2", "Persamaan diferensial biasa",
     EnableDiferensialMethods},
    {"RBdif2", " dy/dx=-0.5y, y(0)=0.5", "Persamaan diferensial kedua", EnableDiferensialMethods},
    {"RBdif3", " Sistem PDB ", "", RestrictDiferensialMethods},
    {"RBdif4", " y''(t)-0.05y'(t)+0.15y(t)=0, y'(0)=0; y(0)=1", "Persamaan diferensial keempat",
     RestrictDiferensialMethods},
    {"RBdif5", " Soal Terapan", "", RestrictDiferensialMethods},
};

constexpr Choice diferensialMethods[]{
    {"RBeuler", "Euler"},    {"RBheun", "Heun"},      {"RBTengah", "Titik Tengah"},
    {"RBRK3", "R-K orde 3"}, {"RBRK4", "R-K orde 4"}, {"RBABM", "Adams BM"},
    {"RBhamm", "Hamming"},   {"RBMilne", "Milne S"},
};

// Without steps of their own, these cases take the default one and leave all methods enabled.
constexpr Choice turunanCases[]{
    {"RBfenk1", " f(x) = 1+ log^2(x)", "Fungsi pertama"},
    {"RBfenk2", " Fungsi Polinom", "Fungsi polinom"},
    {"RBfenk3", " Tabel Titik-Titik Fungsi"},
    {"RBfenk4", " f(x) = 2x^2e^(x+1)", "Fungsi ketiga"},
};

constexpr Choice turunanMethods[]{
    {"RBMaju", "Beda Maju"},
    {"RBmundur", "Beda Mundur"},
    {"RBPusat", "Beda Pusat"},
};

} // namespace

// The order must be that of TopicIndex, since tabs and click handlers are matched to it by index.
// The extern declaration in the header gives the array external linkage, which a constexpr
// variable would otherwise lack, so the include has to stay. The three result captions belong to
// the summary, table and graph pages in turn.
constexpr std::array<Topic, topicCount> topics{{
    {
        .caption = "Nirlanjar",
        .runButton = "BNirlanjar",
        .cases = {.buttons = nirlanjarCases, .rows = 6, .bold = false},
        .methods = {.buttons = nirlanjarMethods, .rows = 4},
        .resultCaptions = {"Resume Hasil", "Tabel lelaran", "Grafik"},
    },
    {
        .caption = "Lanjar",
        .runButton = "BPirt",
        .cases = {.buttons = lanjarCases, .rows = 4},
        .methods = {.buttons = lanjarMethods, .rows = 3},
        .resultCaptions = {"Solusi Akhir", "Matriks/Lelaran", ""},
    },
    {
        .caption = "Interpolasi",
        .runButton = "Bpol",
        .cases = {.buttons = interpolasiCases, .rows = 5},
        .methods = {.buttons = interpolasiMethods, .rows = 4},
        .resultCaptions = {"Resume Hasil", "Tabel", "Grafik"},
    },
    {
        .caption = "Integrasi",
        .runButton = "Binteg",
        .cases = {.buttons = integrasiCases, .rows = 6},
        .methods = {.buttons = integrasiMethods, .rows = 5},
        .resultCaptions = {"Hasil Integrasi", "Tabel", "Grafik"},
    },
    {
        .caption = "Diferensial",
        .runButton = "Bdif",
        .cases = {.buttons = diferensialCases, .rows = 5},
        .methods = {.buttons = diferensialMethods, .rows = 4},
        .resultCaptions = {"Hasil Diferensial", "", ""},
    },
    {
        .caption = "Turunan",
        .runButton = "Bfenk",
        .cases = {.buttons = turunanCases, .rows = 4},
        .methods = {.buttons = turunanMethods, .rows = 3},
        .resultCaptions = {"Hasil Turunan", "", "Grafik"},
    },
}};

} // namespace quilmar
