#pragma once

#include "fileops/attributechange.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// The modeless attribute dialog: four three-state boxes. A box whose
// AllowGrayed is false only alternates between empty and ticked once
// clicked, even when it opened grayed.
class TFmAttr : public QDialog {
public:
    explicit TFmAttr(QWidget *owner = nullptr);

    // Gives the boxes their opening states and shows the dialog modeless.
    void Open(const AttributeBoxes &boxes);
    std::array<BoxState, 4> States() const;  // archive, read-only, hidden, system

    void Button2Click();  // OK: applies to the targets of this moment, closes
    void Button1Click();  // cancel: closes

    // Run by OK with the chosen states, before the dialog closes.
    std::function<void(const std::array<BoxState, 4> &)> apply;

    QLabel *Label1 = nullptr;
    QCheckBox *Archiv = nullptr;
    QCheckBox *Readonly = nullptr;
    QCheckBox *Hidden = nullptr;
    QCheckBox *System = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    std::array<QCheckBox *, 4> Boxes() const { return {Archiv, Readonly, Hidden, System}; }
};

extern TFmAttr *FmAttr;
