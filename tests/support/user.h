// Works the program's windows as a user would, knowing nothing but the names of their controls.
#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QTabWidget>
#include <functional>
#include <vector>

namespace quilmar {

/// The control of this name. It is an error if there is none.
template <typename Control = QWidget>
Control* find(const QWidget* form, const QString& name) {
    auto* const control = form->findChild<Control*>(name);
    if (control == nullptr)
        qFatal("no control %s", qPrintable(name));
    return control;
}

QWidget* mainForm();

/// For a program that is starting: closes the about box, and then calls `next`.
void afterAboutBox(const std::function<void()>& next);

/// What a message box showed.
struct Box {
    std::string text;
    std::string caption = "Error";
    QMessageBox::StandardButtons buttons = QMessageBox::Yes;
    QMessageBox::Icon icon = QMessageBox::Critical;

    bool operator==(const Box&) const = default;
};

using Boxes = std::vector<Box>;

/// One thing done in the dialog that is open.
using Action = std::function<void(QWidget* dialog)>;
using Script = std::vector<Action>;

/// Sets a field's text without moving the focus.
Action enter(const QString& field, const QString& text);
/// Fills a grid from the top, as far as it has rows.
Action enterCells(const QString& grid, const QStringList& texts);
/// Moves the focus into a field, and from there to OK.
Action leave(const QString& field);
Action pick(const QString& list, int index);
Action press(const QString& button);
Action chooseFile(const QString& path);

/// Runs `start`, and follows the script in the dialogs that it opens. A dialog that is open when
/// the script has run out is cancelled. Message boxes are recorded and closed, a question with
/// `answer`.
Boxes perform(const std::function<void()>& start, const Script& script = {},
              QMessageBox::StandardButton answer = QMessageBox::Yes);

/// A case and a method of a topic, by their numbers.
struct Pair {
    QString topic;
    int kasus;
    int metode;
};

/// The pairs that the main window offers, found by clicking through its cases.
std::vector<Pair> offeredPairs();

/// Shows the pair's tab and clicks its two buttons. Returns the tab's "Selanjutnya....".
QAbstractButton* choose(const Pair& pair);

/// What a dialog needs beyond its defaults for the pair to run, up to but not including OK.
Script missingInput(const Pair& pair);

} // namespace quilmar
