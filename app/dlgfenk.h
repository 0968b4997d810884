#pragma once

#include "coefficient_grid.h"

namespace quilmar {

/// The inputs of "Turunan".
class TFfenk : public InputDialog {
public:
    explicit TFfenk(QWidget* owner);

    Edit* Edit1; ///< The abscissa at which the derivatives are wanted.
    Edit* Edit2; ///< The start of the table.
    Edit* Edit3; ///< Its end.
    Edit* edit4; ///< Its step.
    Edit* Edit5; ///< The degree.
    CoefficientGrid* SGkoef;

private:
    void FormActivate() override;
    void Edit5Exit();
};

inline TFfenk* Ffenk = nullptr;

} // namespace quilmar
