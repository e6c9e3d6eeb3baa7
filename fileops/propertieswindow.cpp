#include "fileops/propertieswindow.h"

#include "fileops/texts.h"
#include "platform/displaytext.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

namespace {

std::string NameOf(const std::string &path)
{
    std::string trimmed = path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::string DirectoryOf(const std::string &path)
{
    std::string trimmed = path.size() > 1 && path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? std::string() : trimmed.substr(0, slash + 1);
}

QString TimeText(const platform::FileTime &time)
{
    if (!time.known)
        return FileOpsText::tr("neznámy");
    QDateTime when = QDateTime::fromSecsSinceEpoch(time.seconds).addMSecs(time.nanoseconds / 1000000);
    return QLocale().toString(when, QStringLiteral("d. M. yyyy HH:mm:ss"));
}

QString NameOrNumber(const std::string &name, unsigned number)
{
    return name.empty() ? QString::number(number) : DisplayText(name) + QStringLiteral(" (%1)").arg(number);
}

QString Bytes(uint64_t bytes)
{
    return FileOpsText::tr("%1 (%2 bajtov)")
        .arg(QLocale().formattedDataSize(qint64(bytes), 1, QLocale::DataSizeSIFormat), QLocale().toString(qulonglong(bytes)));
}

QString TypeText(const std::string &path)
{
    QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path));
    return VisibleText(type.comment()) + QStringLiteral(" (") + type.name() + QLatin1Char(')');
}

}  // namespace

PropertiesWindow::PropertiesWindow(std::vector<std::string> paths, QWidget *owner,
                                   const platform::FileSystemTypeProbe &fileSystemTypeOf)
    : QDialog(owner), paths_(std::move(paths))
{
    setWindowTitle(FileOpsText::tr("Vlastnosti"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);
    const std::string &firstPath = paths_.front();
    platform::FileProperties first = platform::ReadProperties(firstPath, fileSystemTypeOf);
    bool several = paths_.size() > 1;

    AddRow(FileOpsText::tr("Meno:"), "name",
           several ? FileOpsText::tr("%1 objektov").arg(paths_.size()) : DisplayText(NameOf(firstPath)));
    AddRow(FileOpsText::tr("Typ:"), "type", several ? QString() : TypeText(firstPath));
    AddRow(FileOpsText::tr("Umiestnenie:"), "location", DisplayText(DirectoryOf(firstPath)));
    AddRow(FileOpsText::tr("Veľkosť:"), "size", QString());
    stop_ = new QPushButton(FileOpsText::tr("Za&staviť"));
    form_->addRow(QString(), stop_);
    if (first.isLink)
        AddRow(FileOpsText::tr("Odkaz na:"), "target", DisplayText(first.linkTarget));
    if (first.error != 0)
        AddRow(FileOpsText::tr("Chyba:"), "error", QString::fromLocal8Bit(std::strerror(first.error)));
    AddRow(FileOpsText::tr("Vlastník:"), "owner", NameOrNumber(first.owner, first.uid));
    AddRow(FileOpsText::tr("Skupina:"), "group", NameOrNumber(first.group, first.gid));
    AddRow(FileOpsText::tr("Zmenený obsah:"), "modified", TimeText(first.modified));
    AddRow(FileOpsText::tr("Posledný prístup:"), "accessed", TimeText(first.accessed));
    AddRow(FileOpsText::tr("Zmenené vlastnosti:"), "changed", TimeText(first.changed));
    AddRow(FileOpsText::tr("Vytvorený:"), "born", TimeText(first.born));
    AddRow(FileOpsText::tr("Súborový systém:"), "filesystem",
           FileOpsText::tr("%1, voľných %2 z %3")
               .arg(DisplayText(first.fileSystemType),
                    QLocale().formattedDataSize(qint64(first.freeBytes), 1, QLocale::DataSizeSIFormat),
                    QLocale().formattedDataSize(qint64(first.totalBytes), 1, QLocale::DataSizeSIFormat)));
    AddPermissions(first, platform::KeepsPermissions(first.fileSystemType));

    auto *buttons = new QDialogButtonBox;
    buttons->addButton(FileOpsText::tr("&Zavrieť"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(stop_, &QPushButton::clicked, this, &PropertiesWindow::StopCounting);
    if (several || first.isDirectory) {
        StartCounting();
    } else {
        stop_->hide();
        Field("size").setText(Bytes(first.size));
    }
}

PropertiesWindow::~PropertiesWindow()
{
    stopCount_ = true;
    if (counter_.joinable())
        counter_.join();
}

void PropertiesWindow::AddRow(const QString &caption, const char *name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form_->addRow(caption, label);
}

QLabel &PropertiesWindow::Field(const char *name) const
{
    return *findChild<QLabel *>(QString::fromLatin1(name));
}

QCheckBox &PropertiesWindow::PermissionBox(int who, int what) const { return *permissionBoxes_[size_t(who * 3 + what)]; }

// The boxes show the first object's bits; where its file system keeps no
// modes they are shown, not offered, with the reason.
void PropertiesWindow::AddPermissions(const platform::FileProperties &first, bool keepsModes)
{
    auto *grid = new QGridLayout;
    const QString whats[] = {FileOpsText::tr("čítanie"), FileOpsText::tr("zápis"), FileOpsText::tr("spúšťanie")};
    const QString whos[] = {FileOpsText::tr("Vlastník"), FileOpsText::tr("Skupina"), FileOpsText::tr("Ostatní")};
    for (int what = 0; what < 3; ++what)
        grid->addWidget(new QLabel(whats[what]), 0, what + 1);
    for (int who = 0; who < 3; ++who) {
        grid->addWidget(new QLabel(whos[who]), who + 1, 0);
        for (int what = 0; what < 3; ++what) {
            auto *box = new QCheckBox;
            box->setAccessibleName(whos[who] + QLatin1Char(' ') + whats[what]);
            box->setChecked(first.mode & (0400u >> (who * 3 + what)));
            box->setEnabled(keepsModes && first.error == 0);
            permissionBoxes_[size_t(who * 3 + what)] = box;
            grid->addWidget(box, who + 1, what + 1);
        }
    }
    form_->addRow(FileOpsText::tr("Práva:"), grid);
    throughTree_ = new QCheckBox(FileOpsText::tr("Aj pre všetko v adresári"));
    throughTree_->setEnabled(keepsModes && first.isDirectory && !first.isLink);
    form_->addRow(QString(), throughTree_);
    apply_ = new QPushButton(FileOpsText::tr("Nastaviť &práva"));
    apply_->setEnabled(keepsModes && first.error == 0);
    form_->addRow(QString(), apply_);
    permissionReport_ = new QLabel(keepsModes ? QString()
                                              : FileOpsText::tr("Súborový systém %1 neuchováva práva súborov.")
                                                    .arg(DisplayText(first.fileSystemType)));
    permissionReport_->setObjectName(QStringLiteral("permissionReport"));
    permissionReport_->setTextFormat(Qt::PlainText);
    permissionReport_->setWordWrap(true);
    form_->addRow(QString(), permissionReport_);
    connect(apply_, &QPushButton::clicked, this, &PropertiesWindow::ApplyPermissions);
}

mode_t PropertiesWindow::ChosenPermissions() const
{
    mode_t mode = 0;
    for (size_t bit = 0; bit < permissionBoxes_.size(); ++bit)
        if (permissionBoxes_[bit]->isChecked())
            mode |= 0400u >> bit;
    return mode;
}

void PropertiesWindow::ApplyPermissions()
{
    QStringList lines;
    for (const std::string &path : paths_)
        for (const platform::ModeFailure &failure : platform::ChangeMode(path, ChosenPermissions(), throughTree_->isChecked()))
            lines << FileOpsText::tr("%1: %2").arg(DisplayText(failure.path),
                                                     QString::fromLocal8Bit(std::strerror(failure.error)));
    permissionReport_->setText(lines.isEmpty() ? FileOpsText::tr("Práva sú nastavené.")
                                               : FileOpsText::tr("Práva sa nepodarilo nastaviť:") + QLatin1Char('\n')
                                                     + lines.join(QLatin1Char('\n')));
}

void PropertiesWindow::StartCounting()
{
    countTimer_ = new QTimer(this);
    connect(countTimer_, &QTimer::timeout, this, &PropertiesWindow::ShowCount);
    countTimer_->start(100);
    counter_ = std::thread([this] {
        countStopped_ = !platform::CountTree(paths_, counts_, stopCount_);
        countDone_ = true;
    });
    ShowCount();
}

void PropertiesWindow::StopCounting()
{
    stopCount_ = true;
    if (counter_.joinable())
        counter_.join();
    ShowCount();
}

// The figure so far; the end says whether it is whole.
void PropertiesWindow::ShowCount()
{
    QString text = Bytes(uint64_t(counts_.bytes.load())) + QLatin1Char('\n')
                 + FileOpsText::tr("%1 súborov, %2 adresárov").arg(counts_.files.load()).arg(counts_.directories.load());
    if (counts_.unreadable > 0)
        text += QLatin1Char('\n') + FileOpsText::tr("%1 sa nedalo prečítať").arg(counts_.unreadable.load());
    if (countDone_ && countStopped_)
        text += QLatin1Char('\n') + FileOpsText::tr("(počítanie zastavené)");
    else if (!countDone_)
        text += QLatin1Char('\n') + FileOpsText::tr("(počíta sa…)");
    Field("size").setText(text);
    if (countDone_) {
        stop_->setEnabled(false);
        if (countTimer_)
            countTimer_->stop();
    }
}
