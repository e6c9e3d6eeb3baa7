#pragma once

#include <QCoreApplication>

// The scene's texts (log lines) in the language of the interface: written
// in Slovak, SceneText::tr finds their translation.
class SceneText {
    Q_DECLARE_TR_FUNCTIONS(SceneText)
};
