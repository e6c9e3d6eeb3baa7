#pragma once

#include "fileops/attributechange.h"

#include "platform/dialogframe.h"

#include <QCheckBox>
#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

// A three-state box that shows grayed whenever it is set so; a click leads
// back to grayed only while AllowGrayed is true (empty, grayed, ticked,
// empty...), otherwise it alternates between empty and ticked.
class AttributeCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    bool AllowGrayed = false;

protected:
    void nextCheckState() override;
};

// The modeless attribute dialog: four three-state boxes.
class TFmAttr : public FramedWindow<QDialog> {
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
    AttributeCheckBox *Archiv = nullptr;
    AttributeCheckBox *Readonly = nullptr;
    AttributeCheckBox *Hidden = nullptr;
    AttributeCheckBox *System = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    std::array<AttributeCheckBox *, 4> Boxes() const { return {Archiv, Readonly, Hidden, System}; }
};
