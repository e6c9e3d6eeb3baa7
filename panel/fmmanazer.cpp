#include "panel/fmmanazer.h"

#include "model/draggedobjects.h"
#include "panel/texts.h"

#include "model/navigator.h"
#include "model/sorting.h"
#include "panel/filegrid.h"
#include "panel/keyedpicture.h"
#include "panel/sortheaders.h"
#include "platform/displaytext.h"
#include "platform/networkmounts.h"
#include "platform/filelist.h"
#include "platform/windowfont.h"
#include "panel/datapicture.h"
#include "model/entrytexts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QLabel>

namespace {

const QColor LightBlue{150, 205, 235};
const QColor DarkBlue{9, 92, 185};
constexpr int ClientWidth = 471, ClientHeight = 241;
constexpr int StavHeight = 19;
constexpr int GridTop = 50;
// The name, size and date header cells at start: the size column holds
// sizes of up to ten digits and the attribute letters stay in the window.
constexpr int NameWidth = 231, SizeWidth = 89, DateWidth = 109;

// The window's font; the strips and the table draw it bold.
QFont PanelFont(bool bold)
{
    QFont font = WindowFont();
    font.setBold(bold);
    return font;
}

QLabel *NewPanel(const QString &text, QColor background, QColor foreground, QWidget *parent)
{
    auto *panel = new QLabel(text, parent);
    panel->setTextFormat(Qt::PlainText);
    panel->setFont(PanelFont(true));
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, foreground);
    panel->setPalette(colours);
    return panel;
}

EntryPictures LoadEntryPictures()
{
    auto load = [](const char *name) { return KeyedPicture(ReadDataPicture(QString::fromLatin1(name))); };
    return {load(".//Bitmaps//Icons//Clsdfold.bmp"), load(".//Bitmaps//Icons//arrow.bmp"),
            load(".//Bitmaps//Icons//note.bmp")};
}

}  // namespace

TFmManazer::TFmManazer(Navigator &navigator, QWidget *owner)
    : FramedWindow(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowCloseButtonHint),
      navigator_(navigator)
{
    BuildForm();
    ConnectNavigator();
    ConnectGrid();
}

TFmManazer::~TFmManazer() = default;

// The strips run the width of the window; Stav lies along its bottom and
// the table fills the room between.
void TFmManazer::BuildForm()
{
    setWindowTitle(PanelText::tr("Prehliadač"));
    setFixedSize(ClientWidth, ClientHeight);
    move(279, 310);
    setFont(PanelFont(false));
    Drive = new DriveBox(this);
    Drive->setGeometry(0, 0, 41, 19);
    Drive->setFont(PanelFont(true));
    Drive->setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(150, 205, 235); }"));
    Drive->setMaxVisibleItems(10);
    Drive->setFocusPolicy(Qt::ClickFocus);
    connect(Drive, &QComboBox::activated, this, [this] { DriveClick(); });
    Panel2 = NewPanel(QString(), LightBlue, Qt::black, this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setGeometry(40, 0, ClientWidth - 40, 19);
    Panel1 = NewPanel(PanelText::tr(" Tu bude cesta..."), DarkBlue, Qt::white, this);
    Panel1->setGeometry(0, 19, ClientWidth, 16);
    Panel = new SortHeaders(this);
    Panel->setGeometry(0, 35, ClientWidth, 16);
    PMeno = Panel->PMeno;
    PVelkost = Panel->PVelkost;
    PDatum = Panel->PDatum;
    PAtrib = Panel->PAtrib;
    Grid = new FileGrid(navigator_.Listing(), this);
    Grid->setFont(PanelFont(true));
    Grid->setGeometry(0, GridTop, ClientWidth, ClientHeight - StavHeight - GridTop);
    Grid->SetPictures(LoadEntryPictures());
    connect(Panel, &SortHeaders::cellsResized, Grid, &FileGrid::SetColumnWidths);
    Panel->SetCellWidths(NameWidth, SizeWidth, DateWidth);
    Stav = NewPanel(QString(), palette().color(QPalette::Window), Qt::black, this);
    Stav->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Stav->setGeometry(0, ClientHeight - StavHeight, ClientWidth, StavHeight);
}

void TFmManazer::ConnectNavigator()
{
    connect(&navigator_, &Navigator::entriesReset, Grid, &FileGrid::SetRowCount);
    connect(&navigator_, &Navigator::currentChanged, Grid, &FileGrid::SetRow);
    connect(&navigator_, &Navigator::marksChanged, Grid, &FileGrid::MarksChanged);
    connect(&navigator_, &Navigator::entryChanged, Grid, [this] { Grid->viewport()->update(); });
    connect(&navigator_, &Navigator::pathWalked, this,
            [this](const std::string &path) { Panel1->setText(QLatin1Char(' ') + DisplayText(platform::PathAsKnown(path))); });
    connect(&navigator_, &Navigator::walkedDriveChanged, Drive, &QComboBox::setCurrentIndex);
    connect(&navigator_, &Navigator::drivesChanged, this, [this] {
        FillDriveBox();
        ShowVolumeOfSelectedDrive();
    });
    connect(&navigator_, &Navigator::sortKeyChanged, this, [this](SortKey key) {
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

// Rows drag out to other programs as the files they list.
void TFmManazer::DragRow(int row)
{
    std::vector<std::string> paths = DraggedObjects(navigator_, row);
    if (!paths.empty())
        platform::DragFiles(Grid, paths);
}

void TFmManazer::ConnectGrid()
{
    connect(Grid, &FileGrid::rowChosen, &navigator_, &Navigator::SelectEntry);
    connect(Grid, &FileGrid::dragStarted, this, &TFmManazer::DragRow);
    connect(Grid, &FileGrid::objectsDropped, this, &TFmManazer::objectsDropped);
    connect(Grid, &FileGrid::insertPressed, this, &TFmManazer::InsertInGrid);
    connect(Grid, &FileGrid::rightClicked, this, &TFmManazer::RightClickInGrid);
    connect(Grid, &FileGrid::enterPressed, this, [this] {
        navigator_.ActivateEntry();
        ShowVolumeOfSelectedDrive();
    });
    connect(Grid, &FileGrid::doubleClickedRow, &navigator_, &Navigator::ActivateEntry);
    connect(Grid, &FileGrid::driveListKeyPressed, this, &TFmManazer::ToggleDriveList);
    Drive->listClosedByAltF1 = [this] { Grid->setFocus(); };
    const struct {
        HeaderCell *cell;
        SortKey key;
    } headers[] = {{PMeno, SortKey::Name}, {PVelkost, SortKey::Size}, {PDatum, SortKey::Time}, {PAtrib, SortKey::Extension}};
    // A header sorts by its key as the main menu's sort command does: nothing
    // for the current key, else the headers follow the new key.
    for (const auto &header : headers)
        connect(header.cell, &HeaderCell::clicked, this, [this, key = header.key] { navigator_.SortListing(key); });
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
    HighlightSortHeader(navigator_.CurrentSortKey());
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
    for (HeaderCell *header : {PMeno, PVelkost, PDatum, PAtrib})
        header->SetActive(false);
}

void TFmManazer::HighlightSortHeader(SortKey key)
{
    HeaderCell *headers[] = {PMeno, PAtrib, PVelkost, PDatum};  // by sort key
    headers[size_t(key)]->SetActive(true);
}

// Insert marks the entry at the row (".." is only passed) and steps on,
// except from the last row.
void TFmManazer::InsertInGrid()
{
    navigator_.ToggleMark();
    int row = GridRow();
    if (row + 1 < navigator_.Listing().count)
        navigator_.SelectEntry(row + 1);
}

void TFmManazer::RightClickInGrid(int row)
{
    const ListingModel &listing = navigator_.Listing();
    if (row < 0 || row >= listing.count || listing.items[size_t(row)]->IsParent())
        return;
    navigator_.SelectEntry(row);
    navigator_.ToggleMark();
}

// The drive list opens and closes on Alt+F1, taking the keyboard with it.
void TFmManazer::ToggleDriveList()
{
    if (Drive->view()->isVisible()) {
        Drive->hidePopup();
        Grid->setFocus();
    } else {
        Drive->showPopup();
        Drive->setFocus();
    }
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

void TFmManazer::ShowTypeIcons(bool shown) { Grid->ShowTypeIcons(shown); }
