#pragma once

#include "coefficient_grid.h"
#include "gorm/gorm.h"

#include <QComboBox>

namespace quilmar {

/// The inputs of "Nirlanjar".
class TFGorm : public InputDialog {
public:
    explicit TFGorm(QWidget* owner);

    /// The intervals in [a, b] that bracket a root of the case, searched in steps of h. Returns
    /// their number, and refuses the input when there are none.
    static int findIntervals(double a, double b, double h, IntervalList& SELANG);

    /// The index of the interval that holds the root of the one picked in CBselang; 0 if none does.
    [[nodiscard]] int pickedAmong(const IntervalList& SELANG, int JUMLAH) const;

    Edit* Edit1;           ///< The start of the interval that is plotted and searched.
    Edit* Edit2;           ///< Its end.
    Edit* Edit3;           ///< Its step.
    Edit* Edit4;           ///< The first guess.
    Edit* Edit5;           ///< The second guess.
    Edit* EditDer;         ///< The degree.
    QComboBox* CBselang;   ///< The intervals that bracket a root.
    QComboBox* CBprosedur; ///< The iteration functions of the case.
    CoefficientGrid* SGkoef;

private:
    QComboBox* addList(QLabel* label, const char* name);

    void FormActivate() override;
    void Edit3Exit();
    void EditDerExit();
    void BuildIntervalList();
    void FillIntervalCombo(const IntervalList& SELANG, int JUMLAH);
    void loadProcedureList();

    /// The intervals that CBselang shows rounded, and the case whose roots they hold.
    IntervalList listed_{};
    CaseNumber listedCase_ = 0;
};

inline TFGorm* FGorm = nullptr;

} // namespace quilmar
