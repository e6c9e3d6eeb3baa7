#include "app/mountdialogs.h"
#include "app/texts.h"
#include "platform/dialogframe.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString Text(const std::string &text) { return QString::fromStdString(text); }

// A line of the login form, shown only when the server needs it.
QLineEdit *AddField(QFormLayout &form, const QString &label, const std::string &proposed, bool shown,
                    const char *name)
{
    auto *field = new QLineEdit(Text(proposed));
    field->setObjectName(QString::fromLatin1(name));
    if (shown)
        form.addRow(label, field);
    else
        field->setParent(form.parentWidget());
    field->setVisible(shown);
    return field;
}

}  // namespace

std::optional<platform::MountQuestions::Login> MountDialogs::AskLogin(const LoginRequest &request)
{
    QDialog dialog(parent_);
    dialog.setObjectName(QStringLiteral("MountLogin"));
    dialog.setWindowTitle(AppText::tr("Prihlásenie"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *message = new QLabel(Text(request.message));
    message->setTextFormat(Qt::PlainText);  // the server's words
    message->setWordWrap(true);
    layout->addWidget(message);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    QLineEdit *user = AddField(*form, AppText::tr("Používateľ:"), request.user, request.needsUser, "user");
    QLineEdit *domain = AddField(*form, AppText::tr("Doména:"), request.domain, request.needsDomain, "domain");
    QLineEdit *password = AddField(*form, AppText::tr("Heslo:"), "", true, "password");
    password->setEchoMode(QLineEdit::Password);
    auto *anonymous = new QCheckBox(AppText::tr("Prihlásiť sa anonymne"));
    anonymous->setObjectName(QStringLiteral("anonymous"));
    anonymous->setVisible(request.anonymousAllowed);
    layout->addWidget(anonymous);
    auto *remember = new QCheckBox(AppText::tr("Zapamätať si heslo"));
    remember->setObjectName(QStringLiteral("remember"));
    remember->setVisible(request.canRemember);
    layout->addWidget(remember);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(anonymous, &QCheckBox::toggled, &dialog, [=](bool on) {
        user->setEnabled(!on);
        password->setEnabled(!on);
    });
    password->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Login{user->text().toStdString(), domain->text().toStdString(), password->text().toStdString(),
                 request.anonymousAllowed && anonymous->isChecked(), request.canRemember && remember->isChecked()};
}

int MountDialogs::AskChoice(const std::string &message, const std::vector<std::string> &choices)
{
    QMessageBox box(QMessageBox::Question, AppText::tr("Otázka servera"), Text(message), QMessageBox::NoButton,
                    parent_);
    box.setObjectName(QStringLiteral("MountChoice"));
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton *> buttons;
    for (const std::string &choice : choices)
        buttons.push_back(box.addButton(Text(choice), QMessageBox::AcceptRole));
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setEscapeButton(cancel);
    FrameMessageBox(box);
    box.exec();
    auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? -1 : int(chosen - buttons.begin());
}
