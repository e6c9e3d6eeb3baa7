#pragma once

#include <QCoreApplication>

// The main window's and the start-up's texts in the language of the
// interface: written in Slovak, AppText::tr finds their translation.
class AppText {
    Q_DECLARE_TR_FUNCTIONS(AppText)
};
