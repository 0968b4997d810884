#pragma once

#include "platform/input_dialog.h"

namespace quilmar {

/// The inputs of "Interpolasi".
class TFPol : public InputDialog {
public:
    explicit TFPol(QWidget* owner);

    Edit* Edit1; ///< The start of the table.
    Edit* Edit2; ///< Its end.
    Edit* Edit3; ///< Its step.
    Edit* Edit4; ///< The abscissa at which the value is wanted.
    Edit* Edit5; ///< The degree.

private:
    void FormActivate() override;
};

inline TFPol* FPol = nullptr;

} // namespace quilmar
