// Nothing typed, no data file and no locale brings the program down or spoils a later run.
#include "app/at_the_workbench.h"

#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTableWidget>
#include <clocale>
#include <map>
#include <random>

namespace quilmar {
namespace {

namespace fs = std::filesystem;

// The locale test walks these pairs in this order twice and compares the two lists of results
// entry by entry.
const Pair onePerTopic[] = {{"Nirlanjar", 1, 2}, {"Lanjar", 1, 6},      {"Interpolasi", 1, 3},
                            {"Integrasi", 5, 2}, {"Diferensial", 1, 5}, {"Turunan", 2, 3}};

// An outcome holds the message boxes of a run and the texts of pages 1 and 2, so two runs can be
// compared with a single ==.
class Robustness : public AtTheWorkbench {
protected:
    using Outcome = std::tuple<Boxes, std::string, std::string>;

    // The run comes first in a statement of its own, because both pages are read after it has
    // filled them.
    static Outcome outcomeOf(const Pair& pair) {
        const Boxes boxes = runComplete(pair);
        return {boxes, page(1), page(2)};
    }
};

/// The fields and grids of a dialog that a user can type in.
QStringList openControls(const QWidget* dialog) {
    QStringList names;
    // Only direct children count, so line edits nested inside another widget, such as the editor
    // of an open grid cell, are not taken for fields of the dialog.
    for (const QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool takesText = control->inherits("QLineEdit") || control->inherits("QTableWidget");
        // A widget counts as visible only while its dialog is shown, so this has to be called from
        // an action during a run and not afterwards.
        if (takesText && control->isEnabled() && control->isVisible())
            names.append(control->objectName());
    }
    return names;
}

/// Types into a field and leaves it, or fills a whole grid.
Script typeInto(const QString& control, const QString& text) {
    // The name decides the kind of control: SG marks a grid, which gets 51 copies of the text in
    // one action. A field needs two actions, the text and then the leave, so that whatever the
    // dialog does on losing focus happens as well.
    if (control.startsWith("SG"))
        return {enterCells(control, QStringList(51, text))};
    return {enter(control, text), leave(control)};
}

/// Gives every field of the main form's dialogs the text that it has now, when called later.
std::function<void()> textsAsTheyAre() {
    // The keys are pointers to the fields, so the returned function may be called only while those
    // fields exist. The test below makes a new one after each restart.
    std::map<QLineEdit*, QString> texts;
    for (QLineEdit* field : mainForm()->findChildren<QLineEdit*>())
        texts[field] = field->text();
    // The map is captured by copy, because the local one is gone when the function is called.
    return [texts] {
        for (const auto& [field, text] : texts)
            field->setText(text);
    };
}

class HostileInput : public Robustness, public testing::WithParamInterface<const char*> {};

// The parameter is a topic, and the test goes through the pairs of that topic. For each it records
// an undisturbed outcome, spoils every open control in three rounds, and checks after each control
// that a plain run still gives the recorded outcome.
TEST_P(HostileInput, EndsInAResultOrAMessageAndSpoilsNothing) {
    // Several texts sit at the edges of the number types. 2147483647 is the largest 32-bit integer
    // and the entry before it is one more. Twice 1e308 no longer fits a double, and 1e-308 is
    // below the smallest normal one. The last two are 30000 and 30002 characters long.
    const QStringList hostile{"",
                              "0",
                              "-7",
                              "1e308",
                              "-1e308",
                              "1e-308",
                              "2147483648",
                              "2147483647",
                              "abc",
                              "1,5",
                              QString(30000, '9'),
                              "0." + QString(30000, '3')};
    // The fixed seed makes each topic draw the same texts on every run, so a failure can be
    // repeated. A change to the list or to the order of the draws changes all later choices.
    std::mt19937 random(1);
    // The list must not be empty, since the remainder by zero is undefined. The controls are drawn
    // from only inside the loop over them, where there is at least one.
    const auto anyOf = [&](const QStringList& texts) { return texts[random() % texts.size()]; };

    for (const Pair& pair : offeredPairs()) {
        if (pair.topic != GetParam())
            continue;
        restart();
        // The texts are noted before any run, while the fields still hold what the restart gave
        // them.
        const auto retypeDefaults = textsAsTheyAre();
        QStringList controls;
        // The controls are listed by an action inside the run, where the dialog is at hand and
        // shown. Which ones are open depends on the pair.
        runComplete(pair, {[&](QWidget* dialog) { controls = openControls(dialog); }});
        const Outcome fresh = outcomeOf(pair);

        for (const QString& control : controls) {
            for (int round = 0; round < 3; ++round) {
                // The last round spoils a second control as well.
                Script script = typeInto(control, anyOf(hostile));
                // The second control comes from the same list, so it can be the first one again,
                // which then keeps the later text.
                if (round == 2)
                    std::ranges::copy(typeInto(anyOf(controls), anyOf(hostile)),
                                      std::back_inserter(script));
                SCOPED_TRACE(testing::Message() << pair << ", " << control.toStdString());
                // Without this, a listing left by the previous round would pass for one written by
                // this run.
                fs::remove(listingFile);
                const Boxes boxes = runComplete(pair, script);
                // No box means that the input was accepted, so the run must have written its
                // listing, and page 1 must not show nan or inf as a word.
                if (boxes.empty()) {
                    EXPECT_TRUE(fs::exists(listingFile));
                    EXPECT_THAT(page(1), Not(testing::ContainsRegex("\\b(nan|inf)\\b")));
                }
                // Any refusal will do here, since the drawn texts do not tell which message is
                // due. Only the caption is checked.
                for (const Box& box : boxes)
                    EXPECT_NE(box.caption, "Quilmar") << "an accident, not a refusal: " << box;
                // The next round must start from the default texts, otherwise one hostile text
                // would hide the effect of the next.
                retypeDefaults();
            }
            EXPECT_EQ(outcomeOf(pair), fresh) << pair;
        }
    }
}

// The last argument names each test after its topic, so one topic can be picked by a filter. The
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(In, HostileInput,
                         testing::Values("Nirlanjar", "Lanjar", "Interpolasi", "Integrasi",
                                         "Diferensial", "Turunan"),
                         [](const auto& topic) { return topic.param; });

TEST_F(Robustness, ABadDataFileGivesAClearMessage) {
    const Pair gauss{"Lanjar", 1, 1};
    const Pair jacobi{"Lanjar", 1, 5};
    const Pair fixedPoint{"Nirlanjar", 2, 3};
    const Pair plotted{"Integrasi", 1, 6};
    const Box badOrder{"Ukuran matriks harus >0 dan <=9"};
    // Each case puts one bad file in place, names a pair that reads it, and gives the one box
    // expected. With runsAnyway the box is a warning and the run still fills page 1.
    const struct {
        const char* file;
        /// Null for a file that is missing.
        const char* contents;
        Pair pair;
        Box message;
        bool runsAnyway = false;
    } cases[] = {
        {"mat1.dat", nullptr, gauss, stopBox("F6416: OPEN(mat1.dat) - file not found")},
        {"mat1.dat", "", gauss, stopBox("F6501: READ(mat1.dat) - end of file encountered")},
        {"mat1.dat", "\177ELF", gauss, stopBox("F6101: READ(mat1.dat) - invalid INTEGER")},
        {"mat1.dat", "999\n", jacobi, badOrder},
        {"mat1.dat", "-1\n", gauss, badOrder},
        {"fungsi2.fdt", nullptr, fixedPoint, standardBox("Cannot open file fungsi2.fdt."), true},
        {"fungsi2.fdt", "", fixedPoint,
         standardBox("List index out of bounds: fungsi2.fdt is empty."), true},
        {"blank.bmp", nullptr, plotted, standardBox("Cannot open file blank.bmp.")},
        {"blank.bmp", "", plotted, standardBox("Bitmap image blank.bmp is not valid.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.text);
        // The good file is moved aside under a fixed name, so the cases must run one after
        // another, each putting its file back before the next.
        fs::rename(c.file, "kept");
        // Null leaves the name missing, while an empty string creates a file of length zero. The
        // two give different messages.
        if (c.contents != nullptr)
            writeFile(c.file, c.contents);
        // The bitmap is missed as soon as the program starts, so its message comes at the restart
        // and again at the run. The other files are missed only by the run.
        EXPECT_EQ(restart(), c.pair.topic == plotted.topic ? Boxes{c.message} : Boxes{});
        EXPECT_EQ(run(c.pair), Boxes{c.message});
        EXPECT_EQ(page(1).empty(), !c.runsAnyway);

        // The rename also replaces the bad file, if one was written. The next run follows without
        // a restart, so it shows that the same program recovers.
        fs::rename("kept", c.file);
        EXPECT_EQ(runComplete(c.pair), Boxes{});
    }
}

TEST_F(Robustness, ADecimalCommaInTheLocaleChangesNothing) {
    // The restart lets the form be built under the locale in force, so the default texts of its
    // fields are covered too.
    const auto everyTopic = [this] {
        restart();
        std::vector<std::pair<Outcome, QImage>> results;
        for (const Pair& pair : onePerTopic) {
            const Outcome outcome = outcomeOf(pair);
            results.emplace_back(outcome, graph());
        }
        return results;
    };
    const auto withPoint = everyTopic();

    // Compiled here, since the machine may have no such locale installed.
    ASSERT_EQ(QProcess::execute("localedef", {"-i", "id_ID", "-f", "ISO-8859-1", "./id_ID"}), 0);
    // The C library looks for locales in LOCPATH, here the directory where the locale was just
    // compiled. It is needed only for the next setlocale call.
    qputenv("LOCPATH", fs::current_path().c_str());
    // The name is copied, because a later setlocale call may overwrite the string that this one
    // returns.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "id_ID"), nullptr);
    qunsetenv("LOCPATH");
    // If the comma were not in force, the comparison below would pass without proving anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // Qt keeps a default locale of its own, apart from the C library, so both are switched. Both
    // hold for the whole process and are put back for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::Indonesian));
    EXPECT_TRUE(everyTopic() == withPoint);
    QLocale::setDefault(QLocale::system());
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
} // namespace quilmar
