/*
 * Collects the table bounds, the step, the wanted abscissa and the degree for polynomial
 * interpolation. When the dialog is shown for a built-in table, the texts stored for it replace
 * the first four inputs, and the bounds and step are locked. The degree stays as the user left it.
 */
#include "dlgpol.h"

#include "selection.h"

namespace quilmar {

using namespace interpolasi;

namespace {

/// What the fields show for each of the built-in tables.
constexpr struct {
    const char* start;
    const char* end;
    const char* step;
    const char* wanted;
} tableTexts[]{
    {"0.125", "0.750", "0.125", "0.36"},
    {"0", "30", "5", "15.22"},
    {"0", "4", "0.5", "2.5"},
};

} // namespace

TFPol::TFPol(QWidget* owner)
    : InputDialog(owner, "FPol", "Masukan Interpolasi Polinom", {361, 269}) {
    addBevel(this, {8, 16, 345, 109});
    Edit1 = addEdit(addLabel("Label1", "Awal Selang:", 30), "Edit1", "0", 28);
    Edit2 = addEdit(addLabel("Label2", "Akhir Selang:", 62), "Edit2", "2", 60);
    Edit3 = addEdit(addLabel("Label3", "Panjang Selang:", 94), "Edit3", "0.1", 92);

    addBevel(this, {8, 132, 345, 77});
    Edit4 = addEdit(addLabel("Label4", "Nilai yang di interpolasi:", 146), "Edit4", "1.34", 144);
    Edit5 = addEdit(addLabel("Label5", "Derajat Polinom:", 178), "Edit5", "3", 176);

    addButtons({100, 228});
}

void TFPol::FormActivate() {
    for (Edit* field : {Edit1, Edit2, Edit3})
        enable(field, Kasus < firstTable);
    enable(Edit4, Kasus != appliedProblem);

    if (Kasus >= firstTable) {
        // The rows follow the order of the cases, so Kasus may be at most firstTable + 2. For
        // firstTable + 1 the second row applies: 0 to 30 by 5, seven abscissas, with 15.22 as the
        // wanted one.
        const auto& texts = tableTexts[Kasus - firstTable];
        Edit1->setText(texts.start);
        Edit2->setText(texts.end);
        Edit3->setText(texts.step);
        Edit4->setText(texts.wanted);
    }
}

} // namespace quilmar
