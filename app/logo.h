/*
 * Declares the about box and a program-wide pointer to it, null at first.
 */
#pragma once

#include "platform/widgets.h"

namespace quilmar {

class TAboutBox : public Dialog {
public:
    explicit TAboutBox(QWidget* owner);
};

inline TAboutBox* AboutBox = nullptr;

} // namespace quilmar
