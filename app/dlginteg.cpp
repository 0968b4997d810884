/*
 * Collects the inputs for numerical integration and fits them to the selected Kasus and Metode
 * when the dialog is shown. The polynomial case opens the degree, the bounds and the coefficient
 * grid, whose rows follow the degree field. Some methods also replace the number of subintervals
 * with one that suits them.
 */
#include "dlginteg.h"

#include "selection.h"

namespace quilmar {

using namespace integrasi;

TFinteg::TFinteg(QWidget* owner)
    : InputDialog(owner, "Finteg", "Masukan Integrasi Numerik", {465, 269}) {
    addBevel(this, {8, 16, 265, 81});
    Label1 = addLabel("Label1", "Jumlah  upaselang:", 32);
    Edit1 = addEdit(Label1, "Edit1", "50", 29);
    Edit2 = addEdit(addLabel("Label2", "Jumlah upaselang luar:", 64), "Edit2", "50", 62);

    addBevel(this, {8, 104, 265, 105});
    Edit3 = addEdit(addLabel("Label3", "Derajat Polinom:", 115), "Edit3", "5", 113);
    Edit4 = addEdit(addLabel("Label4", "Awal Selang:", 147), "Edit4", "0", 145);
    Edit5 = addEdit(addLabel("Label5", "Akhir Selang:", 179), "Edit5", "1", 177);

    addBevel(this, {280, 16, 177, 193});
    SGkoef = addControl<CoefficientGrid>(this, "SGkoef", {288, 32, 161, 169});

    addButtons({160, 228});
    onExit(Edit3, [this] { Edit3Exit(); });
}

void TFinteg::FormActivate() {
    Label1->setText(Kasus == doubleIntegral ? "Jumlah upaselang dalam:" : "Jumlah upaselang:");
    // Relies on the Gauss methods being numbered from firstGauss upward; they take no number of
    // subintervals.
    enable(Edit1, Metode < firstGauss);
    enable(Edit2, Kasus == doubleIntegral);
    for (Edit* field : {Edit3, Edit4, Edit5})
        enable(field, Kasus == polynomial);
    SGkoef->activate(Kasus == polynomial, *Edit3);

    // The 3/8 rule takes subintervals in threes and Romberg halves its step repeatedly. The
    // initial 50 suits neither, while 51 is 3 × 17 and 64 is 2 to the sixth.
    if (Metode == simpson38)
        Edit1->setText("51");
    if (Metode == romberg)
        Edit1->setText("64");
}

void TFinteg::Edit3Exit() {
    SGkoef->followDegree(*Edit3);
}

} // namespace quilmar
