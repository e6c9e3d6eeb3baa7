#pragma once

#include <QDialog>

// Dialogs created at start-up and reused. Their contents come with the
// commands that use them (marking by mask, attributes, the input line).
class TfmVyber : public QDialog {
public:
    TfmVyber();
};

class TFmAttr : public QDialog {
public:
    TFmAttr();
};

class TFmDialog : public QDialog {
public:
    TFmDialog();
};

extern TfmVyber *fmVyber;
extern TFmAttr *FmAttr;
extern TFmDialog *FmDialog;
