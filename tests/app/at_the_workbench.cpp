/*
 * Starts the real windows for a test and drives them as a user would. A run goes through
 * perform(), which gets the call that opens a dialog and the script to follow in it; the pages and
 * the graph are then read from the controls of the main form.
 */
#include "app/at_the_workbench.h"

#include "platform/memo.h"

#include <QLabel>

namespace quilmar {

AtTheWorkbench::AtTheWorkbench() {
    copyDataFiles();
    EXPECT_EQ(restart(), Boxes{});
}

Boxes AtTheWorkbench::restart() {
    // emplace() destroys the previous Workbench before it builds the next, so two never live at
    // once.
    Boxes boxes = perform([this] { workbench_.emplace(); });
    mainForm()->show();
    return boxes;
}

Boxes AtTheWorkbench::run(const Pair& pair, Script script) {
    script.push_back(press("OKBtn"));
    return perform([&] { choose(pair)->click(); }, script);
}

Boxes AtTheWorkbench::runComplete(const Pair& pair, const Script& script) {
    // The missing input comes first, so that a later entry of `script` for the same field is the
    // one that counts.
    Script whole = missingInput(pair);
    whole.insert(whole.end(), script.begin(), script.end());
    return run(pair, whole);
}

std::string AtTheWorkbench::page(int number) {
    return dynamic_cast<Memo&>(*find(mainForm(), "Memo" + QString::number(number)))
        .bytes()
        .toStdString();
}

QImage AtTheWorkbench::graph() {
    return find<QLabel>(mainForm(), "Igrafik")->pixmap().toImage();
}

std::string AtTheWorkbench::lastLine() {
    const QString text = find<QPlainTextEdit>(mainForm(), "Memo1")->toPlainText();
    // The text ends in a newline: "a\nb\n" has the sections a, b and an empty one, and -2 picks b.
    return text.section('\n', -2, -2).toStdString();
}

Box stopBox(const std::string& text) {
    return {text, "run-time error ", QMessageBox::Ok};
}

Box standardBox(const std::string& text) {
    return {text, "Quilmar", QMessageBox::Ok};
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << '[' << box.caption << "] \"" << box.text << '"';
}

std::ostream& operator<<(std::ostream& out, const Pair& pair) {
    return out << pair.topic.toStdString() << ", case " << pair.kasus << ", method " << pair.metode;
}

} // namespace quilmar
