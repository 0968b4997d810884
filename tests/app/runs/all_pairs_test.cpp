/*
 * Runs each pair that the main form offers, from a fresh start to the finished pages, and compares
 * what is shown with a table by topic. Methods and cases count from 1, and each picks its own
 * entry in the lists of its topic. The report files are removed before each run, so a result left
 * by the pair before cannot pass for a new one.
 */
#include "app/at_the_workbench.h"

#include <QRegularExpression>
#include <cmath>
#include <map>

namespace quilmar {
namespace {

using testing::AnyOf;
using testing::DoubleNear;
using testing::HasSubstr;

/// What a case comes to: the number that ends the last line of the first page to match `line`.
struct Answer {
    double value;
    double tolerance;
    // The default matches a line with at least one character, so the last line that is not empty
    // is taken.
    const char* line = ".";
    /// Where the methods may settle on either of two roots.
    double otherValue = value;
};

// An empty answer skips only the check of the number; the captions, title, pages and plot are
// still compared. A list too short for a case or method makes at() throw.
struct Expectation {
    QStringList tabCaptions;
    /// By method: something that only this method's report says.
    std::vector<const char*> titles;
    /// By case.
    std::vector<std::optional<Answer>> answers;
    /// The cases that are plotted.
    QString plotted;
};

// The polynomial is x^3 - 2 everywhere. A tolerance allows for the crudest method of its topic.
const std::map<QString, Expectation> expectations{
    {"Nirlanjar",
     {{"Resume Hasil", "Tabel lelaran", "Grafik"},
      {"Bagidua", "Regula Falsi", "Lelaran Langsung", ":Newton Raphson", "Raphson Modifikasi",
       "Secant\r", "Secant Modifikasi"},
      {Answer{0.9100076, 2e-5}, Answer{1.076464, 5e-5, "Akar", 0.541948}, Answer{0.8527078, 2e-5},
       Answer{std::cbrt(2.0), 1e-9}, Answer{0.215509, 1e-6}, Answer{0.08314 * 215 / 70, 1e-8}},
      "123"}},
    {"Lanjar",
     {{"Solusi Akhir", "Matriks/Lelaran", ""},
      {"Eliminasi Gauss\r", "Gauss-Jordan", "Balikan", "LU", "Jacobi", "Gauss-Seidel"},
      {Answer{-19.0 / 18, 1e-9},
       {},
       {},
       {},
       {},
       Answer{0.86 * 1720 / (0.5 + 0.86 * 1.72), 1e-9},
       Answer{-19.0 / 18, 1e-9}},
      ""}},
    {"Interpolasi",
     {{"Resume Hasil", "Tabel", "Grafik"},
      {"Lagrange", "Newton\r", "Maju", "Mundur"},
      {Answer{std::log(3 * 1.34 * 1.34 + std::exp(3 * 1.34)), 1e-5},
       Answer{std::sqrt(std::exp(1.34) + std::cos(1.34)) / (1.34 * 1.34 + 1), 1e-5},
       Answer{0.7478174, 1e-7}, Answer{3.0704413, 1e-7}, Answer{3.2733333, 1e-6}},
      "12"}},
    {"Integrasi",
     {{"Hasil Integrasi", "Tabel", "Grafik"},
      {"Trapesium", "1/3", "3/8", "Tengah", "Romberg", "Dua", "Tiga", "Empat", "Lima", "Enam"},
      {Answer{-0.4511689, 0.34}, Answer{0.1351805, 5e-4}, Answer{-1.75, 1e-4},
       Answer{1.607738, 1e-6}, Answer{1.566361, 1e-5}, Answer{0.45 * 150000 * 78, 5e3}},
      "1235"}},
    {"Diferensial",
     {{"Hasil Diferensial", "", ""},
      {"Euler", "Heun", "Tengah", "orde 3", "orde 4", "Adams", "Hamming", "Milne"},
      {Answer{(46 * std::exp(-1.5) - 40 * std::exp(-2.4)) / 3, 0.09},
       Answer{0.5 * std::exp(-1.5), 0.005},
       {},
       Answer{0.367056, 0.02, "^y_"},
       Answer{-0.720317, 0.3, "^q_"}},
      ""}},
    {"Turunan",
     {{"Hasil Turunan", "", "Grafik"},
      {"Maju", "Mundur", "Pusat"},
      {Answer{std::log10(2.0) / std::log(10.0), 1e-3, "^ +1 "}, Answer{12, 0.3, "^ +1 "},
       Answer{-1 / 2.25, 0.05, "^ +1 "}, Answer{16 * std::exp(3.0), 14, "^ +1 "}},
      "124"}},
};

// Reads the picture as one run of 32-bit pixels, so it needs a format of that size: 552 x 196
// pixels take 432,768 bytes, and dividing by 4 gives back 108,192. Only the exact, opaque red
// counts.
bool hasCurve(const QImage& picture) {
    const auto* const pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    return std::count(pixels, pixels + picture.sizeInBytes() / sizeof(QRgb), qRgb(255, 0, 0)) > 0;
}

QStringList tabCaptions() {
    const auto* const tabs = find<QTabWidget>(mainForm(), "Tab2");
    // tabText() gives an empty text for an index without a tab, so a missing tab and a blank
    // caption both match "" in the table.
    return {tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)};
}

using EveryPair = AtTheWorkbench;

TEST_F(EveryPair, RunsFromTheClickToThePages) {
    const std::vector<Pair> pairs = offeredPairs();
    // Without this count, a form that offered too few pairs would go unnoticed, since the loop
    // would merely be shorter. The table spans 216 combinations of case and method, of which the
    // form offers 156.
    EXPECT_EQ(pairs.size(), 156);
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(testing::PrintToString(pair));
        const Expectation& expected = expectations.at(pair.topic);
        std::filesystem::remove(listingFile);
        std::filesystem::remove(summaryFile);
        restart();

        EXPECT_EQ(runComplete(pair), Boxes{});
        EXPECT_EQ(tabCaptions(), expected.tabCaptions);
        // The page keeps its line ends, so "Secant\r" matches only where the line stops after the
        // word and not in "Secant Modifikasi".
        EXPECT_THAT(page(1), HasSubstr(expected.titles.at(pair.metode - 1)));
        // The comparison works both ways: the second page must be empty for this topic and filled
        // for the others.
        EXPECT_EQ(page(2).empty(), pair.topic == "Diferensial");
        // The cases have one digit each, so looking for the number within "1235" cannot hit part
        // of a longer one.
        EXPECT_EQ(hasCurve(graph()), expected.plotted.contains(QString::number(pair.kasus)));
        // For case 3 of "Integrasi" this is the third entry, -1.75, the integral of x^3 - 2 over
        // [0, 1].
        if (const auto& answer = expected.answers.at(pair.kasus - 1)) {
            const QStringList lines = QString::fromStdString(page(1)).split("\r\n");
            // takeLast() needs at least one matching line. With "^y_" it gives the last line that
            // starts with y_, even if others follow.
            const QString line = lines.filter(QRegularExpression(answer->line)).takeLast();
            // Unless the table names a second root, otherValue equals value, and the second
            // alternative accepts nothing more.
            EXPECT_THAT(lastNumber(line.toStdString()),
                        AnyOf(DoubleNear(answer->value, answer->tolerance),
                              DoubleNear(answer->otherValue, answer->tolerance)));
        }
    }
}

} // namespace
} // namespace quilmar
