#pragma once

#include <QComboBox>

#include <functional>

// The file panel's drive box `Drive`: Enter or a letter key opens its list
// when it is closed and closes it when it is open; Alt+F1 closes the open
// list and calls listClosedByAltF1 (the table opens it with the same key).
class DriveBox : public QComboBox {
public:
    explicit DriveBox(QWidget *parent);

    std::function<void()> listClosedByAltF1;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
