/*
 * Adds to Qt's application object the hint control and the main form, which the whole program
 * shares through instance().
 */
#pragma once

#include "platform/hints.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace quilmar {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    static Application& instance() { return static_cast<Application&>(*qApp); }

    Hints hints;
    // Becomes null by itself when the form is destroyed.
    QPointer<QWidget> mainForm;
};

} // namespace quilmar
