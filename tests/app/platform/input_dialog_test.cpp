/*
 * Works the input dialogs by keys, clicks and changes of focus, and checks the boxes, the focus
 * and the results that follow. The helpers build actions that run later, on the dialog then open.
 * Unlike run(), open() adds no press of OK, so a script can end a dialog in its own way.
 */
#include "app/at_the_workbench.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

namespace quilmar {
namespace {

using InputDialogs = AtTheWorkbench;

const Pair polynomial{"Integrasi", 3, 1};
const Box badDegree{"Derajat harus >0 dan <=50"};

// The action keeps only the pointer, so the name must outlive the script, as a literal does.
Action focus(const char* control) {
    return [=](QWidget* dialog) { find(dialog, control)->setFocus(); };
}

// The receiver is looked up when the action runs, so it is the control to which the steps before
// have moved the focus.
Action key(Qt::Key key) {
    return [=](QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), key); };
}

// The click goes to the window, and Qt finds the control under it and moves the focus, as for a
// real mouse. geometry() counts from the parent, so the control must lie directly in the dialog.
Action mouseClick(const char* control) {
    return [=](QWidget* dialog) {
        const QWidget* const target = find(dialog, control);
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, target->geometry().center());
    };
}

Action expectFocusIn(const char* control) {
    return [=](QWidget* dialog) { EXPECT_EQ(dialog->focusWidget()->objectName(), control); };
}

Action expectRows(int count) {
    return lookAt<QTableWidget>("SGkoef", [=](auto& grid) { EXPECT_EQ(grid.rowCount(), count); });
}

Boxes open(const Pair& pair, const Script& script) {
    return perform([&] { choose(pair)->click(); }, script);
}

TEST_F(InputDialogs, TabFollowsReadingOrder) {
    // The round starts and ends at OK, which shows that the tab order closes.
    Script script{expectFocusIn("OKBtn")};
    for (const char* control : {"CancelBtn", "Edit1", "Edit3", "Edit4", "Edit5", "SGkoef", "OKBtn"})
        script.insert(script.end(), {key(Qt::Key_Tab), expectFocusIn(control)});
    EXPECT_EQ(open(polynomial, script), Boxes{});
}

TEST_F(InputDialogs, LeavingAFieldComplainsOnceAndHoldsOkBack) {
    bool stillOpen = false;
    // This action stands last in the script, so it is reached only if the click on OK has not
    // closed the dialog.
    const Action noteOpen = [&](QWidget*) { stillOpen = true; };
    EXPECT_EQ(open(polynomial, {focus("Edit3"), enter("Edit3", "51"), mouseClick("OKBtn"),
                                expectRows(6), noteOpen}),
              Boxes{badDegree});
    EXPECT_TRUE(stillOpen);
}

TEST_F(InputDialogs, CancelGetsOutOfABadFieldWithoutAWord) {
    const Pair hilbert{"Lanjar", 5, 1};
    const Action close = [](QWidget* dialog) { dialog->close(); };
    const Action fail = [](QWidget*) { ADD_FAILURE() << "still open"; };
    for (const Action& cancel : {mouseClick("CancelBtn"), key(Qt::Key_Escape), close})
        EXPECT_EQ(open(hilbert, {focus("Edit1"), enter("Edit1", "x"), cancel, fail}), Boxes{});
    EXPECT_EQ(page(1), "");

    // Leaving the same field by Tab does complain, and the focus stays in it.
    EXPECT_EQ(open(hilbert, {focus("Edit1"), key(Qt::Key_Tab), expectFocusIn("Edit1")}),
              Boxes{{"Ukuran matriks harus >0 dan <=9"}});
}

TEST_F(InputDialogs, KeysInAGrid) {
    // The integral of 1 + 2x over [0, 1].
    const Script typeUpToLastCell{enter("Edit3", "1"), leave("Edit3"),   focus("SGkoef"),
                                  key(Qt::Key_1),      key(Qt::Key_Tab), key(Qt::Key_2)};
    Script script = typeUpToLastCell;
    // If Escape only ended the edit of the cell, the press of OK would run the pair and fill page
    // 1.
    script.insert(script.end(), {key(Qt::Key_Escape), press("OKBtn")});
    EXPECT_EQ(open(polynomial, script), Boxes{});
    EXPECT_EQ(page(1), "") << "Esc is Cancel";

    restart();
    script = typeUpToLastCell;
    // The first Return ends the edit of the 2, Up goes back to the first cell, and 5 replaces its
    // 1. The integral of 5 + 2x over [0, 1] is 5 + 1 = 6.
    script.insert(script.end(), {key(Qt::Key_Return), key(Qt::Key_Up), key(Qt::Key_5),
                                 key(Qt::Key_Return), key(Qt::Key_Return)});
    EXPECT_EQ(open(polynomial, script), Boxes{});
    EXPECT_NEAR(lastNumber(lastLine()), 6, 1e-12) << "Enter ends an edit first, then the dialog";

    restart();
    EXPECT_EQ(run(polynomial, typeUpToLastCell), Boxes{});
    EXPECT_NEAR(lastNumber(lastLine()), 2, 1e-12) << "OK takes the half-typed cell";
}

TEST_F(InputDialogs, AGridFollowsTheDegreeAndKeepsWhatWasTyped) {
    // The grid shrinks to two rows and grows to four again. Only if the hidden coefficients are
    // kept is the integrand still x^3 - 2, with the integral 1/4 - 2 = -1.75.
    EXPECT_EQ(runComplete(polynomial, {enter("Edit3", "1"), leave("Edit3"), expectRows(2),
                                       enter("Edit3", "3"), leave("Edit3"), expectRows(4)}),
              Boxes{});
    EXPECT_NEAR(lastNumber(lastLine()), -1.75, 1e-3);

    EXPECT_EQ(
        open(polynomial, {focus("Edit3"), enter("Edit3", "4"), key(Qt::Key_Return), expectRows(5)}),
        Boxes{{"Masukan mengandung karakter non-numerik "}})
        << "a row that was not shown does not count, but is shown next time";
}

} // namespace
} // namespace quilmar
