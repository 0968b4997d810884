// What each topic does beyond its rules.
#include "app/at_the_workbench.h"

#include <QComboBox>
#include <QTableWidget>

namespace quilmar {
namespace {

namespace fs = std::filesystem;

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using Integration = AtTheWorkbench;
using LinearSystems = AtTheWorkbench;
using DifferentialEquations = AtTheWorkbench;
using Differentiation = AtTheWorkbench;
using NonlinearEquations = AtTheWorkbench;

// Two topics end in this same box, but what they leave on page 1 differs: the polynomial leaves
// nothing, the differential equation the steps done so far.
const Box overflow = stopBox("floating-point error: overflow");

// The sum of two coefficients of 1e308 is 2e308, beyond the largest double of about 1.8e308. The
// second run follows without a restart, so its result shows that the program goes on and that the
// huge coefficients are not used again.
TEST_F(Integration, AStopBoxEndsTheClickAndNotTheProgram) {
    const Pair polynomial{"Integrasi", 3, 2};
    EXPECT_EQ(runComplete(polynomial, {enterCells("SGkoef", {"1e308", "1e308"})}), Boxes{overflow});
    EXPECT_EQ(page(1), "");
    EXPECT_EQ(runComplete(polynomial), Boxes{});
    EXPECT_NEAR(lastNumber(lastLine()), -1.75, 1e-14);
}

TEST_F(Integration, TheDialogComesBackAfterARefusal) {
    // The script presses OK itself, so the refusal of 48 falls in the middle of the run, and the
    // dialog that comes back is then accepted with its own count.
    EXPECT_EQ(run({"Integrasi", 1, 5}, {enter("Edit1", "48"), press("OKBtn")}),
              Boxes{{"Jumlah upaselang harus 2^k"}});
    // 64 is 2^6, and 14 is 2 * 6 + 2, the order of the error after six halvings of the step with
    // extrapolation.
    EXPECT_THAT(page(2), HasSubstr("O(h^14)")) << "with the count 64 again";
}

TEST_F(Integration, ARefusedDoubleIntegralShowsNoEarlierTable) {
    // This run fills page 2 with a table first. Otherwise an empty page 2 at the end would prove
    // nothing.
    run({"Lanjar", 1, 1});
    // The odd count is refused by the calculation and not by the dialog, so there is no box and
    // the message stands on page 1.
    EXPECT_EQ(run({"Integrasi", 4, 2}, {enter("Edit2", "5")}), Boxes{});
    EXPECT_EQ(page(1), " Jumlah kedua upaselang harus genap!\r\n");
    EXPECT_EQ(page(2), "");
}

TEST_F(Integration, TheHintOfTheHeatFlowStatesTheValuesThatAreIntegrated) {
    run({"Integrasi", 6, 1});
    const QString hint = find(mainForm(), "RBinteg6")->toolTip();
    // The values are in the second and third line of the hint, separated by semicolons. Removing
    // the line break joins the two lines into one list.
    const QStringList values = hint.section('\r', 1, 2).remove('\r').split(';', Qt::SkipEmptyParts);
    double trapezoids = 0;
    // The loop starts at 1, because each trapezoid needs the value before it: n values one hour
    // apart give n - 1 trapezoids.
    for (int hour = 1; hour < values.size(); ++hour)
        trapezoids += (values[hour - 1].toDouble() + values[hour].toDouble()) / 2;
    // The printed result contains the factor 0.45 * 150000 = 67500, which is divided out before
    // the comparison with the plain sum.
    EXPECT_NEAR(lastNumber(lastLine()) / (0.45 * 150000), trapezoids, 1e-5);
}

TEST_F(LinearSystems, TheGuessGridOpensWithTheHilbertOrder) {
    // The count is captured by copy, since the action runs long after this lambda has returned.
    const auto expectRows = [](int count) {
        return lookAt<QTableWidget>(
            "SGtebakan", [=](const QTableWidget& grid) { EXPECT_EQ(grid.rowCount(), count); });
    };
    // The three runs share one program, so the grid has to go from 5 rows to 3 and back to 5. A
    // size kept from the previous run would show.
    runComplete({"Lanjar", 5, 5}, {expectRows(5)});
    runComplete({"Lanjar", 1, 5}, {expectRows(3)});
    EXPECT_EQ(runComplete({"Lanjar", 5, 6}, {expectRows(5)}), Boxes{});
}

TEST_F(LinearSystems, AChosenFileIsReadWhateverItsPath) {
    const fs::path here = fs::current_path();
    // The path has more than 100 characters, spaces at both ends of a folder name and a digit
    // outside ASCII, so code that cuts, trims or re-encodes it would miss the file.
    const fs::path folder = here / std::string(100, 'x') / " tugas ke-２ ";
    fs::create_directories(folder);
    // The file states order 1 and then one row, 4x = 2, so the solution is 0.5.
    writeFile(folder / "satu.dat", "1\n4.,2.\n");

    // The name is chosen without its extension, and the file is found with .dat added. The current
    // directory must not follow the chosen folder.
    EXPECT_EQ(run({"Lanjar", 7, 1}, {chooseFile((folder / "satu").c_str())}), Boxes{});
    EXPECT_EQ(lastNumber(lastLine()), 0.5);
    EXPECT_EQ(fs::current_path(), here);

    writeFile(folder / "satu.dat", "1\nempat\n");
    // A bare name is now enough, because the file dialog starts in the folder used last. The
    // message still gives the whole path.
    EXPECT_EQ(run({"Lanjar", 7, 1}, {chooseFile("satu.dat")}),
              Boxes{stopBox("F6103: READ(" + (folder / "satu.dat").string() + ") - invalid REAL")});
}

TEST_F(DifferentialEquations, TheStepsReachTheEnd) {
    // The last x shown need not be the one typed: 0.25 ends at .300 and 0.26 at .400. The column
    // is six characters wide, so 2000 with three decimals does not fit and becomes asterisks.
    const std::pair<const char*, const char*> ends[] = {
        {"0.3", "  .300"}, {"0.25", "  .300"}, {"0.26", "  .400"}, {"2000", "******"}};
    for (const auto& [end, reached] : ends) {
        EXPECT_EQ(run({"Diferensial", 2, 1}, {enter("Edit1", end)}), Boxes{});
        EXPECT_THAT(lastLine(), StartsWith(std::string(" x = ") + reached));
        EXPECT_EQ(lastLine(), readLines(listingFile).back());
    }
}

TEST_F(DifferentialEquations, TheStepsBeforeAnOverflowAreShown) {
    // These methods overflow only after a number of steps. The steps up to then must be on page 1
    // and in the listing alike, and reach at least x_ 30.
    for (const int metode : {1, 2, 4, 5}) {
        EXPECT_EQ(run({"Diferensial", 3, metode}, {enter("Edit1", "5")}), Boxes{overflow});
        EXPECT_EQ(page(1), readFile(listingFile));
        EXPECT_THAT(page(1), HasSubstr("x_ 30"));
    }
}

TEST_F(Differentiation, APointWithoutDerivativesStillShowsTheTable) {
    // 2.01 lies between two points of the table. 3 is a point of it, in row 37, but no derivative
    // can be formed there. Each has its own message.
    const std::pair<const char*, Box> points[] = {{"2.01", {"Titik tidak pada tabel data!"}},
                                                  {"3", {"Turunan tidak dapat dicari!"}}};
    for (const auto& [x, box] : points) {
        // The restart empties the pages, so the table found on page 2 comes from this run and not
        // from the previous point.
        restart();
        EXPECT_EQ(run({"Turunan", 1, 1}, {enter("Edit1", x)}), Boxes{box});
        EXPECT_THAT(page(1), EndsWith("---\r\n"));
        EXPECT_THAT(page(2), HasSubstr(" 37    3.000"));
    }
}

// Gives an action that compares all entries of the list, in order, at the moment when the script
// reaches it.
Action expectIntervals(const QStringList& expected) {
    return lookAt<QComboBox>("CBselang", [=](const QComboBox& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items.append(list.itemText(i));
        EXPECT_EQ(items, expected);
    });
}

TEST_F(NonlinearEquations, TheIntervalListFollowsTheCaseAndTheFields) {
    const Action both = expectIntervals({"[0.90000,1.00000]", "[3.70000,3.80000]"});
    // Leaving Edit1 with 11 and then with 5 brings one message each, and the list keeps its two
    // entries both times. With 0 the list can be formed again, and its second entry leads to the
    // larger root.
    EXPECT_EQ(run({"Nirlanjar", 1, 1},
                  {both, enter("Edit1", "11"), leave("Edit1"), both, enter("Edit1", "5"),
                   leave("Edit1"), both, enter("Edit1", "0"), pick("CBselang", 1), leave("Edit2")}),
              (Boxes{{"Gagal membentuk selang. Periksa masukan!"}, {"Tidak ada akar!"}}));
    EXPECT_NEAR(lastNumber(lastLine()), 3.73308, 2e-5);

    // The second interval is picked before the end is lowered to 2, which cuts that interval off,
    // so the run falls back to the one that is left.
    EXPECT_EQ(run({"Nirlanjar", 1, 1}, {pick("CBselang", 1), enter("Edit2", "2")}), Boxes{});
    EXPECT_NEAR(lastNumber(lastLine()), 0.91001, 2e-5) << "the run itself finds only one interval";

    run({"Nirlanjar", 3, 2}, {expectIntervals({"[0.80000,0.90000]"})});
}

TEST_F(NonlinearEquations, ThePickedRootIsKeptWhenTheIntervalsChange) {
    const Action second = pick("CBselang", 1);
    // Widening the range puts another root before the picked one, whose place in the list moves
    // from 1 to 2. A pick kept by its index would now give the wrong root. Edit2 is not left here,
    // so the cases can differ in that.
    const Action wider = [](QWidget* dialog) {
        enter("Edit1", "-1")(dialog);
        enter("Edit2", "5")(dialog);
    };
    // Each script changes the intervals after an entry was picked or shown, and root is where the
    // run must still end. In the overlap case a step of 1 from -0.5 gives [-0.5, 0.5] and [0.5,
    // 1.5]. Both overlap [0, 1], but only the second holds 0.91001.
    const struct {
        const char* name;
        Script script;
        double root;
    } cases[] = {
        {"another step", {second, enter("Edit3", "0.2"), leave("Edit3")}, 3.73308},
        {"a root before it, by OK", {second, wider, leave("Edit2")}, 3.73308},
        {"a root before it, by Enter", {second, wider}, 3.73308},
        {"the entry shown at first", {wider, leave("Edit2")}, 0.91001},
        {"[0, 1] also overlaps [-0.5, 0.5]",
         {enter("Edit3", "1"), leave("Edit3"), enter("Edit1", "-0.5")},
         0.91001},
        {"a refusal in between",
         {second, enter("Edit4", "x"), press("OKBtn"), enter("Edit4", "1")},
         3.73308},
    };
    for (const auto& c : cases) {
        for (const int metode : {1, 2}) {
            restart();
            run({"Nirlanjar", 1, metode}, c.script);
            EXPECT_NEAR(lastNumber(lastLine()), c.root, 2e-5) << c.name;
        }
    }

    // From -2 in steps of 1 the second entry is [0, 1]. Case 3 has a root in [0, 1] too, so a pick
    // carried over would lead there instead of to its first root.
    run({"Nirlanjar", 1, 1}, {enter("Edit1", "-2"), enter("Edit3", "1"), leave("Edit3"), second});
    run({"Nirlanjar", 3, 1});
    EXPECT_NEAR(lastNumber(lastLine()), -1.33345, 2e-5) << "[0, 1] was picked in another case";
}

TEST_F(NonlinearEquations, AGreyedOutRangeThatGivesNoPlotLeavesTheGraphEmpty) {
    // The empty graph is taken before any run, as the picture to compare with.
    const QImage empty = graph();
    const Script ranges[] = {
        {enter("Edit1", "0,5")}, {enter("Edit1", "11")},
        {enter("Edit3", "0")},   {enter("Edit3", "-1")},
        {enter("Edit1", "-1")},  {enter("Edit2", "1000"), enter("Edit3", "10")},
    };
    for (const Script& range : ranges) {
        restart();
        // This run draws a graph first, so an empty one after the next run shows that it was
        // cleared and not just never drawn.
        run({"Nirlanjar", 3, 4});
        EXPECT_EQ(run({"Nirlanjar", 1, 4}, range), Boxes{});
        // Method 4 finds its root without the range, so the bad range costs only the plot and
        // brings no box.
        EXPECT_NEAR(lastNumber(lastLine()), 0.91001, 2e-5);
        EXPECT_EQ(graph(), empty);
    }
}

TEST_F(NonlinearEquations, ThePickedIterationFunctionIsUsed) {
    // Entries of the list count from 0, so this picks the second function. The root reached tells
    // which function was used.
    EXPECT_EQ(run({"Nirlanjar", 1, 3}, {pick("CBprosedur", 1)}), Boxes{});
    EXPECT_NEAR(lastNumber(lastLine()), 3.73308, 2e-5) << "ln(3x^2) is drawn to the larger root";
    EXPECT_EQ(run({"Nirlanjar", 3, 3}, {pick("CBprosedur", 3)}), Boxes{{"Kesalahan internal!"}});
}

} // namespace
} // namespace quilmar
