/*
 * Checks the balloon hints in two ways: first the placement alone, as a calculation on rectangles,
 * then the hint window that the running program shows. For the latter, restOn() sends a control
 * the event of a resting mouse, and the tests look at the one window that the application's hints
 * hold.
 */
#include "app/at_the_workbench.h"
#include "hint/voshhint.h"
#include "platform/application.h"

#include <QHelpEvent>
#include <QStyle>
#include <QTest>
#include <QToolTip>

namespace quilmar {
namespace {

// A balloon above the mouse ends 5 above it (200 - 5 - 50 = 145), and one below starts 15 under
// it. To the left it starts 94 before the mouse. At (540, 406) the balloon ends at 540 + 100 = 640
// and 406 + 15 + 59 = 480, just on the screen; one pixel more in either direction turns that side
// over.
TEST(BalloonPlacement, AtTheEdgesAndCorners) {
    // A text of 84 x 30 makes a balloon of 100 x 50 above the mouse, and 100 x 59 below.
    const QRect screen(0, 0, 640, 480);
    const struct {
        const char* name;
        THintDirection preferred;
        QPoint mouse;
        THintDirection direction;
        // Where neither side has room, the preferred side stays and the window is pushed back onto
        // the screen: 500 wide, it starts at 640 - 500 = 140. One larger than the screen starts at
        // the screen's top left corner.
        QRect window;
        QSize text{84, 30};
    } cases[] = {
        {"up right", hdUpRight, {300, 200}, hdUpRight, {300, 145, 100, 50}},
        {"up left", hdUpLeft, {300, 200}, hdUpLeft, {206, 145, 100, 50}},
        {"down left", hdDownLeft, {300, 200}, hdDownLeft, {206, 215, 100, 59}},
        {"just fits", hdDownRight, {540, 406}, hdDownRight, {540, 421, 100, 59}},
        {"right edge", hdDownRight, {541, 406}, hdDownLeft, {447, 421, 100, 59}},
        {"bottom edge", hdDownRight, {540, 407}, hdUpRight, {540, 352, 100, 50}},
        {"bottom right", hdDownRight, {630, 470}, hdUpLeft, {536, 415, 100, 50}},
        {"just fits, top left", hdUpLeft, {94, 55}, hdUpLeft, {0, 0, 100, 50}},
        {"top left", hdUpLeft, {93, 54}, hdDownRight, {93, 69, 100, 59}},
        {"top right", hdUpRight, {630, 5}, hdDownLeft, {536, 20, 100, 59}},
        {"bottom left", hdDownLeft, {5, 470}, hdUpRight, {5, 415, 100, 50}},
        {"too wide for both sides",
         hdDownRight,
         {300, 470},
         hdUpRight,
         {140, 415, 500, 50},
         {484, 30}},
        {"too high for both", hdUpRight, {300, 200}, hdUpRight, {300, 0, 100, 400}, {84, 380}},
        {"larger than the screen",
         hdDownRight,
         {300, 200},
         hdDownRight,
         {0, 0, 700, 529},
         {684, 500}},
    };
    for (const auto& c : cases) {
        // The second origin stands for another monitor with negative coordinates. A placement that
        // measured from 0 instead of from the screen's own edges would fail there.
        for (const QPoint origin : {QPoint(0, 0), QPoint(-640, 100)}) {
            const Placement placement =
                placeBalloon(c.preferred, c.mouse + origin, c.text, screen.translated(origin));
            EXPECT_EQ(placement.direction, c.direction) << c.name;
            EXPECT_EQ(placement.window, c.window.translated(origin)) << c.name;
        }
    }
}

class BalloonHints : public AtTheWorkbench {
protected:
    static TNewHint& window() {
        return dynamic_cast<TNewHint&>(*Application::instance().hints.window());
    }

    // sendEvent() returns only after the event is handled, so the tests can look at the window at
    // once.
    static QWidget* restOn(const char* name) {
        QWidget* const control = find(mainForm(), name);
        const QPoint spot(5, 5);
        QHelpEvent rest(QEvent::ToolTip, spot, control->mapToGlobal(spot));
        QApplication::sendEvent(control, &rest);
        return control;
    }

    static QColor bodyColor() {
        return window().grab().toImage().pixelColor(3, window().height() / 2);
    }
};

TEST_F(BalloonHints, ShowEveryLineAndGoOnLeavingOrPressing) {
    // Noted before the hint appears, because a hint must not take the activation away from the
    // window in use.
    const QWidget* const active = QApplication::activeWindow();
    restOn("RBpirt4");
    ASSERT_TRUE(window().isVisible());
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(QApplication::activeWindow(), active);
    EXPECT_EQ(window().Direction(), hdDownRight);
    // Nine lines of text and 2 more, plus the 29 that a balloon below the mouse adds to its text
    // (59 - 30). The tolerance allows one pixel for each line.
    EXPECT_NEAR(window().height(), 9 * window().fontMetrics().lineSpacing() + 2 + 29, 9);

    restOn("RBpirt5");
    EXPECT_FALSE(window().isVisible()) << "it has no hint";

    choose({"Integrasi", 4, 2});
    const std::function<void(QWidget*)> endings[] = {
        [](QWidget* control) { QApplication::postEvent(control, new QEvent(QEvent::Leave)); },
        [](QWidget* control) { QTest::mousePress(control, Qt::RightButton); },
        [](QWidget*) { QTest::keyClick(mainForm(), Qt::Key_Shift); },
    };
    // Each ending closes the hint, so each round has to show it anew. The Leave event is only
    // posted and arrives in processEvents(), hence that call before the last check.
    for (const auto& end : endings) {
        QWidget* const disabled = restOn("RBgl2");
        EXPECT_TRUE(window().isVisible());
        end(disabled);
        QApplication::processEvents();
        EXPECT_FALSE(window().isVisible());
    }
}

TEST_F(BalloonHints, FollowTheComponentOrItsDefaults) {
    TVoshHint* const component = FindVoshHint();
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 600);
    component->setHintPauseTime(1000);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000);

    component->HintColor = Qt::green;
    // The direction comes in by reference and keeps its preset value unless the callback changes
    // it, so SpeedButton2 still gets down right.
    component->OnSelectHintDirection = [](QWidget* control, THintDirection& direction) {
        if (control->objectName() == "SpeedButton1")
            direction = hdUpLeft;
    };
    restOn("SpeedButton1");
    EXPECT_EQ(std::pair(window().Direction(), bodyColor()), std::pair(hdUpLeft, QColor(Qt::green)));
    restOn("SpeedButton2");
    EXPECT_EQ(window().Direction(), hdDownRight);

    // Without the component the next hint must use neither its colour nor its callback, but the
    // defaults, up right and yellow.
    delete component;
    restOn("SpeedButton1");
    EXPECT_EQ(std::pair(window().Direction(), bodyColor()), std::pair(hdUpRight, clYellow));
}

TEST_F(BalloonHints, LetWhatLiesBeneathShow) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainForm()));
    QApplication::processEvents();
    restOn("RBpirt1");
    // The top right corner lies outside the balloon's outline. Its pixel must equal the main
    // form's pixel at the same place on the screen.
    const QPoint corner(window().width() - 1, 0);
    const QPoint beneath = mainForm()->mapFromGlobal(window().mapToGlobal(corner));
    EXPECT_EQ(window().grab().toImage().pixel(corner), mainForm()->grab().toImage().pixel(beneath));

    // With this variable set, the outline has to come from the window's mask: the centre is inside
    // it, the corner is not. The variable is unset right after the hint is shown, so that later
    // hints do not see it.
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    restOn("RBpirt2");
    qunsetenv("WAYLAND_DISPLAY");
    EXPECT_TRUE(window().mask().contains(window().rect().center()));
    EXPECT_FALSE(window().mask().contains(QPoint(window().width() - 1, 0)));
}

} // namespace
} // namespace quilmar
