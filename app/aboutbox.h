#pragma once

#include "platform/dialogframe.h"

#include <QDialog>

class QPushButton;

// The about box: one picture, shown as the splash at start-up and modally
// from the menu.
class TAboutBox : public QDialog {
public:
    explicit TAboutBox(QWidget *owner);
    void ShowAsSplash();
    void ButtonCloseClick() { hide(); }

    QPushButton *ButtonClose = nullptr;

protected:
    // Esc presses Ok; the splash, which has no button, is closed only by
    // the main window.
    void reject() override;
};

// The help window listing the basic keyboard and mouse controls.
class THelpDialog : public FramedWindow<QDialog> {
public:
    explicit THelpDialog(QWidget *owner);
    void OKBtnClick() { hide(); }
};
