#pragma once

#include <QCoreApplication>

// The navigator's texts (log lines) in the language of the interface:
// written in Slovak, ModelText::tr finds their translation.
class ModelText {
    Q_DECLARE_TR_FUNCTIONS(ModelText)
};
