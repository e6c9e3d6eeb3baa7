// Network places: an address opened through the desktop's engine (from the
// command line, a show request or "Pripojiť k serveru…"), and "Odpojiť" of
// a network place or a removable drive.
#include "app/forma.h"
#include "app/maincommands.h"
#include "app/mountdialogs.h"
#include "app/texts.h"

#include "fileops/fmdialog.h"
#include "platform/displaytext.h"
#include "platform/networkmounts.h"
#include "platform/networkplaces.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {

void ShowProblem(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // an address or a server's words may look like markup
    box.exec();
}

// Why a mount or an unmount did not happen, in the user's words; "" when
// the user cancelled it.
QString ProblemText(const platform::PlaceOutcome &outcome)
{
    switch (outcome.problem) {
    case platform::PlaceProblem::Refused:
        return QString::fromStdString(outcome.message);
    case platform::PlaceProblem::NoAnswer:
        return AppText::tr("server neodpovedá");
    case platform::PlaceProblem::NoBridge:
        return AppText::tr("GVfs nesprístupňuje sieťové miesta ako adresáre (gvfsd-fuse nebeží)");
    case platform::PlaceProblem::Cancelled:
    case platform::PlaceProblem::None:
        break;
    }
    return QString();
}

bool CanBeUnmounted(int kind)
{
    return kind == platform::DriveRemote || kind == platform::DriveRemovable || kind == platform::DriveCdRom;
}

}  // namespace

bool TForma::OpenNetworkAddress(const std::string &address)
{
    const QString shown = DisplayText(address);
    Loguj(AppText::tr("Pripája sa: ") + shown);
    MountDialogs dialogs(this);
    platform::PlaceOutcome outcome = platform::OpenNetworkPlace(address, dialogs);
    if (outcome.problem == platform::PlaceProblem::Cancelled) {
        Loguj(AppText::tr("Pripojenie zrušené: ") + shown);
        return false;
    }
    if (outcome.problem != platform::PlaceProblem::None) {
        QString problem = ProblemText(outcome);
        Loguj(AppText::tr("Pripojenie zlyhalo: ") + shown + QStringLiteral(": ") + problem);
        ShowProblem(this, AppText::tr("Sieťové miesto"),
                    AppText::tr("Adresu %1 sa nepodarilo otvoriť: %2").arg(shown, problem));
        return false;
    }
    Nav().UpdateDrives();
    return Nav().OpenDirectory(outcome.directory);
}

void MainCommands::ConnectToServer()
{
    TFmDialog &input = *form_.input_;
    input.setWindowTitle(AppText::tr("Pripojiť k serveru"));
    input.Textik->setText(AppText::tr("Adresa (sftp://, smb://, dav://, davs://, ftp://):"));
    input.Vstup->setText(QStringLiteral("sftp://"));
    input.exec();
    if (!input.confirmed)
        return;
    std::string address = input.Vstup->text().trimmed().toStdString();
    if (!platform::IsNetworkAddress(address)) {
        ShowProblem(&form_, AppText::tr("Sieťové miesto"),
                    AppText::tr("%1 nie je adresa sieťového miesta (sftp://, smb://, dav://, davs://, ftp://).")
                        .arg(DisplayText(address)));
        return;
    }
    form_.OpenNetworkAddress(address);
}

// The drive chosen at the drive level, or the drive of the shown directory.
void MainCommands::UnmountDrive()
{
    Navigator &nav = form_.Nav();
    const DriveTable &drives = nav.Drives();
    int drive = nav.Depth() == 0 ? drives.currentDrive : nav.WalkedDrive();
    if (drive < 0 || drive >= drives.driveCount)
        return;
    const std::string root = drives.root[size_t(drive)];
    const QString shown = DisplayText(root);
    if (!CanBeUnmounted(drives.kind[size_t(drive)])) {
        ShowProblem(&form_, AppText::tr("Odpojiť"),
                    AppText::tr("Jednotka %1 nie je sieťové miesto ani vymeniteľná jednotka.").arg(shown));
        return;
    }
    MountDialogs dialogs(&form_);
    platform::PlaceOutcome outcome = platform::UnmountPlace(root, dialogs);
    if (outcome.problem == platform::PlaceProblem::None) {
        form_.Loguj(AppText::tr("Odpojené: ") + shown);
        nav.UpdateDrives();
    } else if (outcome.problem != platform::PlaceProblem::Cancelled) {
        ShowProblem(&form_, AppText::tr("Odpojiť"),
                    AppText::tr("Jednotku %1 sa nepodarilo odpojiť: %2").arg(shown, ProblemText(outcome)));
    }
}
