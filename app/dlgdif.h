#pragma once

#include "platform/input_dialog.h"

namespace quilmar {

/// The inputs of "Diferensial".
class TFdif : public InputDialog {
public:
    explicit TFdif(QWidget* owner);

    Edit* Edit1; ///< The abscissa to reach.
    Edit* Edit2; ///< The step.
};

inline TFdif* Fdif = nullptr;

} // namespace quilmar
