#include "app/openwithdialog.h"

#include "app/texts.h"
#include "platform/displaytext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QIcon AppIcon(const std::string &iconName)
{
    QString name = QString::fromStdString(iconName);
    if (name.startsWith(QLatin1Char('/')))
        return QIcon(name);
    return QIcon::fromTheme(name, QIcon::fromTheme(QStringLiteral("application-x-executable")));
}

std::string BaseName(const std::string &path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

OpenWithDialog::OpenWithDialog(const std::string &file, const std::string &mimeType, const QString &mimeComment,
                               QWidget *parent)
    : QDialog(parent), apps_(platform::AppsForType(mimeType))
{
    setWindowTitle(AppText::tr("Otvoriť pomocou"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(AppText::tr("Otvoriť „%1“ (%2) programom:").arg(DisplayText(BaseName(file)),
                                                                                  VisibleText(mimeComment)));
    heading->setTextFormat(Qt::PlainText);
    layout->addWidget(heading);

    programs_ = new QListWidget;
    for (const platform::DesktopApp &app : apps_)
        programs_->addItem(new QListWidgetItem(AppIcon(app.iconName), VisibleText(QString::fromStdString(app.name))));
    if (apps_.empty())
        programs_->addItem(AppText::tr("Pre tento typ nie je nainštalovaný žiadny program."));
    programs_->setCurrentRow(apps_.empty() ? -1 : 0);
    programs_->setEnabled(!apps_.empty());
    layout->addWidget(programs_);

    layout->addWidget(new QLabel(AppText::tr("Vlastný príkaz:")));
    command_ = new QLineEdit;
    command_->setPlaceholderText(AppText::tr("napríklad: gimp %f"));
    layout->addWidget(command_);
    always_ = new QCheckBox(AppText::tr("Vždy otvárať týmto programom"));
    layout->addWidget(always_);

    auto *buttons = new QDialogButtonBox;
    openButton_ = buttons->addButton(AppText::tr("&Otvoriť"), QDialogButtonBox::AcceptRole);
    buttons->addButton(AppText::tr("&Zrušiť"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(programs_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(programs_, &QListWidget::currentRowChanged, this, &OpenWithDialog::FollowChoice);
    connect(command_, &QLineEdit::textChanged, this, &OpenWithDialog::FollowChoice);
    FollowChoice();
}

platform::AppChoice OpenWithDialog::Choice() const
{
    QString typed = command_->text().trimmed();
    if (!typed.isEmpty())
        return {"", typed.toStdString()};
    int row = programs_->currentRow();
    if (row < 0 || size_t(row) >= apps_.size())
        return {};
    return {apps_[size_t(row)].id, ""};
}

bool OpenWithDialog::AlwaysUseIt() const { return always_->isChecked(); }

// Open is offered only while there is something to open with.
void OpenWithDialog::FollowChoice()
{
    platform::AppChoice choice = Choice();
    openButton_->setEnabled(!choice.id.empty() || !choice.commandLine.empty());
}
