/*
 * Drives the program's Qt windows from inside their own event loops. Actions are closures that
 * work on the dialog they are handed, and perform feeds them in one at a time from a timer while
 * the started call blocks in a modal dialog. A second timer records and closes message boxes.
 * Cases and methods are numbered from one by position, so a pair from offeredPairs fits both
 * choose and missingInput.
 */
#include "support/user.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace quilmar {
namespace {

QTabWidget* topicTabs() {
    return find<QTabWidget>(mainForm(), "TabbedNotebook1");
}

QList<QRadioButton*> buttonsIn(const char* frame) {
    return find(topicTabs()->currentWidget(), frame)->findChildren<QRadioButton*>();
}

void closeBox(Boxes& seen, QMessageBox::StandardButton answer) {
    auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
        return;
    // Recorded before the click, which may end the box. A box with several buttons must contain
    // `answer`; a lone button is clicked whatever it is.
    seen.push_back({box->text().toStdString(), box->windowTitle().toStdString(),
                    box->standardButtons(), box->icon()});
    (box->buttons().size() > 1 ? box->button(answer) : box->buttons().first())->click();
}

} // namespace

QWidget* mainForm() {
    for (QWidget* form : QApplication::topLevelWidgets()) {
        if (form->objectName() == "Form1")
            return form;
    }
    qFatal("no main form");
}

void afterAboutBox(const std::function<void()>& next) {
    // The timer fires only once an event loop runs, so the about box must be the active modal
    // widget by then.
    QTimer::singleShot(0, [next] {
        press("OKButton")(QApplication::activeModalWidget());
        next();
    });
}

Action enter(const QString& field, const QString& text) {
    return [=](QWidget* dialog) { find<QLineEdit>(dialog, field)->setText(text); };
}

Action enterCells(const QString& grid, const QStringList& texts) {
    return [=](QWidget* dialog) {
        const auto* const table = find<QTableWidget>(dialog, grid);
        // Stops at the shorter of the two: three rows and six texts fill three cells. Column 0 is
        // left alone.
        for (int row = 0; row < table->rowCount() && row < texts.size(); ++row)
            table->item(row, 1)->setText(texts[row]);
    };
}

Action leave(const QString& field) {
    return [=](QWidget* dialog) {
        find(dialog, field)->setFocus();
        find(dialog, "OKBtn")->setFocus();
    };
}

Action pick(const QString& list, int index) {
    return [=](QWidget* dialog) { find<QComboBox>(dialog, list)->setCurrentIndex(index); };
}

Action press(const QString& button) {
    return [=](QWidget* dialog) { find<QAbstractButton>(dialog, button)->click(); };
}

Action chooseFile(const QString& path) {
    return [=](QWidget* dialog) {
        find<QLineEdit>(dialog, "fileNameEdit")->setText(path);
        // QFileDialog makes accept protected, so it is called through the base class.
        qobject_cast<QDialog*>(dialog)->accept();
    };
}

Boxes perform(const std::function<void()>& start, const Script& script,
              QMessageBox::StandardButton answer) {
    Boxes seen;
    QTimer boxWatch;
    // This timer keeps firing while an action is blocked in a box that it opened. The other
    // cannot, because its callback has not returned yet.
    boxWatch.callOnTimeout([&] { closeBox(seen, answer); });
    boxWatch.start(0);

    // Restarted after each action, so that a box which the action has queued comes first.
    QTimer nextTurn;
    nextTurn.setSingleShot(true);
    std::size_t next = 0;
    nextTurn.callOnTimeout([&] {
        QWidget* const dialog = QApplication::activeModalWidget();
        if (dialog != nullptr && qobject_cast<QMessageBox*>(dialog) == nullptr) {
            // Focus changes take effect only in the active window, so an inactive dialog is
            // activated first and its action waits for a later turn.
            if (QApplication::activeWindow() != dialog)
                dialog->activateWindow();
            else if (next < script.size())
                script[next++](dialog);
            else
                dialog->close();
        }
        nextTurn.start(0);
    });
    nextTurn.start(0);

    // Blocks while modal dialogs run, and the timers work in their event loops. Actions still left
    // when it returns are not run.
    start();
    return seen;
}

std::vector<Pair> offeredPairs() {
    std::vector<Pair> pairs;
    for (int tab = 0; tab < topicTabs()->count(); ++tab) {
        topicTabs()->setCurrentIndex(tab);
        const auto cases = buttonsIn("RGkasus");
        const auto methods = buttonsIn("GBmetode");
        for (int c = 0; c < cases.size(); ++c) {
            cases[c]->click();
            // A disabled method is skipped but keeps its number: with the second of three
            // disabled, the pairs have methods 1 and 3.
            for (int m = 0; m < methods.size(); ++m) {
                if (methods[m]->isEnabled())
                    pairs.push_back({topicTabs()->tabText(tab), c + 1, m + 1});
            }
        }
    }
    return pairs;
}

QAbstractButton* choose(const Pair& pair) {
    for (int tab = 0; tab < topicTabs()->count(); ++tab) {
        if (topicTabs()->tabText(tab) == pair.topic)
            topicTabs()->setCurrentIndex(tab);
    }
    // The case is clicked first because it can change which methods are enabled, and clicking a
    // disabled button does nothing.
    buttonsIn("RGkasus").at(pair.kasus - 1)->click();
    buttonsIn("GBmetode").at(pair.metode - 1)->click();
    return topicTabs()->currentWidget()->findChild<QPushButton*>();
}

Script missingInput(const Pair& pair) {
    // x^3 - 2
    const Action polynomial = enterCells("SGkoef", {"-2", "0", "0", "1", "0", "0"});
    if (pair.topic == "Nirlanjar")
        return {polynomial};
    // Romberg and Simpson 3/8 leave their own count in the field.
    if (pair.topic == "Integrasi")
        return {polynomial, enter("Edit1", pair.metode == 3 ? "51" : "64")};
    // A table case leaves its own interval in the fields.
    if (pair.topic == "Turunan" && pair.kasus == 3)
        return {enter("Edit1", "0.5")};
    if (pair.topic == "Turunan")
        return {polynomial, enter("Edit1", "2"), enter("Edit2", "1.2"), enter("Edit3", "3"),
                enter("edit4", "0.05")};

    Script script;
    if (pair.topic == "Lanjar" && pair.kasus == 7)
        script.push_back(chooseFile("mat1.dat"));
    // Case 7 with method 5 gets both actions, the file first, since perform keeps their order.
    if (pair.topic == "Lanjar" && pair.metode >= 5)
        script.push_back(enterCells("SGtebakan", QStringList(9, "0")));
    return script;
}

} // namespace quilmar
