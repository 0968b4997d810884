// What the forms are built from: fonts, colours, and controls with a name and a place.
#pragma once

#include "platform/messages.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QPushButton>

namespace quilmar {

/// The program's two faces, `pixels` high or as small as is still legible.
QFont sansFont(int pixels, QFont::Weight weight = QFont::Normal);
QFont monoFont(int pixels);

/// Names and captions a window. It gets light colours whatever the desktop's theme, since the
/// colours of its texts are fixed.
void setUpForm(QWidget& form, const char* name, const QString& caption, const QFont& font);

/// The colour of a control's caption while the control is enabled.
void setCaptionColor(QWidget& control, const QColor& color);

/// Creates a control, which `parent` owns.
template <typename Control>
Control* addControl(QWidget* parent, const char* name, const QRect& place = {}) {
    auto* const control = new Control(parent);
    control->setObjectName(name);
    if (place.isValid())
        control->setGeometry(place);
    return control;
}

/// Draws a frame around the controls in `place`.
QFrame* addBevel(QWidget* parent, const QRect& place);

/// Binds a button to a handler, which may throw.
void onClick(QAbstractButton* button, std::function<void()> handler);

/// A modal form with a fixed border.
class Dialog : public QDialog {
public:
    /// Shows the dialog in the middle of the screen, with the focus on OK.
    void present();

    /// Presents the dialog and waits until it is closed. Tells whether that was with OK.
    bool ShowModal();

protected:
    Dialog(QWidget* owner, const char* name, const QString& caption, QSize size, const QFont& font);

    void addOkButton(const char* name, QPoint place);
    void addCancelButton(const char* name, QPoint place);

    /// Runs before every showing.
    virtual void prepare() {}

private:
    QPushButton* addButton(const char* name, const QString& caption, QPoint place);

    QPushButton* okButton_ = nullptr;
};

} // namespace quilmar
