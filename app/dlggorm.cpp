/*
 * Collects the inputs for solving a nonlinear equation and offers the intervals in which a root
 * was found. Showing the dialog or leaving one of the three interval fields runs a search, whose
 * result fills a combo box and is kept unrounded in listed_. Before a new list replaces the old
 * one, the two are compared so that the selection stays on the same root. The selected Metode and
 * Kasus decide which controls are enabled and whether the intervals or the iteration functions are
 * loaded.
 */
#include "dlggorm.h"

#include "platform/files.h"
#include "selection.h"

namespace quilmar {

using namespace nirlanjar;

namespace {

constexpr qint64 maxProcedureListBytes = 1 << 16;

QString intervalEnd(double x) {
    return roundedText(x, 2, 5);
}

/// Returns the number of intervals found, which is 0 exactly when the search fails.
int searchIntervals(double a, double b, double h, IntervalList& SELANG) {
    FailureFlag GAGAL = 0;
    std::int32_t JUMLAH = 0;
    CARISELANG(a, b, h, Kasus, GAGAL, SELANG, JUMLAH);
    return JUMLAH;
}

// The step is the full width, so the range is tested as one interval. Only the count matters, and
// the interval found is dropped.
bool bracketsRoot(double lower, double upper) {
    IntervalList SELANG{};
    return searchIntervals(lower, upper, upper - lower, SELANG) > 0;
}

} // namespace

TFGorm::TFGorm(QWidget* owner)
    : InputDialog(owner, "FGorm", "Masukan Solusi Persamaan Nirlanjar", {465, 385}) {
    addBevel(this, {8, 16, 265, 146});
    Edit1 = addEdit(addLabel("Label1", "Selang awal : ", 28), "Edit1", "0", 26);
    Edit2 = addEdit(addLabel("Label2", "Selang akhir: ", 56), "Edit2", "10", 54);
    Edit3 = addEdit(addLabel("Label3", "Panjang Selang:", 84), "Edit3", "0.1", 82);
    CBselang = addList(addLabel("Label6", "Selang", 112), "CBselang");

    addBevel(this, {8, 168, 265, 118});
    Edit4 = addEdit(addLabel("Label4", "Tebakan awal 1:", 180), "Edit4", "1", 178);
    Edit5 = addEdit(addLabel("Label5", "Tebakan awal 2:", 208), "Edit5", "2", 206);
    CBprosedur = addList(addLabel("Label7", "Prosedur Lelaran: ", 236), "CBprosedur");

    addBevel(this, {8, 292, 265, 42});
    EditDer = addEdit(addLabel("LabelDer", "Derajat Polinom", 305), "EditDer", "5", 303);

    addBevel(this, {280, 16, 177, 318});
    SGkoef = addControl<CoefficientGrid>(this, "SGkoef", {288, 24, 161, 302});

    addButtons({152, 346});
    // The intervals depend on the start, the end and the step alike, so leaving any of these
    // fields repeats the search.
    for (Edit* field : {Edit1, Edit2, Edit3})
        onExit(field, [this] { Edit3Exit(); });
    onExit(EditDer, [this] { EditDerExit(); });
}

QComboBox* TFGorm::addList(QLabel* label, const char* name) {
    auto* const list = addControl<QComboBox>(this, name, {32, label->y() + 17, 233, 22});
    label->setBuddy(list);
    return list;
}

void TFGorm::FormActivate() {
    // This and the test for secant rely on the order of the method constants: those up to
    // regulaFalsi use an interval, those from secant on a second guess.
    const bool brackets = Metode <= regulaFalsi;
    for (QWidget* control : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, CBselang})
        enable(control, brackets);
    enable(Edit5, Metode >= secant);
    enable(CBprosedur, Metode == fixedPoint);
    enable(EditDer, Kasus == polynomial);
    SGkoef->activate(Kasus == polynomial, *EditDer);

    // Both loads can throw. They come last so that the controls already suit the case and the user
    // can correct the input.
    if (brackets)
        BuildIntervalList();
    if (Metode == fixedPoint)
        loadProcedureList();
}

void TFGorm::Edit3Exit() {
    BuildIntervalList();
}

void TFGorm::EditDerExit() {
    SGkoef->followDegree(*EditDer);
}

int TFGorm::findIntervals(double a, double b, double h, IntervalList& SELANG) {
    const int JUMLAH = searchIntervals(a, b, h, SELANG);
    if (JUMLAH == 0)
        throw Refusal("Tidak ada akar!");
    return JUMLAH;
}

int TFGorm::pickedAmong(const IntervalList& SELANG, int JUMLAH) const {
    const int picked = CBselang->currentIndex();
    // The index is -1 while nothing is selected, and a list made for another case says nothing
    // about the roots of this one.
    if (picked < 0 || listedCase_ != Kasus)
        return 0;
    // Intervals of different roots may overlap too, so the root must lie in the common part.
    for (int i = 0; i < JUMLAH; ++i) {
        // With [1, 2] picked and a new interval [1.5, 1.6], the common part [1.5, 1.6] is searched
        // again; a root there makes this the interval to select.
        if (bracketsRoot(std::max(SELANG.lower[i], listed_.lower[picked]),
                         std::min(SELANG.upper[i], listed_.upper[picked])))
            return i;
    }
    return 0;
}

// A refusal is thrown before the combo box is touched, so bad input leaves the previous list and
// selection in place.
void TFGorm::BuildIntervalList() {
    double a = 0;
    double b = 0;
    double h = 0;
    if (!Edit1->read(a) || !Edit2->read(b) || !Edit3->read(h) || a > b)
        throw Refusal("Gagal membentuk selang. Periksa masukan!");
    IntervalList SELANG{};
    const int JUMLAH = findIntervals(a, b, h, SELANG);
    FillIntervalCombo(SELANG, JUMLAH);
}

void TFGorm::FillIntervalCombo(const IntervalList& SELANG, int JUMLAH) {
    // A click on OK leaves a field too, and must not swap the root that the user has picked.
    const int picked = pickedAmong(SELANG, JUMLAH);
    // Must follow pickedAmong, which reads the old listed_, listedCase_ and current index; clear()
    // below loses that index.
    listed_ = SELANG;
    listedCase_ = Kasus;
    CBselang->clear();
    for (int i = 0; i < JUMLAH; ++i)
        CBselang->addItem('[' + intervalEnd(SELANG.lower[i]) + ',' + intervalEnd(SELANG.upper[i]) +
                          ']');
    CBselang->setCurrentIndex(picked);
}

void TFGorm::loadProcedureList() {
    const QString name = "fungsi" + QString::number(Kasus) + ".fdt";
    const QStringList ProcedureList = shortLines(InputFile(name).read(0, maxProcedureListBytes));
    CBprosedur->clear();
    CBprosedur->addItems(ProcedureList);
    // Checked after the box is refilled, so an empty file leaves no functions of an earlier case
    // on offer.
    if (ProcedureList.isEmpty())
        throw Error("List index out of bounds: " + name + " is empty");
}

} // namespace quilmar
