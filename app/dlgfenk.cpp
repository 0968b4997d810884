/*
 * Collects the inputs for numerical differentiation and enables the fields that Kasus calls for
 * when the dialog is shown. The coefficient grid takes its rows from the degree field, then and
 * whenever the user leaves that field. A degree out of range is passed over at a showing but
 * refused on leaving.
 */
#include "dlgfenk.h"

#include "selection.h"

namespace quilmar {

using namespace turunan;

TFfenk::TFfenk(QWidget* owner)
    : InputDialog(owner, "Ffenk", "Masukan Turunan  Numerik", {465, 269}) {
    addBevel(this, {8, 16, 265, 193});
    Edit1 = addEdit(addLabel("Label1", "Nilai x yang akan dicari", 36), "Edit1", "2", 34);
    Edit2 = addEdit(addLabel("Label2", "Awal Selang:", 70), "Edit2", "1.2", 68);
    Edit3 = addEdit(addLabel("Label3", "Akhir Selang:", 104), "Edit3", "3", 102);
    edit4 = addEdit(addLabel("Label4", "Panjang Selang:", 138), "edit4", "0.05", 136);
    Edit5 = addEdit(addLabel("Label5", "Derajat Polinom:", 172), "Edit5", "5", 170);

    addBevel(this, {280, 16, 177, 193});
    SGkoef = addControl<CoefficientGrid>(this, "SGkoef", {288, 28, 161, 169});

    addButtons({152, 228});
    onExit(Edit5, [this] { Edit5Exit(); });
}

void TFfenk::FormActivate() {
    for (Edit* field : {Edit2, Edit3, edit4})
        enable(field, Kasus != table);
    enable(Edit5, Kasus == polynomial);
    SGkoef->activate(Kasus == polynomial, *Edit5);

    // The table fixes these values, so they replace whatever the disabled fields held: 0 to 1 by
    // 0.125 makes nine abscissas.
    if (Kasus == table) {
        Edit2->setText("0");
        Edit3->setText("1");
        edit4->setText("0.125");
    }
}

void TFfenk::Edit5Exit() {
    SGkoef->followDegree(*Edit5);
}

} // namespace quilmar
