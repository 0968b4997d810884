#include "workbench.h"

#include "dlgdif.h"
#include "dlgfenk.h"
#include "dlggorm.h"
#include "dlginteg.h"
#include "dlgpirt.h"
#include "dlgpol.h"
#include "logo.h"
#include "selection.h"
#include "utama.h"

#include <QApplication>

namespace quilmar {

Workbench::Workbench() {
    QApplication::setApplicationName("Quilmar");
    QApplication::setWindowIcon(iconOf(Glyph::Program));
    Kasus = Metode = SystemSize = 0;

    // The main form owns the others.
    mainForm_ = std::make_unique<TForm1>();
    Form1 = mainForm_.get();
    FPirt = new TFPirt(Form1);
    Fdif = new TFdif(Form1);
    FPol = new TFPol(Form1);
    Finteg = new TFinteg(Form1);
    Ffenk = new TFfenk(Form1);
    FGorm = new TFGorm(Form1);
    AboutBox = new TAboutBox(Form1);
}

Workbench::~Workbench() = default;

int Workbench::run() {
    mainForm_->showMaximized();
    // Not ShowModal: a request to quit is only heard once the application's own loop runs.
    AboutBox->present();
    return QApplication::exec();
}

} // namespace quilmar
