#include "platform/application.h"

#include <gtest/gtest.h>

namespace {

/// The offscreen platform remarks on every window that it shows.
void printUnlessAboutPlatform(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                              const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("WAYLAND_DISPLAY");
    qInstallMessageHandler(printUnlessAboutPlatform);
    quilmar::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
