#pragma once

#include <QHash>
#include <QPixmap>
#include <string>

// The icons of the files' types in the file panel, as the desktop's icon
// theme draws them: the type comes from the name alone (nothing is read
// while the table paints), one picture kept per type.
class TypeIcons {
public:
    explicit TypeIcons(int edge) : edge_(edge) {}

    // The icon of the type of a file called name; a null picture when the
    // theme has none for it.
    const QPixmap &ForName(const std::string &name);

private:
    int edge_;
    QHash<QString, QPixmap> byType_;
};
