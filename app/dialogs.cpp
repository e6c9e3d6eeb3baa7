#include "app/dialogs.h"

TFmAttr *FmAttr = nullptr;
TFmDialog *FmDialog = nullptr;

TFmAttr::TFmAttr() {}
TFmDialog::TFmDialog() {}
