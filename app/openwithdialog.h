#pragma once

#include "platform/desktopapps.h"

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Otvoriť pomocou": the desktop's programs for a file's type, with their
// names and icons and the default first, an entry for a command of one's
// own, and whether to open this type with the choice from now on.
class OpenWithDialog : public QDialog {
    Q_OBJECT

public:
    // file names the file shown (its type chose the programs); mimeComment
    // is the type's description in the interface's language.
    OpenWithDialog(const std::string &file, const std::string &mimeType, const QString &mimeComment,
                   QWidget *parent = nullptr);

    // What was chosen: the program selected, or the command typed when the
    // entry holds one.
    platform::AppChoice Choice() const;
    bool AlwaysUseIt() const;

    QListWidget &Programs() { return *programs_; }
    QLineEdit &Command() { return *command_; }
    QCheckBox &Always() { return *always_; }

private:
    void FollowChoice();

    std::vector<platform::DesktopApp> apps_;
    QListWidget *programs_ = nullptr;
    QLineEdit *command_ = nullptr;
    QCheckBox *always_ = nullptr;
    QPushButton *openButton_ = nullptr;
};
