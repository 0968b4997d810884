/*
 * Collects the order of a Hilbert system and the starting values for the iterative methods, which
 * are numbered from jacobi upward. The grid gets one row for each unknown, taking the order from
 * the field for the Hilbert case and from SystemSize otherwise.
 */
#include "dlgpirt.h"

#include "selection.h"

namespace quilmar {

using namespace lanjar;

TFPirt::TFPirt(QWidget* owner)
    : InputDialog(owner, "FPirt", "Masukan Sistem Persamaan Lanjar", {465, 326}) {
    addBevel(this, {8, 16, 265, 49});
    Edit1 = addEdit(addLabel("Label1", "Ukuran matris Hilbert (n) :", 32), "Edit1", "5", 30);

    addBevel(this, {280, 16, 177, 250});
    SGtebakan = addControl<Grid>(this, "SGtebakan", {288, 24, 161, 234});
    SGtebakan->setColumnWidth(0, 60);
    // Needs the grid created above, since it sets the headings on it.
    FormCreate();

    addButtons({152, 285});
    const auto leaveOrder = [this] { Edit1Exit(); };
    onExit(Edit1, leaveOrder, OnRefusal::ReturnToField);
}

void TFPirt::FormCreate() {
    SGtebakan->setHeadings("Variabel ke-", "Tebakan Awal", 1);
}

void TFPirt::FormActivate() {
    enable(Edit1, Kasus == hilbert);
    SGtebakan->setVisible(Metode >= jacobi);
    std::int32_t order = SystemSize;
    if (Kasus == hilbert)
        Edit1->read(order);
    // An order out of range leaves the rows as they are here; Edit1Exit is what refuses it.
    if (Metode >= jacobi && isValidOrder(order))
        SGtebakan->showRows(order);
}

void TFPirt::Edit1Exit() {
    std::int32_t order = 0;
    Edit1->read(order);
    if (!isValidOrder(order))
        throw Refusal(orderOutOfRange);
    SGtebakan->showRows(order);
}

} // namespace quilmar
