#pragma once

#include "app/interfacetexts.h"
#include "app/uilanguage.h"

#include <QApplication>
#include <array>

// The sizes of the program's icon that its windows carry.
inline constexpr std::array WindowIconSides = {16, 22, 24, 32, 48, 64};

// The application object: an error that escapes an event handler is shown
// in the standard error box instead of ending the process. The interface,
// Qt's own texts (the standard buttons of message boxes and dialogs)
// included, speaks the language given.
class OrvantoApplication : public QApplication {
public:
    OrvantoApplication(int &argc, char **argv, UiLanguage language = UiLanguage::Slovak);
    bool notify(QObject *receiver, QEvent *event) override;
    // The language of the windows made from now on.
    bool UseLanguage(UiLanguage language) { return texts_.Install(language); }

private:
    InterfaceTexts texts_;
};

// Shows the error being handled in the standard error box; call it only
// inside a catch block.
void ShowEscapedError();
