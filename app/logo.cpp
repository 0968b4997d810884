/*
 * Builds the about box completely at construction: a bevelled panel holds the program icon and
 * name, a second bevel frames two lines of text, and a small italic line and the OK button stand
 * below.
 */
#include "logo.h"

#include <QApplication>
#include <QLabel>

namespace quilmar {
namespace {

void addText(QWidget* parent, const char* name, const QRect& place, const QString& text,
             const QFont& font = sansFont(11, QFont::Bold)) {
    auto* const label = addControl<QLabel>(parent, name, place);
    label->setText(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
}

} // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : Dialog(owner, "AboutBox", "Infomasi Pembuat", {298, 161}, sansFont(13)) {
    QFrame* const panel = addBevel(this, {8, 8, 281, 49});
    panel->setObjectName("Panel1");
    auto* const icon = addControl<QLabel>(panel, "ProgramIcon", {8, 7, 32, 32});
    icon->setPixmap(QApplication::windowIcon().pixmap(32));
    // An icon may come back smaller than the 32 pixels asked for, so the label stretches it.
    icon->setScaledContents(true);
    addText(panel, "ProductName", {59, 16, 175, 13}, "Quilmar");

    addBevel(this, {8, 64, 281, 57})->setObjectName("Bevel1");
    // Child of the dialog, not of the bevel, so its place counts from the dialog's corner.
    addText(this, "Label2", {80, 72, 138, 15}, "Dibuat oleh Tim Quilmar");
    addText(this, "Label3", {54, 96, 190, 15}, "untuk belajar metode numerik");

    QFont italic = sansFont(9);
    italic.setItalic(true);
    addText(this, "Label1", {216, 144, 71, 13}, "Des. 2026", italic);
    addOkButton("OKButton", {111, 130});
}

} // namespace quilmar
