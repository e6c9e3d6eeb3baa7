#include "app/application.h"

#include "platform/filetypes.h"

#include "app/texts.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <exception>

namespace {

// The program's icon at every size drawn into the hicolor theme beside the
// executable (<dir of the executable>/../share/icons), in the build tree and
// once installed.
QIcon ProgramIcon()
{
    QIcon icon;
    QDir theme(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor"));
    for (const QString &size : theme.entryList({QStringLiteral("*x*")}, QDir::Dirs))
        icon.addFile(theme.filePath(size + QStringLiteral("/apps/orvanto.png")));
    return icon;
}

}  // namespace

OrvantoApplication::OrvantoApplication(int &argc, char **argv, UiLanguage language) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Orvanto"));
    setDesktopFileName(QStringLiteral("orvanto"));
    setWindowIcon(ProgramIcon());
    // Type icons come from the desktop's theme, or from Debian's where the
    // session names none.
    platform::UseFallbackIconTheme();
    texts_.Install(language);
}

bool OrvantoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowEscapedError();
    }
    return false;
}

void ShowEscapedError()
{
    QString text;
    try {
        throw;
    } catch (const std::exception &error) {
        text = QString::fromUtf8(error.what());
    } catch (...) {
        text = AppText::tr("Neznáma chyba");
    }
    QMessageBox::critical(nullptr, QStringLiteral("Orvanto"), text);
}
