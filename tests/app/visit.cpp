// Preloaded into the real executable: closes the about box, runs the problem that is chosen at
// start and leaves, printing every message box on the way.
#include "support/user.h"

#include <QApplication>
#include <QTimer>
#include <iostream>

namespace quilmar {
namespace {

void click(const char* button) {
    for (const Box& box : perform([&] { press(button)(mainForm()); }))
        std::cout << box.text << std::endl;
}

void visit() {
    afterAboutBox([] {
        click("BPirt");
        // Not reached if the run has ended the application.
        QTimer::singleShot(0, [] { click("SpeedButton4"); });
    });
}

Q_COREAPP_STARTUP_FUNCTION(visit)

} // namespace
} // namespace quilmar
