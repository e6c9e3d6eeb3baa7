#include "app/startup.h"

#include "app/forma.h"
#include "app/keyboardhandover.h"
#include "fileops/fmattr.h"
#include "fileops/fmdialog.h"
#include "panel/fmmanazer.h"
#include "panel/selectiondialog.h"

void CreateWindows(const std::string &startDirectory)
{
    Forma = new TForma;
    Forma->FormCreate();
    FmManazer = new TFmManazer(Forma->Nav(), Forma);
    QObject::connect(FmManazer, &TFmManazer::visibilityChanged, Forma, &TForma::ShowFilePanelState);
    FmManazer->FormCreate();
    fmVyber = new TfmVyber(Forma, Forma->Nav().Drives().markMask, FmManazer);
    FmAttr = new TFmAttr(Forma);
    FmDialog = new TFmDialog(Forma);
    new KeyboardHandover(*Forma);
    if (!startDirectory.empty())
        Forma->Nav().OpenDirectory(startDirectory);
    Forma->show();
}

void DestroyWindows()
{
    delete FmDialog;
    FmDialog = nullptr;
    delete FmAttr;
    FmAttr = nullptr;
    delete fmVyber;
    fmVyber = nullptr;
    delete FmManazer;
    FmManazer = nullptr;
    Forma->FormDestroy();
    delete Forma;
    Forma = nullptr;
}
