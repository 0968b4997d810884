/*
 * Builds the fonts, palettes and controls that the forms share, and the common behaviour of modal
 * dialogs. setUpForm gives a window its name, caption, font and fixed light colours; Dialog calls
 * it while being constructed. A derived dialog must add its OK button before the first showing,
 * because present gives that button the focus.
 */
#include "platform/widgets.h"

#include <QScreen>
#include <algorithm>

namespace quilmar {
namespace {

constexpr int smallestLegiblePixels = 11;
constexpr QSize buttonSize(77, 27);

QFont makeFont(const QString& family, QFont::StyleHint substitute, int pixels) {
    QFont font(family);
    font.setStyleHint(substitute);
    font.setPixelSize(std::max(pixels, smallestLegiblePixels));
    return font;
}

QPalette lightPalette() {
    const QColor face(0xef, 0xef, 0xef);
    const QColor grey(0x88, 0x88, 0x88);
    QPalette palette;
    // The colours are, in order: window text, button, light, dark, mid, text, bright text, base
    // and window.
    palette.setColorGroup(QPalette::All, Qt::black, face, Qt::white, face.darker(150),
                          face.darker(130), Qt::black, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x6c, 0xb6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Overrides what was just set for all groups, so it has to come later. A disabled field blends
    // into the window, with grey text.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
}

} // namespace

QFont sansFont(int pixels, QFont::Weight weight) {
    QFont font = makeFont("Liberation Sans", QFont::SansSerif, pixels);
    font.setWeight(weight);
    return font;
}

QFont monoFont(int pixels) {
    QFont font = makeFont("Liberation Mono", QFont::Monospace, pixels);
    font.setWeight(QFont::Normal); // Not the bold of the control around it.
    return font;
}

void setUpForm(QWidget& form, const char* name, const QString& caption, const QFont& font) {
    form.setObjectName(name);
    form.setWindowTitle(caption);
    form.setFont(font);
    form.setPalette(lightPalette());
    form.setAttribute(Qt::WA_AlwaysShowToolTips); // Also before the first click has activated it.
}

void setCaptionColor(QWidget& control, const QColor& color) {
    // Starts from the control's present palette, so its other colours survive. The Disabled group
    // is left out, which keeps a disabled caption grey.
    QPalette palette = control.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, color);
    control.setPalette(palette);
}

QFrame* addBevel(QWidget* parent, const QRect& place) {
    auto* const bevel = new QFrame(parent);
    bevel->setGeometry(place);
    bevel->setFrameStyle(int{QFrame::Box} | QFrame::Sunken);
    // Put beneath its siblings, so that the frame neither covers controls created earlier nor
    // takes their clicks.
    bevel->lower();
    return bevel;
}

// The connection keeps the handler for as long as the button lives, so whatever the handler refers
// to must live as long.
void onClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked,
                     [handler = std::move(handler)] { runHandler(handler); });
}

Dialog::Dialog(QWidget* owner, const char* name, const QString& caption, QSize size,
               const QFont& font)
    : QDialog(owner) {
    setUpForm(*this, name, caption, font);
    setFixedSize(size);
    setModal(true);
}

void Dialog::present() {
    // Comes first, so that what a derived dialog fills in is there before the window appears.
    prepare();
    okButton_->setFocus();
    // Needs an owner, whose screen is used. On 1920 by 1080 free pixels, a dialog of 400 by 300
    // goes to (959 - 199, 539 - 149) = (760, 390).
    move(parentWidget()->screen()->availableGeometry().center() - rect().center());
    show();
}

bool Dialog::ShowModal() {
    present();
    // Runs a nested event loop until the dialog closes. Closing it by Escape counts as a
    // rejection, just like Cancel.
    return exec() == Accepted;
}

void Dialog::addOkButton(const char* name, QPoint place) {
    okButton_ = addButton(name, "OK", place);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void Dialog::addCancelButton(const char* name, QPoint place) {
    QPushButton* const button = addButton(name, "Cancel", place);
    // A click must not leave the field being typed in: its complaint would get in the way.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* Dialog::addButton(const char* name, const QString& caption, QPoint place) {
    auto* const button = addControl<QPushButton>(this, name, {place, buttonSize});
    button->setText(caption);
    button->setFont(sansFont(11, QFont::Bold));
    return button;
}

} // namespace quilmar
