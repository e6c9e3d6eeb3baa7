#pragma once

#include "model/direntry.h"

#include <QCoreApplication>
#include <QString>
#include <string>

// What a screen reader says for the scene's current object: its name as
// the windows show it, and a description of its kind, size, date,
// attributes and mark, in the formats of the scene's labels.
struct SpokenObject {
    QString name;
    QString description;
    bool marked = false;
};

class SpokenTexts {
    Q_DECLARE_TR_FUNCTIONS(SpokenTexts)

public:
    static SpokenObject Entry(const DirEntry &entry);
    // A drive of the drive level: its root, kind (platform's drive kinds)
    // and volume label.
    static SpokenObject Drive(const std::string &root, int kind, const std::string &volume);
};
