#include "app/application.h"

#include "platform/filetypes.h"

#include "app/texts.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <exception>

namespace {

// The program's icon as windows carry it, at the sizes window managers
// draw (title bars, task bars, window switchers), from the hicolor theme
// beside the executable (<dir of the executable>/../share/icons), in the
// build tree and once installed. The larger sizes stay in the theme, where
// the desktop finds them by the desktop file's name: a window icon is
// decoded at start and sent with every window made.
QIcon ProgramIcon()
{
    QIcon icon;
    const QDir theme(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/icons/hicolor"));
    for (int side : WindowIconSides)
        icon.addFile(theme.filePath(QStringLiteral("%1x%1/apps/orvanto.png").arg(side)), QSize(side, side));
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
