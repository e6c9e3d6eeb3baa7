// The file panel on the real window: colours read back from the screen,
// the cell texts, the header cells, Insert, the right button, and the
// table's row and the current entry in step both ways.
#include "app/forma.h"
#include "app/maincommands.h"
#include "panel/filecells.h"
#include "panel/filegrid.h"
#include "panel/listingrows.h"
#include "panel/fmmanazer.h"
#include "panel/sortheaders.h"
#include "tests/support/app_fixture.h"
#include "tests/support/icon_theme.h"
#include "tests/support/real_input.h"
#include "tests/support/scene_driver.h"
#include "tests/support/text_room.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/xattr.h>

namespace {

const QColor Background(108, 157, 217), Selected(9, 92, 185), Yellow(255, 255, 0), White(255, 255, 255);

struct FilePanel : ::testing::Test {
    void SetUp() override
    {
        StartFreshApplication();
        dir.AddDir("sub");
        dir.AddFile(".hid", 5000);
        dir.AddFile("a.txt", 999);
        std::string archived = dir.AddFile("b.bin", 1000);
        archiveStored = setxattr(archived.c_str(), "user.DOSATTRIB", "0x20", 4, 0) == 0;
        dir.AddFile("c.dat", 1234567);
        dir.AddFile("d.iso", 5LL << 30);  // sparse
        OpenInCurrentView(dir.Path());
        MainWindow().Commands().UpdateCommandAvailability();
        MainWindow().Commands().ToggleFilePanel();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&::FilePanel()));
        ASSERT_EQ(ListedNames(), (std::vector<std::string>{"..", "sub", ".hid", "a.txt", "b.bin", "c.dat", "d.iso"}));
    }
    void TearDown() override { StopApplication(); }

    static FileGrid &Grid() { return *::FilePanel().Grid; }

    // The panel as the screen shows it.
    static QImage Shown()
    {
        QTest::qWait(50);
        return QGuiApplication::primaryScreen()->grabWindow(::FilePanel().winId()).toImage();
    }
    // A point of the table (viewport coordinates) in the panel's picture.
    static QPoint InPanel(int x, int y) { return Grid().viewport()->mapTo(&::FilePanel(), QPoint(x, y)); }
    static int RowTop(int row) { return row * FileGrid::RowHeight; }

    // The colours of a cell's pixels, column by column from x0 to x1.
    static std::vector<QColor> CellPixels(const QImage &shown, int row, int x0, int x1)
    {
        std::vector<QColor> pixels;
        for (int y = RowTop(row) + 1; y < RowTop(row) + FileGrid::RowHeight - 1; ++y)
            for (int x = x0; x < x1; ++x)
                pixels.push_back(shown.pixelColor(InPanel(x, y)));
        return pixels;
    }
    static bool Has(const std::vector<QColor> &pixels, QColor colour)
    {
        return std::find(pixels.begin(), pixels.end(), colour) != pixels.end();
    }
    static QColor RowBackground(const QImage &shown, int row)
    {
        return shown.pixelColor(InPanel(19, RowTop(row) + 8));  // between the picture and the name
    }
    static QString Cell(int row, int column) { return Grid().model()->index(row, column).data().toString(); }
    static int ColumnRight(int column) { return Grid().columnViewportPosition(column) + Grid().columnWidth(column); }

    ScratchDir dir;
    bool archiveStored = false;
};

TEST_F(FilePanel, RowsShowSelectionAndMarksInTheirColours)
{
    Nav().SelectEntry(3);
    Nav().ToggleMark();
    Nav().SelectEntry(4);
    QImage shown = Shown();
    EXPECT_EQ(RowBackground(shown, 4), Selected);
    EXPECT_EQ(RowBackground(shown, 3), Background);
    EXPECT_EQ(RowBackground(shown, 5), Background);
    const int nameEnd = Grid().columnWidth(0);
    auto marked = CellPixels(shown, 3, 20, nameEnd), plain = CellPixels(shown, 5, 20, nameEnd),
         current = CellPixels(shown, 4, 20, nameEnd);
    EXPECT_TRUE(Has(marked, Yellow));
    EXPECT_FALSE(Has(marked, White));
    EXPECT_TRUE(Has(plain, White));
    EXPECT_FALSE(Has(plain, Yellow));
    EXPECT_TRUE(Has(current, White));
    EXPECT_TRUE(Has(current, Selected));
    // below the last row the table is its background
    for (const QColor &c : CellPixels(shown, 8, 0, Grid().viewport()->width()))
        ASSERT_EQ(c, Background);

    Nav().ToggleMark();  // the selected row marked: yellow on the selected background
    auto both = CellPixels(Shown(), 4, 20, nameEnd);
    EXPECT_TRUE(Has(both, Yellow));
    EXPECT_TRUE(Has(both, Selected));
    EXPECT_FALSE(Has(both, White));
}

// With previews and types on, a file shows its type's icon where the theme
// has one; directories, ".." and files of types the theme lacks keep their
// pictures, and all come back when it is off.
TEST_F(FilePanel, FilesShowTheirTypeIconsWhilePreviewsAndTypesAreOn)
{
    ScratchDir themes;
    DrawIconTheme(themes.Path(), "Types", {"text-x-generic"}, Qt::magenta);
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({QString::fromStdString(themes.Path())});
    QIcon::setThemeName("Types");
    Nav().SelectEntry(6);
    const auto picture = [](const QImage &shown, int row) { return CellPixels(shown, row, 2, 18); };
    const QImage before = Shown();
    ASSERT_FALSE(Has(picture(before, 3), QColor(Qt::magenta)));
    MainWindow().Actions().previewsAction->trigger();
    const QImage on = Shown();
    EXPECT_TRUE(Has(picture(on, 3), QColor(Qt::magenta))) << "a.txt shows the text icon";
    for (int row : {0, 1, 4})
        EXPECT_EQ(picture(on, row), picture(before, row)) << "row " << row << " keeps its picture";
    MainWindow().Actions().previewsButton->trigger();
    EXPECT_EQ(picture(Shown(), 3), picture(before, 3));
    QIcon::setThemeSearchPaths(oldPaths);
    QIcon::setThemeName(oldTheme);
}

TEST_F(FilePanel, AnEmptyListingShowsOnlyTheBackground)
{
    OpenInCurrentView(dir.Path() + "vanished/");
    ASSERT_EQ(Nav().Listing().count, 0);
    EXPECT_EQ(Grid().model()->rowCount(), 0);
    QImage shown = Shown();
    for (int row = 0; row < 3; ++row)
        for (const QColor &c : CellPixels(shown, row, 0, Grid().viewport()->width()))
            ASSERT_EQ(c, Background) << "row " << row;
}

TEST_F(FilePanel, CellTextsAndTheirPlaces)
{
    EXPECT_EQ(Cell(0, 0), QStringLiteral("[..]"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("[sub]"));
    EXPECT_EQ(Cell(3, 0), QStringLiteral("a.txt"));
    const QStringList sizes = {QStringLiteral("<DIR>"), QStringLiteral("<DIR>"), QStringLiteral("5 000"),
                               QStringLiteral("999"), QStringLiteral("1 000"), QStringLiteral("1 234 567"),
                               QStringLiteral("5 368 709 120")};
    for (int row = 0; row < sizes.size(); ++row)
        EXPECT_EQ(Cell(row, 1), sizes[row]) << row;
    EXPECT_EQ(Cell(2, 3), QStringLiteral("--h-"));
    if (archiveStored) {
        EXPECT_EQ(Cell(4, 3), QStringLiteral("-a--"));
    }
    EXPECT_TRUE(Cell(3, 2).contains(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"))));

    // "<DIR>" starts at the cell's right edge less 40; the 5 GiB size stays in its cell
    QImage shown = Shown();
    const int right = ColumnRight(1), left = Grid().columnViewportPosition(1);
    auto firstText = [&](int row) {
        for (int x = left; x < right; ++x)
            for (int y = RowTop(row) + 1; y < RowTop(row) + 15; ++y)
                if (shown.pixelColor(InPanel(x, y)) != Background)
                    return x;
        return -1;
    };
    EXPECT_GE(firstText(1), right - 40);
    EXPECT_LE(firstText(1), right - 36);
    EXPECT_GE(firstText(6), left);
    EXPECT_GT(firstText(6), left + 1);  // not cut at the cell's edge
}

// Every text of the panel shows whole in the windows' font at the panel's
// size: the strips and header cells, and in the table the sizes (up to ten
// digits), dates and attribute letters within their columns, the names'
// row height included.
TEST_F(FilePanel, EveryTextShowsWholeInItsPlace)
{
    dir.AddFile("e.big", 9'999'999'999LL);
    MainWindow().Commands().ReReadView();
    const std::vector<std::string> faults = TextsThatDoNotFit(::FilePanel());
    for (const std::string &fault : faults)
        ADD_FAILURE() << fault;
    EXPECT_EQ(QFontInfo(Grid().font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(Grid().font()).pixelSize(), 11);
    const QFontMetrics metrics(Grid().font());
    EXPECT_LE(metrics.height(), FileGrid::RowHeight);
    const int visibleRight = Grid().viewport()->width();
    for (int row = 0; row < Grid().model()->rowCount(); ++row) {
        const QString size = Cell(row, ListingRows::SizeColumn);
        const int sizeLeft = SizeTextLeft(ColumnRight(ListingRows::SizeColumn), size.toStdString());
        EXPECT_GE(sizeLeft, Grid().columnViewportPosition(ListingRows::SizeColumn)) << size.toStdString();
        EXPECT_LE(sizeLeft + metrics.horizontalAdvance(size), ColumnRight(ListingRows::SizeColumn)) << size.toStdString();
        for (int column : {int(ListingRows::DateColumn), int(ListingRows::AttributeColumn)}) {
            const QString text = Cell(row, column);
            const int right = std::min(ColumnRight(column), visibleRight);
            EXPECT_LE(Grid().columnViewportPosition(column) + 2 + metrics.horizontalAdvance(text), right)
                << text.toStdString();
        }
    }
}

TEST_F(FilePanel, HeaderCellsSortAndShowTheKey)
{
    auto active = [](HeaderCell *cell) { return cell->palette().color(QPalette::Window) == HeaderCell::ActiveBackground; };
    EXPECT_TRUE(active(::FilePanel().PMeno));
    QTest::mouseClick(::FilePanel().PVelkost, Qt::LeftButton);
    EXPECT_EQ(Nav().CurrentSortKey(), SortKey::Size);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"..", "sub", "a.txt", "b.bin", ".hid", "c.dat", "d.iso"}));
    EXPECT_TRUE(active(::FilePanel().PVelkost));
    EXPECT_FALSE(active(::FilePanel().PMeno));
    EXPECT_TRUE(MainWindow().Actions().sortBySizeAction->isChecked());
    EXPECT_TRUE(MainWindow().Actions().sortBySizeButton->isChecked());

    Nav().SelectEntry(5);
    QTest::mouseClick(::FilePanel().PVelkost, Qt::LeftButton);  // the active header: nothing
    EXPECT_EQ(Nav().CurrentIndex(), 5);
    EXPECT_EQ(Nav().CurrentSortKey(), SortKey::Size);

    MainWindow().Actions().sortByTimeAction->trigger();  // from the menu, the highlight moves too
    EXPECT_TRUE(active(::FilePanel().PDatum));
    EXPECT_FALSE(active(::FilePanel().PVelkost));
    QTest::mouseClick(::FilePanel().PAtrib, Qt::LeftButton);
    EXPECT_EQ(Nav().CurrentSortKey(), SortKey::Extension);
    EXPECT_TRUE(active(::FilePanel().PAtrib));
}

TEST_F(FilePanel, SplittersResizeTheColumns)
{
    const int name = ::FilePanel().PMeno->width(), size = ::FilePanel().PVelkost->width();
    EXPECT_EQ(Grid().columnWidth(0), name);
    EXPECT_EQ(Grid().columnWidth(1), size + 1);
    EXPECT_EQ(Grid().columnWidth(2), ::FilePanel().PDatum->width() + 1);
    EXPECT_EQ(Grid().columnWidth(3), FileGrid::AttributeColumnWidth);
    // drag the splitter between the name and the size cells 30 pixels left
    QSplitterHandle *handle = ::FilePanel().Panel->findChild<QSplitter *>()->handle(1);
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(0, 8));
    QTest::mouseMove(handle, QPoint(-30, 8));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(-30, 8));
    const int moved = name - ::FilePanel().PMeno->width();
    EXPECT_NEAR(moved, 30, 3);
    EXPECT_EQ(::FilePanel().PVelkost->width(), size + moved);
    EXPECT_EQ(Grid().columnWidth(0), name - moved);
    EXPECT_EQ(Grid().columnWidth(1), size + moved + 1);
}

TEST_F(FilePanel, InsertMarksAndStepsOnButNotPastTheLastRowAndNotOnTheParent)
{
    Grid().setFocus();
    QWindow *panel = ::FilePanel().windowHandle();
    Nav().SelectEntry(6);
    QTest::keyClick(panel, Qt::Key_Insert);
    EXPECT_TRUE(Nav().Listing().items[6]->marked);
    EXPECT_EQ(Nav().CurrentIndex(), 6);
    EXPECT_EQ(Grid().Row(), 6);
    Nav().SelectEntry(0);
    QTest::keyClick(panel, Qt::Key_Insert);
    EXPECT_FALSE(Nav().Listing().items[0]->marked);
    EXPECT_EQ(Nav().CurrentIndex(), 1);
    QTest::keyClick(panel, Qt::Key_Insert);  // a directory is marked like a file
    EXPECT_TRUE(Nav().Listing().items[1]->marked);
    EXPECT_EQ(Nav().CurrentIndex(), 2);
    EXPECT_EQ(Nav().Listing().markedCount, 2);
    EXPECT_TRUE(Nav().Listing().markedSize == (5LL << 30));
    EXPECT_EQ(::FilePanel().Stav->text(), MainWindow().StatusPanel(StatusPart::Selection).text());
    EXPECT_TRUE(::FilePanel().Stav->text().startsWith(QStringLiteral("5242880 kB z ")));
}

TEST_F(FilePanel, RightButtonMarksTheRowUnderThePointer)
{
    auto click = [](int row) {
        QTest::mouseClick(Grid().viewport(), Qt::RightButton, {}, QPoint(60, RowTop(row) + 8));
    };
    Nav().SelectEntry(2);
    click(5);
    EXPECT_TRUE(Nav().Listing().items[5]->marked);
    EXPECT_EQ(Nav().CurrentIndex(), 5);  // selected, and no step on
    click(0);                            // ".." : nothing
    EXPECT_FALSE(Nav().Listing().items[0]->marked);
    EXPECT_EQ(Nav().CurrentIndex(), 5);
    click(9);  // below the rows: nothing
    EXPECT_EQ(Nav().CurrentIndex(), 5);
    click(5);
    EXPECT_FALSE(Nav().Listing().items[5]->marked);
    EXPECT_EQ(Nav().Listing().markedCount, 0);
    EXPECT_TRUE(Nav().Listing().markedSize == 0);
}

TEST_F(FilePanel, TableRowAndCurrentEntryMoveTogether)
{
    Grid().setFocus();
    QWindow *panel = ::FilePanel().windowHandle();
    Nav().SelectEntry(2);
    QTest::keyClick(panel, Qt::Key_Down);  // the table's own navigation
    EXPECT_EQ(Nav().CurrentIndex(), 3);
    QTest::keyClick(panel, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Nav().CurrentIndex(), 6);
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, QPoint(60, RowTop(1) + 8));
    EXPECT_EQ(Nav().CurrentIndex(), 1);

    PressKey(VK_RIGHT);  // the 3D view's keys move the row
    EXPECT_EQ(Grid().Row(), 2);
    EXPECT_EQ(Grid().currentIndex().row(), 2);
    EXPECT_EQ(RowBackground(Shown(), 2), Selected);
    EXPECT_EQ(RowBackground(Shown(), 1), Background);
}

// Two real clicks in quick succession, as the X server sends them.
TEST_F(FilePanel, DoubleClickOpensTheRowsDirectory)
{
    auto doubleClick = [](int row) {
        const QPoint point = Grid().viewport()->mapToGlobal(QPoint(60, RowTop(row) + 8));
        return ClickRealMouse(point) && ClickRealMouse(point);
    };
    ASSERT_TRUE(doubleClick(1));
    EXPECT_TRUE(QTest::qWaitFor([] { return ListedNames() == std::vector<std::string>{".."}; }, 2000));
    ASSERT_TRUE(doubleClick(0));  // ".." goes up
    EXPECT_TRUE(QTest::qWaitFor([] { return Nav().Listing().count == 7; }, 2000));
}

TEST_F(FilePanel, EnterOpensTheRowsDirectoryAndTheDriveLevelHidesThePanel)
{
    Grid().setFocus();
    Nav().SelectEntry(1);
    QTest::keyClick(::FilePanel().windowHandle(), Qt::Key_Return);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{".."}));
    EXPECT_EQ(::FilePanel().Stav->text(), QStringLiteral("0 kB z 0 kB v 0 z 0 označených položiek (0 adr, 0 súb)"));
    MainWindow().Commands().ShowDriveLevel();
    EXPECT_FALSE(::FilePanel().isVisible());
    EXPECT_FALSE(MainWindow().Actions().filePanelAction->isChecked());
    EXPECT_FALSE(::FilePanel().Stav->text().isEmpty());  // the panel keeps the last summary
    EXPECT_TRUE(MainWindow().StatusPanel(StatusPart::Selection).text().isEmpty());
    MainWindow().Commands().ToggleFilePanel();  // at the drive level it does not show
    EXPECT_FALSE(::FilePanel().isVisible());
}

TEST_F(FilePanel, WithoutItsPicturesTheTableDrawsNoIcons)
{
    Grid().SetPictures({});
    Grid().viewport()->update();
    QImage shown = Shown();
    for (int row = 0; row < 7; ++row)
        for (const QColor &c : CellPixels(shown, row, 0, 20))
            ASSERT_TRUE(c == Background || c == Selected) << "row " << row;
    EXPECT_TRUE(Has(CellPixels(shown, 3, 20, Grid().columnWidth(0)), White));  // the names still show
}

TEST_F(FilePanel, AltF1OpensAndClosesTheDriveListAndEnterOrALetterOpensIt)
{
    DriveBox &drive = *::FilePanel().Drive;
    MainWindow().Commands().ShowPlanetaryLayout();
    Grid().setFocus();
    QTest::keyClick(::FilePanel().windowHandle(), Qt::Key_F1, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drive.view()->isVisible(); }, 2000));
    EXPECT_TRUE(drive.hasFocus());
    EXPECT_TRUE(MainWindow().Actions().planetaryLayoutAction->isChecked());  // not the main menu's Alt+F1
    QTest::keyClick(drive.view(), Qt::Key_F1, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !drive.view()->isVisible(); }, 2000));
    EXPECT_TRUE(Grid().hasFocus());

    drive.setFocus();
    QTest::keyClick(&drive, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drive.view()->isVisible(); }, 2000));
    QTest::keyClick(drive.view(), Qt::Key_C);  // a letter closes the open list
    EXPECT_TRUE(QTest::qWaitFor([&] { return !drive.view()->isVisible(); }, 2000));
    QTest::keyClick(&drive, Qt::Key_D);
    EXPECT_TRUE(QTest::qWaitFor([&] { return drive.view()->isVisible(); }, 2000));
    drive.hidePopup();
}

}  // namespace
