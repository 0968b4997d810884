// Preloaded into a Qt program, does what QUILMAR_PROBE says, and ends the program:
//   paint    waits for the first paint
//   slowest  prints the milliseconds from OK to loaded pages of the slowest run, and its name
//   a count  runs that many Runge-Kutta steps
#include "support/user.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <iostream>

namespace quilmar {
namespace {

class ExitAfterFirstPaint : public QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // A window gets this event once its widgets are painted and on the screen.
        if (event->type() == QEvent::Paint && receiver->isWindowType())
            std::_Exit(EXIT_SUCCESS);
        return false;
    }
};

/// The milliseconds from the last thing that the user does until the run is over.
double timeRun(const Pair& pair, Script script) {
    QElapsedTimer clock;
    script.push_back(press("OKBtn"));
    for (Action& action : script) {
        action = [&clock, action](QWidget* dialog) {
            clock.start();
            action(dialog);
        };
    }
    QAbstractButton* const button = choose(pair);
    clock.start();
    if (!perform([&] { button->click(); }, script).empty())
        qFatal("a run was refused");
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

void printSlowestRun() {
    double slowest = 0;
    Pair culprit{};
    for (const Pair& pair : offeredPairs()) {
        // The better of two, lest another process be what is measured.
        const double time =
            std::min(timeRun(pair, missingInput(pair)), timeRun(pair, missingInput(pair)));
        if (time > slowest)
            std::tie(slowest, culprit) = std::tie(time, pair);
    }
    std::cout << slowest << ' ' << qPrintable(culprit.topic) << ", case " << culprit.kasus
              << ", method " << culprit.metode << std::endl;
}

void start() {
    const QString task = qEnvironmentVariable("QUILMAR_PROBE");
    if (task == "paint") {
        static ExitAfterFirstPaint watch;
        QCoreApplication::instance()->installEventFilter(&watch);
        return;
    }
    afterAboutBox([task] {
        if (task == "slowest")
            printSlowestRun();
        else
            timeRun({"Diferensial", 1, 5}, {enter("Edit1", task), enter("Edit2", "1")});
        std::_Exit(EXIT_SUCCESS);
    });
}

Q_COREAPP_STARTUP_FUNCTION(start)

} // namespace
} // namespace quilmar
