#pragma once

#include <QCoreApplication>

// The file panel's and its dialogs' texts in the language of the
// interface: written in Slovak, PanelText::tr finds their translation.
class PanelText {
    Q_DECLARE_TR_FUNCTIONS(PanelText)
};
