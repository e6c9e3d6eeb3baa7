#include "fileops/windowreport.h"

#include "fileops/fmdialog.h"
#include "fileops/progresswindow.h"
#include "fileops/texts.h"
#include "platform/dialogframe.h"
#include "platform/displaytext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

WindowReport::WindowReport(QWidget *owner, std::function<void(const QString &)> log, TFmDialog &dialog)
    : owner_(owner), log_(std::move(log)), dialog_(dialog)
{
}

WindowReport::~WindowReport() = default;

void WindowReport::Log(const std::string &line)
{
    log_(QString::fromUtf8(line));
}

void WindowReport::Message(const std::string &text, const std::string &caption)
{
    QMessageBox box(QMessageBox::NoIcon, DisplayText(caption), DisplayText(text), QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    FrameMessageBox(box);
    box.exec();
}

bool WindowReport::Confirm(const std::string &text, const std::string &caption)
{
    QMessageBox box(QMessageBox::NoIcon, DisplayText(caption), DisplayText(text),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setTextFormat(Qt::PlainText);
    FrameMessageBox(box);
    // Qt's Slovak translation has no texts for these two buttons.
    box.button(QMessageBox::Yes)->setText(FileOpsText::tr("&Áno"));
    box.button(QMessageBox::No)->setText(FileOpsText::tr("&Nie"));
    return box.exec() == QMessageBox::Yes;
}

ConflictAnswer WindowReport::AskConflict(const std::string &target, bool directories)
{
    // The path on a line of its own; its own control characters show as marks.
    const QString text = (directories ? FileOpsText::tr("V cieli už je adresár s týmto menom. Zlúčiť ich?")
                                      : FileOpsText::tr("V cieli už je objekt s týmto menom.")) +
                         QLatin1Char('\n') + DisplayText(target);
    QMessageBox box(QMessageBox::NoIcon, FileOpsText::tr("Objekt už existuje"), text, QMessageBox::NoButton, owner_);
    box.setTextFormat(Qt::PlainText);
    std::vector<std::pair<QAbstractButton *, ConflictChoice>> choices;
    auto add = [&](const QString &caption, QMessageBox::ButtonRole role, ConflictChoice choice) {
        choices.emplace_back(box.addButton(caption, role), choice);
    };
    if (directories)
        add(FileOpsText::tr("&Zlúčiť"), QMessageBox::AcceptRole, ConflictChoice::Merge);
    add(FileOpsText::tr("&Preskočiť"), QMessageBox::RejectRole, ConflictChoice::Skip);
    add(FileOpsText::tr("Ponechať &oba"), QMessageBox::AcceptRole, ConflictChoice::KeepBoth);
    add(FileOpsText::tr("&Nahradiť"), QMessageBox::DestructiveRole, ConflictChoice::Replace);
    add(FileOpsText::tr("Zrušiť"), QMessageBox::RejectRole, ConflictChoice::Cancel);
    box.setDefaultButton(static_cast<QPushButton *>(choices.front().first));
    box.setEscapeButton(choices.back().first);
    box.setCheckBox(new QCheckBox(FileOpsText::tr("Rovnako pre &všetky ďalšie")));
    FrameMessageBox(box);
    box.exec();
    ConflictAnswer answer{ConflictChoice::Cancel, false};
    for (const auto &[button, choice] : choices)
        if (box.clickedButton() == button)
            answer.choice = choice;
    answer.forAll = box.checkBox()->isChecked();
    return answer;
}

void WindowReport::Progress(const ProgressState &state)
{
    if (!progress_)
        progress_ = std::make_unique<ProgressWindow>(owner_);
    progress_->Update(state);
}

bool WindowReport::CancelRequested()
{
    return progress_ && progress_->CancelRequested();
}

// Names are bytes that need not be UTF-8: an offered text the user left as
// it was keeps its bytes; a typed one is taken as UTF-8. The label and the
// caption show names as the other windows do; the edit holds the offered
// text itself, so that it can be kept.
bool WindowReport::Ask(const std::string &label, const std::string &caption, std::string &text)
{
    QString offered = QString::fromUtf8(text);
    dialog_.Textik->setText(DisplayText(label));
    dialog_.setWindowTitle(DisplayText(caption));
    dialog_.Vstup->setText(offered);
    dialog_.exec();
    if (!dialog_.confirmed)
        return false;
    if (dialog_.Vstup->text() != offered)
        text = dialog_.Vstup->text().toUtf8().toStdString();
    return true;
}
