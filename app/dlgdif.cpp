/*
 * Builds the dialog that asks for the abscissa to reach and the step, prefilled with 3 and 0.1.
 */
#include "dlgdif.h"

namespace quilmar {

TFdif::TFdif(QWidget* owner)
    : InputDialog(owner, "Fdif", "Masukan Persamaan Diferensial Biasa", {401, 153}) {
    addBevel(this, {8, 16, 385, 77});
    Edit1 = addEdit(addLabel("Label1", "Absis ", 30), "Edit1", "3", 28);
    Edit2 = addEdit(addLabel("Label3", "Ukuran Langkah", 62), "Edit2", "0.1", 60);
    addButtons({120, 112});
}

} // namespace quilmar
