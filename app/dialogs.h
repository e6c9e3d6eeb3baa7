#pragma once

#include <QDialog>

// Dialogs created at start-up and reused. Their contents come with the
// commands that use them (attributes, the input line).
class TFmAttr : public QDialog {
public:
    TFmAttr();
};

class TFmDialog : public QDialog {
public:
    TFmDialog();
};

extern TFmAttr *FmAttr;
extern TFmDialog *FmDialog;
