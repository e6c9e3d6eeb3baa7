#pragma once

#include <QComboBox>

// The file panel's drive box `Drive`: Enter or a letter key opens its list
// when it is closed and closes it when it is open.
class DriveBox : public QComboBox {
public:
    explicit DriveBox(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
