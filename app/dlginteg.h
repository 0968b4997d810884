#pragma once

#include "coefficient_grid.h"

namespace quilmar {

/// The inputs of "Integrasi".
class TFinteg : public InputDialog {
public:
    explicit TFinteg(QWidget* owner);

    Edit* Edit1; ///< The number of subintervals; of x, for the double integral.
    Edit* Edit2; ///< The number of subintervals of y.
    Edit* Edit3; ///< The degree.
    Edit* Edit4; ///< The start of the interval.
    Edit* Edit5; ///< Its end.
    CoefficientGrid* SGkoef;

private:
    void FormActivate() override;
    void Edit3Exit();

    QLabel* Label1;
};

inline TFinteg* Finteg = nullptr;

} // namespace quilmar
