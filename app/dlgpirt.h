#pragma once

#include "platform/grid.h"
#include "platform/input_dialog.h"

namespace quilmar {

/// The inputs of "Lanjar".
class TFPirt : public InputDialog {
public:
    explicit TFPirt(QWidget* owner);

    /// The largest system that there is room for, and what a user is told of a larger one.
    static constexpr int largestOrder = 9;
    static constexpr const char* orderOutOfRange = "Ukuran matriks harus >0 dan <=9";

    static constexpr bool isValidOrder(int order) { return order >= 1 && order <= largestOrder; }

    Edit* Edit1;     ///< The order of the Hilbert system.
    Grid* SGtebakan; ///< The starting values of an iterative method.

private:
    void FormCreate();
    void FormActivate() override;
    void Edit1Exit();
};

inline TFPirt* FPirt = nullptr;

} // namespace quilmar
