/*
 * Checks the main form itself: which methods a case offers, how the controls follow the size of
 * the window, whether captions fit, and whether a dark palette shows through. The tests choose
 * pairs or click buttons and then read the state and geometry of the widgets. No calculation is
 * run.
 */
#include "app/at_the_workbench.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>

namespace quilmar {
namespace {

using MainWindow = AtTheWorkbench;

TEST_F(MainWindow, ACaseEnablesAndChecksItsMethods) {
    // Each case starts from a chosen pair, so another method is checked before the click.
    // "---X---" then means that only the fourth method is enabled and that the check has moved to
    // it.
    const struct {
        Pair before;
        const char* clicked;
        /// One character a method: checked (X), enabled (o) or disabled (-).
        const char* methods;
    } cases[] = {
        {{"Nirlanjar", 1, 7}, "RBGorm3", "ooooooX"},
        {{"Nirlanjar", 1, 7}, "RBgorm4", "---X---"},
        {{"Nirlanjar", 5, 5}, "RBgorm6", "---Xo--"},
        {{"Lanjar", 1, 6}, "RBpirt6", "X-----"},
        {{"Lanjar", 6, 1}, "RBpirt7", "Xooooo"},
        {{"Interpolasi", 1, 2}, "RBpol4", "Xo--"},
        {{"Integrasi", 1, 5}, "RBinteg4", "-X--------"},
        {{"Integrasi", 5, 1}, "RBinteg6", "oX--------"},
        {{"Integrasi", 6, 2}, "RBinteg1", "oXoooooooo"},
        {{"Diferensial", 1, 5}, "RBdif3", "Xo-oo---"},
        {{"Turunan", 1, 3}, "RBfenk3", "ooX"},
    };
    for (const auto& c : cases) {
        const QWidget* const topic = choose(c.before)->parentWidget();
        press(c.clicked)(mainForm());
        std::string methods;
        // The buttons come in the order in which they were added to the group, and the string
        // relies on that. A disabled button gives a dash even if it is checked.
        for (const auto* button : find(topic, "GBmetode")->findChildren<QRadioButton*>())
            methods += !button->isEnabled() ? '-' : button->isChecked() ? 'X' : 'o';
        EXPECT_EQ(methods, c.methods) << c.clicked;
    }
}

TEST_F(MainWindow, ThePagesGrowWithItAndTheGraphDoesNot) {
    // The window grows by 100 each way. Tab2 and Memo1 grow with it, TabbedNotebook1 only in
    // width, and GroupBox5 moves right by 100 at its old size.
    const struct {
        const char* name;
        QRect atDesignSize;
        QRect with100More;
    } controls[] = {
        {"TabbedNotebook1", {5, 0, 628, 201}, {5, 0, 728, 201}},
        {"Tab2", {4, 200, 630, 249}, {4, 200, 730, 349}},
        {"Memo1", {16, 8, 561, 198}, {16, 8, 661, 298}},
        {"Igrafik", {16, 10, 552, 196}, {16, 10, 552, 196}},
        {"GroupBox5", {591, 229, 33, 105}, {691, 229, 33, 105}},
        {"GroupBox12", {14, 28, 33, 90}, {14, 28, 33, 90}},
    };
    for (const auto& c : controls) {
        // Going back to the design size for every control also checks that the layout shrinks
        // again.
        mainForm()->resize(648, 488);
        EXPECT_EQ(find(mainForm(), c.name)->geometry(), c.atDesignSize) << c.name;
        mainForm()->resize(748, 588);
        EXPECT_EQ(find(mainForm(), c.name)->geometry(), c.with100More) << c.name;
    }
}

TEST_F(MainWindow, NoCaptionIsClipped) {
    // Every pair is chosen once, and pending events are handled, so that each page has been laid
    // out before the widths are read.
    for (const Pair& pair : offeredPairs()) {
        choose(pair);
        QApplication::processEvents();
    }
    for (const auto* button : mainForm()->findChildren<QRadioButton*>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    for (const auto* label : mainForm()->findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
}

TEST_F(MainWindow, ADarkThemeChangesNothing) {
    const auto looks = [] {
        return std::pair(mainForm()->grab().toImage(), find(mainForm(), "FGorm")->grab().toImage());
    };
    const auto light = looks();
    const QPalette saved = QApplication::palette();
    // The palette is set before the restart, so the form is built under it. The old one is put
    // back for later tests, since it belongs to the whole application.
    QApplication::setPalette(QPalette(Qt::darkGray, Qt::black));
    restart();
    EXPECT_TRUE(looks() == light);
    QApplication::setPalette(saved);
}

} // namespace
} // namespace quilmar
