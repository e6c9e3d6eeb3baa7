#include "app/dialogs.h"

TfmVyber *fmVyber = nullptr;
TFmAttr *FmAttr = nullptr;
TFmDialog *FmDialog = nullptr;

TfmVyber::TfmVyber() { setWindowTitle(QStringLiteral("Výber")); }
TFmAttr::TFmAttr() {}
TFmDialog::TFmDialog() {}
