#include "app/fileopening.h"

#include "app/openwithdialog.h"
#include "app/texts.h"
#include "platform/dialogframe.h"
#include "platform/displaytext.h"
#include "platform/launch.h"

#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <cstring>

namespace {

QString MimeComment(const std::string &mimeType)
{
    return QMimeDatabase().mimeTypeForName(QString::fromStdString(mimeType)).comment();
}

QString Reason(const platform::LaunchResult &result, const std::string &mimeType)
{
    QString detail = VisibleText(QString::fromStdString(result.reason));
    switch (result.failure) {
    case platform::LaunchFailure::NoProgramForType:
        return AppText::tr("Pre typ „%1“ (%2) nie je nainštalovaný žiadny program.")
            .arg(VisibleText(MimeComment(mimeType)), QString::fromStdString(mimeType));
    case platform::LaunchFailure::ProgramMissing:
        return AppText::tr("Program, ktorým sa súbor otvára, chýba: %1").arg(detail);
    case platform::LaunchFailure::StartFailed:
    case platform::LaunchFailure::None:
        break;
    }
    return AppText::tr("Program sa nepodarilo spustiť: %1").arg(detail);
}

}  // namespace

FileOpening::FileOpening(QWidget &owner, std::function<void(const QString &)> log) : owner_(owner), log_(std::move(log))
{
}

void FileOpening::Open(const std::string &path, const std::string &directory)
{
    platform::OpeningKind kind = platform::HowToOpen(path);
    if (kind == platform::OpeningKind::Document) {
        OpenAsDocument(path);
        return;
    }
    bool launcher = kind == platform::OpeningKind::DesktopLauncher;
    switch (AskRunOrOpen(path, launcher)) {
    case Answer::Run:
        if (launcher)
            RunLauncher(path);
        else
            RunProgram(path, directory);
        break;
    case Answer::Open:
        OpenAsDocument(path);
        break;
    case Answer::Cancel:
        break;
    }
}

void FileOpening::OpenWith(const std::vector<std::string> &files)
{
    if (files.empty())
        return;
    std::string mimeType = platform::MimeTypeOf(files.front());
    OpenWithDialog dialog(files.front(), mimeType, MimeComment(mimeType), &owner_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    platform::AppChoice choice = dialog.Choice();
    if (choice.id.empty() && choice.commandLine.empty())
        return;
    if (dialog.AlwaysUseIt())
        MakeDefault(choice, mimeType);
    Report(platform::LaunchWith(choice, files), files);
}

// A launcher shows the program and the command it would run, so that what
// it does is seen before it is run.
FileOpening::Answer FileOpening::AskRunOrOpen(const std::string &path, bool launcher)
{
    QString text = AppText::tr("„%1“ je spustiteľný súbor. Chcete ho spustiť, alebo otvoriť?").arg(DisplayText(path));
    if (launcher) {
        std::optional<platform::DesktopApp> app = platform::LauncherApp(path);
        text = AppText::tr("„%1“ je spúšťač aplikácie. Chcete ho spustiť, alebo otvoriť?").arg(DisplayText(path));
        if (app)
            text += QLatin1Char('\n')
                  + AppText::tr("Aplikácia: %1\nPríkaz: %2")
                        .arg(VisibleText(QString::fromStdString(app->name)),
                             VisibleText(QString::fromStdString(app->commandLine)));
    }
    QMessageBox box(QMessageBox::Question, AppText::tr("Spustiť súbor?"), text, QMessageBox::NoButton, &owner_);
    box.setTextFormat(Qt::PlainText);
    QPushButton *run = box.addButton(AppText::tr("&Spustiť"), QMessageBox::AcceptRole);
    QPushButton *open = box.addButton(AppText::tr("&Otvoriť"), QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(AppText::tr("&Zrušiť"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    FrameMessageBox(box);
    box.exec();
    if (box.clickedButton() == run)
        return Answer::Run;
    return box.clickedButton() == open ? Answer::Open : Answer::Cancel;
}

void FileOpening::OpenAsDocument(const std::string &path)
{
    Report(platform::LaunchDefault(platform::MimeTypeOf(path), {path}), {path});
}

void FileOpening::RunProgram(const std::string &path, const std::string &directory)
{
    int error = platform::StartDetached({path}, directory);
    platform::LaunchResult result;
    if (error != 0)
        result = {error == ENOENT ? platform::LaunchFailure::ProgramMissing : platform::LaunchFailure::StartFailed,
                  std::strerror(error)};
    Report(result, {path});
}

void FileOpening::RunLauncher(const std::string &path) { Report(platform::LaunchDesktopFile(path), {path}); }

void FileOpening::Report(const platform::LaunchResult &result, const std::vector<std::string> &files)
{
    const QString line = result.Started() ? AppText::tr("Spustený súbor: ") : AppText::tr("Nepodarilo sa spustiť súbor: ");
    for (const std::string &file : files)
        log_(line + DisplayText(file));
    if (result.Started())
        return;
    QMessageBox box(QMessageBox::Warning, AppText::tr("Súbor sa neotvoril"),
                    AppText::tr("Súbor „%1“ sa nepodarilo otvoriť.").arg(DisplayText(files.front())) + QLatin1Char('\n')
                        + Reason(result, platform::MimeTypeOf(files.front())),
                    QMessageBox::NoButton, &owner_);
    box.setTextFormat(Qt::PlainText);
    QPushButton *choose = box.addButton(AppText::tr("&Vybrať program…"), QMessageBox::AcceptRole);
    box.addButton(AppText::tr("&Zavrieť"), QMessageBox::RejectRole);
    FrameMessageBox(box);
    box.exec();
    if (box.clickedButton() == choose)
        OpenWith(files);
}

void FileOpening::MakeDefault(const platform::AppChoice &choice, const std::string &mimeType)
{
    platform::DefaultResult result = platform::SetDefaultApp(choice, mimeType);
    if (result.outcome == platform::DefaultSetting::Done)
        return;
    QString reason = result.outcome == platform::DefaultSetting::AssociationsUnreadable
                         ? AppText::tr("Súbor %1 sa nedá prečítať; nič sa doň nezapísalo.").arg(DisplayText(result.reason))
                         : VisibleText(QString::fromStdString(result.reason));
    QMessageBox box(QMessageBox::Warning, AppText::tr("Otvoriť pomocou"),
                    AppText::tr("Program sa nepodarilo nastaviť ako predvolený.") + QLatin1Char('\n') + reason,
                    QMessageBox::Ok, &owner_);
    box.setTextFormat(Qt::PlainText);
    FrameMessageBox(box);
    box.exec();
}
