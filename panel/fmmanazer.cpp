#include "panel/fmmanazer.h"

#include "model/navigator.h"
#include "panel/filegrid.h"
#include "view3d/labels.h"

#include <QComboBox>
#include <QLabel>

TFmManazer *FmManazer = nullptr;

QString DisplayText(const std::string &bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

namespace {

QLabel *NewPanel(const QString &text, const QString &style, QWidget *parent)
{
    auto *panel = new QLabel(text, parent);
    panel->setStyleSheet(style);
    return panel;
}

const QString InactiveHeader = QStringLiteral("background-color: rgb(108, 157, 217); font-weight: bold;");
const QString ActiveHeader = QStringLiteral("background-color: rgb(150, 205, 235); font-weight: bold;");

}  // namespace

TFmManazer::TFmManazer(Navigator &navigator, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), navigator_(navigator)
{
    BuildForm();
    ConnectNavigator();
}

TFmManazer::~TFmManazer() = default;

void TFmManazer::BuildForm()
{
    setWindowTitle(QStringLiteral("Prehliadač"));
    setFixedSize(471, 241);
    move(279, 310);
    const QString lightBlue = QStringLiteral("background-color: rgb(150, 205, 235); font-weight: bold;");
    Drive = new QComboBox(this);
    Drive->setGeometry(0, 0, 41, 19);
    Drive->setStyleSheet(lightBlue);
    Drive->setMaxVisibleItems(10);
    Drive->setFocusPolicy(Qt::ClickFocus);
    connect(Drive, &QComboBox::activated, this, [this] { DriveClick(); });
    Panel2 = NewPanel(QString(), lightBlue, this);
    Panel2->setGeometry(40, 0, 461, 19);
    Panel1 = NewPanel(QStringLiteral(" Tu bude cesta..."),
                      QStringLiteral("background-color: rgb(9, 92, 185); color: white; font-weight: bold;"), this);
    Panel1->setGeometry(0, 19, 501, 16);
    PMeno = NewPanel(QStringLiteral(" Meno"), InactiveHeader, this);
    PMeno->setGeometry(0, 35, 261, 16);
    PVelkost = NewPanel(QStringLiteral(" Veľkosť"), InactiveHeader, this);
    PVelkost->setGeometry(262, 35, 79, 16);
    PDatum = NewPanel(QStringLiteral("  Dátum"), InactiveHeader, this);
    PDatum->setGeometry(342, 35, 109, 16);
    PAtrib = NewPanel(QStringLiteral(" Ext"), InactiveHeader, this);
    PAtrib->setGeometry(452, 35, 49, 16);
    Grid = new FileGrid(navigator_.Listing(), this);
    Grid->setGeometry(0, 50, 501, 210);
    Stav = NewPanel(QString(), QStringLiteral("font-weight: bold;"), this);
    Stav->setGeometry(0, 259, 501, 19);
}

void TFmManazer::ConnectNavigator()
{
    connect(&navigator_, &Navigator::entriesReset, Grid, &FileGrid::SetRowCount);
    connect(&navigator_, &Navigator::currentChanged, Grid, &FileGrid::SetRow);
    connect(&navigator_, &Navigator::pathWalked, this,
            [this](const std::string &path) { Panel1->setText(QLatin1Char(' ') + DisplayText(path)); });
    connect(&navigator_, &Navigator::walkedDriveChanged, Drive, &QComboBox::setCurrentIndex);
    connect(&navigator_, &Navigator::sortKeyChanged, this, [this](int key) {
        ResetSortHeaders();
        HighlightSortHeader(key);
    });
    connect(&navigator_, &Navigator::driveLevelShown, this, [this] {
        if (isVisible())
            hide();
    });
    for (auto change : {&Navigator::entriesReset, &Navigator::depthChanged})
        connect(&navigator_, change, this, &TFmManazer::ShowSummary);
    connect(&navigator_, &Navigator::marksChanged, this, &TFmManazer::ShowSummary);
}

// At the drive level the panel keeps the last directory's summary.
void TFmManazer::ShowSummary()
{
    if (navigator_.Depth() > 0)
        Stav->setText(SelectionSummary(navigator_.Listing()));
}

void TFmManazer::FormCreate()
{
    navigator_.FindDrives();
    FillDriveBox();
    ResetSortHeaders();
    HighlightSortHeader(navigator_.SortKey());
    ShowVolumeOfSelectedDrive();
}

void TFmManazer::FillDriveBox()
{
    const DriveTable &drives = navigator_.Drives();
    Drive->clear();
    for (int i = 0; i < drives.driveCount; ++i)
        Drive->addItem(DisplayText(drives.root[size_t(i)]));
    Drive->setCurrentIndex(navigator_.WalkedDrive());
}

void TFmManazer::ShowVolumeOfSelectedDrive()
{
    int drive = navigator_.WalkedDrive();
    std::string volume = drive >= 0 ? navigator_.Drives().volume[size_t(drive)] : std::string();
    Panel2->setText(QStringLiteral(" [ ") + DisplayText(volume) + QStringLiteral(" ]"));
}

// A drive picked in the drive box is entered where it was last left.
void TFmManazer::DriveClick()
{
    if (Drive->currentIndex() >= 0) {
        navigator_.ChangeDrive(Drive->currentIndex());
        Grid->setFocus();
    }
    ShowVolumeOfSelectedDrive();
}

void TFmManazer::ResetSortHeaders()
{
    for (QLabel *header : {PMeno, PVelkost, PDatum, PAtrib})
        header->setStyleSheet(InactiveHeader);
}

void TFmManazer::HighlightSortHeader(int key)
{
    QLabel *headers[] = {PMeno, PAtrib, PVelkost, PDatum};  // by sort key
    headers[key]->setStyleSheet(ActiveHeader);
}

int TFmManazer::GridRow() const { return Grid->Row(); }

void TFmManazer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit visibilityChanged(true);
    ShowVolumeOfSelectedDrive();
}

void TFmManazer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit visibilityChanged(false);
}
