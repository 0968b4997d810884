#pragma once

#include "support/files.h"
#include "support/user.h"
#include "workbench.h"

#include <optional>

namespace quilmar {

/// The real windows, freshly started in a folder that holds the data files.
class AtTheWorkbench : public InScratchFolder {
protected:
    AtTheWorkbench();

    /// Starts the program anew, and returns the boxes that this shows.
    Boxes restart();

    /// Runs a pair: follows the script, then presses OK once.
    static Boxes run(const Pair& pair, Script script = {});

    /// The same, with whatever the defaults lack typed in before the script.
    static Boxes runComplete(const Pair& pair, const Script& script = {});

    /// The bytes of the text page 1 or 2.
    static std::string page(int number);
    static QImage graph();

    /// The last line of the first text page.
    static std::string lastLine();

private:
    std::optional<Workbench> workbench_;
};

Box stopBox(const std::string& text);
Box standardBox(const std::string& text);

/// An action that only looks at the dialog's control `name`.
template <typename Control, typename Look>
Action lookAt(const QString& name, Look look) {
    return [=](QWidget* dialog) { look(*find<Control>(dialog, name)); };
}

std::ostream& operator<<(std::ostream& out, const Box& box);
std::ostream& operator<<(std::ostream& out, const Pair& pair);

} // namespace quilmar

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
