#include "fileops/progresswindow.h"

#include "fileops/texts.h"
#include "platform/displaytext.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int EventsEveryMs = 50;  // the scene still moves; the work keeps most of the time
}

ProgressWindow::ProgressWindow(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(FileOpsText::tr("Priebeh akcie"));
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    pathLabel = new QLabel(this);
    pathLabel->setTextFormat(Qt::PlainText);
    pathLabel->setMinimumWidth(420);
    filesLabel = new QLabel(this);
    bytesLabel = new QLabel(this);
    bar = new QProgressBar(this);
    bar->setRange(0, 1000);
    cancelButton = new QPushButton(FileOpsText::tr("&Zrušiť"), this);
    layout->addWidget(pathLabel);
    layout->addWidget(filesLabel);
    layout->addWidget(bytesLabel);
    layout->addWidget(bar);
    layout->addWidget(cancelButton, 0, Qt::AlignRight);
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelRequested_ = true; });
    running_.start();
    sinceEvents_.start();
}

void ProgressWindow::reject()
{
    cancelRequested_ = true;
}

void ProgressWindow::Update(const ProgressState &state)
{
    if (sinceEvents_.elapsed() < EventsEveryMs)
        return;
    sinceEvents_.restart();
    if (!isVisible() && running_.elapsed() >= ProgressDelayMs)
        show();
    if (isVisible())
        Show(state);
    QApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void ProgressWindow::Show(const ProgressState &state)
{
    QLocale locale;
    pathLabel->setText(DisplayText(state.path));
    filesLabel->setText((state.counted == Counted::Objects ? FileOpsText::tr("Objekty: %1 z %2")
                                                           : FileOpsText::tr("Súbory: %1 z %2"))
                            .arg(state.filesDone)
                            .arg(state.filesTotal));
    if (state.bytesTotal > 0) {
        bytesLabel->setText(FileOpsText::tr("Bajty: %1 z %2")
                                .arg(locale.formattedDataSize(state.bytesDone), locale.formattedDataSize(state.bytesTotal)));
        bar->setValue(int(1000 * std::min(state.bytesDone, state.bytesTotal) / state.bytesTotal));
        bytesLabel->show();
    } else {
        bytesLabel->hide();
        bar->setValue(state.filesTotal > 0 ? int(1000 * std::min(state.filesDone, state.filesTotal) / state.filesTotal)
                                           : 0);
    }
}
