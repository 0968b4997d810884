#include "platform/application.h"

#include <QProxyStyle>

namespace quilmar {
namespace {

/// One style on every desktop, because controls stand at fixed places and have fixed colours. It
/// is also where Qt asks how long a hint waits.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return Application::instance().hints.pause;
        case SH_ToolTip_FallAsleepDelay: // Or a hint that follows another would skip the pause.
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(new Style);
    installEventFilter(&hints);
}

} // namespace quilmar
