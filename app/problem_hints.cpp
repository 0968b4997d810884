/*
 * Attaches the full statement of a problem, as a tooltip, to the control that bears the matching
 * name. The statements stand in a constant table, typed as small drawings in which blanks line up
 * matrices, tables of values and the limits of integrals. SetProblemHints goes through that table
 * and looks up each control among the descendants of the form. The controls must therefore exist
 * and have their object names before it is called. Nothing here computes from the texts: changing
 * a number in one changes what the user reads and no calculation.
 */
#include "utama.h"

namespace quilmar {
namespace {

/// The statements of the problems that are too long for a caption. A "(" with limits on the lines
/// above and below it is an integral sign.
constexpr struct {
    // The object name of a control on the form, matched exactly, case included. A control that is
    // renamed needs the same change here, because findChild yields null for a name it does not
    // find, and the result is used at once.
    const char* button;
    // Adjacent literals join into one string, in which "\r" parts the rows. Blanks count, since
    // the columns line up only in a monospaced face. The labels "A=" and "B=" stand beside the
    // middle row, not the first: in RBpirt1, A has the rows 5 -1 1, 2 4 0 and 1 1 5, and B is 10,
    // 12, -1. Limits belong to the integral sign in the same position: in RBinteg4 the outer
    // integral, over y, runs from 1 to 2 and the inner one, over x, from 0 to 1.
    const char* statement;
} problemHints[]{
    {"RBGorm5", "1Kg mol CO pada T=215K p=70bar\r"
                "Hitung volume dengan (P+a/v^2)(v-b)=RT\r"
                "R=0.08314,a=1.463,b=0.0394"},
    {"RBgorm6", "1Kg mol CO pada T=215K p=70bar\r"
                "Hitung volume dengan pers Pv=RT\r"
                "R=0.08314"},
    {"RBpirt1", "  5 -1 1     10\r"
                "A=2  4 0  B= 12\r"
                "  1  1 5     -1"},
    {"RBpirt2", "  2  1 3     1\r"
                "A=-1 0 2 B=  0\r"
                "  6  2 2     0"},
    {"RBpirt3", "  2  1 3    1\r"
                "A=-1 0 2 B= 0\r"
                "  6  2 2    2"},
    {"RBpirt4", " .7 0 0 -1-.8 0 0 0 0    0\r"
                " .7 0 1  0-1  0 0 0 0    -1000\r"
                "  0 1 0  0 .5-1 0 0 0    0\r"
                "  0 0 -1 0 0  0 0 0 0    0\r"
                "A=0 0 0  0 0  0 1 0 .7 B=500\r"
                "  0 0 0  1 0  0 0 0 -.7  0\r"
                "  0 0 0  0 .8 1 0-1 0    0\r"
                "  0 0 0  0-.5 0-1 0 0    -500\r"
                "  0 0 0  0 0  0 0 0 .7   0"},
    {"RBpirt6", ".86  0 -.5  0  0  0    F1  0\r"
                ".5   0  .86 0  0  0    F2  -1000\r"
                "-.86 -1  0 -1  0  0    F3  0\r"
                "-.5  0   0  0 -1  0    H2  0\r"
                " 0   1  .5  0  0  0    V2  0\r"
                " 0   0 -.86 0  0 -1    V3  0"},
    {"RBpol1", "Fungsi pertama"},
    {"RBpol2", "Fungsi kedua"},
    {"RBpol3i", "--------------------------\r"
                " x         f(x)  \r"
                "--------------------------\r"
                " 0.125   0.79168 \r"
                " 0.250   0.77334 \r"
                " 0.375   0.74371 \r"
                " 0.500   0.70413 \r"
                " 0.625   0.65632 \r"
                " 0.750   0.60228 \r"
                "--------------------------"},
    {"RBpol3ii", "---------------------------\r"
                 " x         f(x)  \r"
                 "---------------------------\r"
                 " 0     0.00000 \r"
                 " 5     1.96591 \r"
                 " 10    2.65156 \r"
                 " 15    3.05573 \r"
                 " 20    3.34293 \r"
                 " 25    3.56585 \r"
                 " 30    3.74805 \r"
                 "---------------------------"},
    {"RBpol4", " posisi(inc) kadar(10^5 rad/jam)\r"
               "------------------------------------\r"
               " 0           1.90\r"
               " 0.5         2.39\r"
               " 1.0         2.71\r"
               " 1.5         2.98\r"
               " 2.0         3.20\r"
               " 3.0         3.20\r"
               " 3.5         2.98\r"
               " 4.0         2.74\r"
               "Hitung kadar pada posisi 2.5\""},
    {"RBinteg4", "2 1 \r"
                 "( ( sqrt(x^2+y^2)dxdy\r"
                 "1 0 "},
    {"RBinteg5", "             T\r"
                 "Irms = sqrt( ( i^2(t)dt/T )\r"
                 "             0\r"
                 "I(t)=5e^(-2t)sin(2*Pi*t) 0<=t<=T/2\r"
                 "    =0                   T/2<=t<=T\r"
                 "Hitung Irms utk t=1 det"},
    {"RBinteg6", " q(kal/cm/jam) dari jam ke-0 sampai 14\r"
                 ".1;1.62;5.32;6.29;7.8;8.81;8.00;\r"
                 "8.57;8.03;7.04;6.27;5.56;3.54;1.0;0.2;\r"
                 "A=150000 cm^2; t=14jam\r"
                 "        t     \r"
                 "H=e(ab) ( qA dt\r"
                 "        1"},
    {"RBdif3", "dx/dt = xy+t, x(0)=0\r"
               "dy/dt = x - t , y(0)=1"},
    {"RBdif5", "di/dt = -Ri/L - q/Cl + E(t)/L , i(0) = 0\r"
               "dq/dt = i  ,q(0)=0\r"
               "L=1v;C=0.25C;E(t)=E0sin(wt);E0=1V;w=1.8708 det;R=0\r"
               "Hitung muatan setelah 15-25 det"},
    {"RBfenk3", "x    f(x)\r"
                "----------\r"
                "0    1\r"
                ".125 .88889\r"
                ".250 .80000\r"
                ".375 .72727\r"
                ".500 .66667\r"
                ".625 .61538\r"
                ".750 .57143\r"
                ".875 .53333\r"
                "1    .50000"},
};

} // namespace

void TForm1::SetProblemHints() {
    // The search is recursive, so a control may sit inside a group or a page. Asking for a plain
    // QWidget lets an entry name a control of any kind.
    for (const auto& [button, statement] : problemHints)
        findChild<QWidget*>(button)->setToolTip(statement);
}

} // namespace quilmar
