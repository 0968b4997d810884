#pragma once

#include <memory>

namespace quilmar {

class TForm1;

/// The program's eight forms, which exist as long as this does. It needs an Application.
class Workbench {
public:
    Workbench();
    ~Workbench();

    /// Shows the main window and the about box, and works until the user leaves. Returns the
    /// program's exit code.
    int run();

private:
    std::unique_ptr<TForm1> mainForm_;
};

} // namespace quilmar
