#pragma once

#include "app/mainactions.h"
#include "fileops/attributechange.h"
#include "fileops/viewtargets.h"
#include "model/navigator.h"
#include "model/sorting.h"
#include "model/vec3.h"
#include "view3d/keymap.h"
#include "view3d/labellists.h"
#include "view3d/scene.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QListView;
class QMenu;
class QOpenGLContext;
class QTimer;
class QToolBar;
class QWidget;
class EventLogModel;
class FramePacer;
class GlSurface;
class HourglassCursor;
class TAboutBox;

// Mouse buttons as the mouse handlers see them.
enum class MouseButton { Left, Right, Middle };

// The pass kinds of DrawScene travel as these GL enum values.
constexpr int RenderPass = 0x1C00;  // GL_RENDER
constexpr int PickingPass = 0x1C02; // GL_SELECT

constexpr int TextureSlotCount = 1500;
constexpr int GlyphFirst = 32;
constexpr int GlyphLast = 200;

// The main window: the 3D view with its state, the menus, both toolbars,
// the path panel, the event log and the status bar. It owns the navigator
// and shows it. Its members are defined in one file per concern (app/,
// view3d/).
class TForma : public QMainWindow, public NavigatorHost {
public:
    TForma();
    ~TForma() override;

    Navigator &Nav() { return *navigator_; }
    const Navigator &Nav() const { return *navigator_; }
    const MainActions &Actions() const { return actions_; }

    // --- start-up and exit (app/forma.cpp, app/startup.cpp)
    void FormCreate();
    void FormDestroy();
    void AskToExit();

    // --- file operations (app/fileoperations.cpp)
    void CopyObjects();
    void MoveObjects();
    void MakeDirectory();
    void DeleteObjects();
    void OpenAttributeDialog();
    void ApplyAttributes(const std::array<BoxState, 4> &states);
    ViewTargets FileTargets() const;  // the current view as the file operations read it

    // --- event log (app/eventlog.cpp)
    void Loguj(const QString &text);

    // --- marking by group (app/markingcommands.cpp)
    void MarkGroupByMask();
    void UnmarkGroupByMask();
    void InvertAllMarks();

    // --- commands, menus and toolbars (app/commands.cpp, app/menus.cpp)
    void UpdateCommandAvailability();
    void ShowMatrixLayout();
    void ShowPlanetaryLayout();
    void ToggleLogWindow();
    void ToggleFilePanel();
    void ShowFilePanelState(bool shown);  // the file panel window was shown or hidden
    void ToggleSky();
    void ResizeTo640x480() { SetClientSize(640, 480); }
    void ResizeTo1024x768() { SetClientSize(1024, 768); }
    void ResizeTo1600x1200() { SetClientSize(1600, 1200); }
    void ResizeTo1920x1050() { SetClientSize(1920, 1050); }
    void ShowHelp();
    void ShowAbout();
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;

    // --- OpenGL set-up and frame loop (view3d/frameloop.cpp, view3d/glsetup.cpp)
    void SetupProjection();
    void InitGlState();
    void IdleTurn();
    void DrawFrame();
    void FormPaint();
    void FormResize();
    void TimerEverySecondTimer();
    void ShowClock();
    // A frame at the next display refresh (the loop sleeps while nothing moves).
    void RequestFrame();
    // Whether the next frame can show something the last one did not.
    bool SceneMoving();
    void RecomputeViewport();
    bool MakeGlCurrent();
    // render switches (view3d/renderswitches.cpp)
    void ToggleTexturing();
    void UseNearestFilter();
    void UseLinearFilter();
    void ToggleLighting();
    void ToggleBlending();
    void UseFlatShading();
    void UseSmoothShading();
    void ShowEdges();
    void ShowFaces();
    void ToggleBackFaces();
    void ToggleNames();
    void ToggleSizes();
    void ToggleDates();
    void ToggleAttributeLabels();

    // --- textures (view3d/textures.cpp)
    void LoadTextures();
    enum TextureKind { BitmapPicture, IconPicture };
    bool LoadTexture(TextureKind kind, const QString &path);

    // --- display lists and font (view3d/displaylists.cpp, view3d/font.cpp)
    void BuildDisplayLists();
    void LoadFont();
    void DrawText(int mode, const std::string &text) const;  // text in cp1250 bytes

    // --- scene (view3d/scene.cpp, view3d/scene_model.cpp)
    bool DrawScene(int pass);  // reads the scene's state, changes nothing
    void StepScene();          // the one step per frame that moves it
    void PrepareLabels();      // builds the label lists of entries whose labels show

    // --- camera (view3d/camera.cpp)
    void KeyboardCamera();
    void ToggleAutoMove();
    void ToggleAutoLook();
    void FormMouseMove(ShiftState shift, int x, int y);
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void FormMouseUp(MouseButton button, ShiftState shift, int x, int y);
    void FormMouseWheelDown(ShiftState shift);
    void FormMouseWheelUp(ShiftState shift);

    // --- picking (view3d/picking.cpp)
    void FormClick();

    // --- keyboard and mouse navigation (view3d/navigation_keys.cpp)
    void FormKeyDown(uint16_t &key, ShiftState shift);
    void FormDblClick();
    void UpdateArrowButtons();
    void MoveLeft();
    void MoveDown();
    void MoveUp();
    void MoveRight();

    // --- navigation, views and sorting shown (app/navigation_view.cpp)
    void ActOnCurrentObject();
    void GoBack() { Nav().GoBack(); }
    void ShowDriveLevel() { Nav().ShowDriveLevel(); }
    void SwitchToFirstView() { Nav().SwitchToFirstView(); }
    void SwitchToSecondView() { Nav().SwitchToSecondView(); }
    void ReReadView() { Nav().ReReadView(); }
    void ReloadView();
    void ShowNavigatorState();
    void SortFilesByName() { Nav().SortListing(SortByName); }
    void SortFilesByExtension() { Nav().SortListing(SortByExtension); }
    void SortFilesByTime() { Nav().SortListing(SortByTime); }
    void SortFilesBySize() { Nav().SortListing(SortBySize); }
    // A view's location (a directory, or DriveChoice) on its toolbar button's
    // hint (0 first view, 1 second) and, after a blank, in the path panel.
    QAction *ViewButton(int view) const
    {
        return view == 0 ? actions_.firstViewButton : actions_.secondViewButton;
    }
    void ShowLocation(int view, const QString &location);
    void ColourPathPanel(int view);  // dark red for the first view, green for the second

    // --- NavigatorHost (view3d/layout_panel.cpp, app/navigation_view.cpp)
    void LayoutEntries(bool fromAnchor) override;
    void LayoutDrives(bool resetDrawn) override;
    Vec3 ViewAnchor(int view) const override { return viewAnchor[size_t(view)]; }
    TrailGeometry TrailLayout() const override { return {matrixLayout, levelGap}; }
    int DirTexture() const override { return dirTexture; }
    int FileTexture() const override { return fileTexture; }
    void BeginWait() override;
    void EndWait() override;

    // ================= state =================
    // the 3D view: camera, pointer, spin
    Scene scene;
    // the frame loop's flags
    struct FrameLoopState {
        bool firstPaintDone = false;     // the first paint has set up OpenGL
        bool frameDue = false;           // a display refresh has come since the last frame
        bool drawingInProgress = false;  // a scene pass is running
        bool reloadDone = true;          // the view was read again since the application became active
    } frameLoop;
    // projection
    float nearPlane = 0.5f;
    float farPlane = 500.0f;
    float viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    bool redrawRequested = false;
    // layout
    bool matrixLayout = true;
    int matrixLastColumn = 10;
    float matrixSpacing = 5.8f;
    float levelGap = 20.0f;
    float orbitBaseRadius = 15.0f;
    std::array<Vec3, 2> viewAnchor{};
    // labels
    bool showNames = true, showAttributes = true, showSizes = true, showDates = true;
    // frame counter
    int32_t framesDrawn = 0, framesAtLastTick = 0;
    // textures
    std::array<unsigned, TextureSlotCount> textureNames{};
    int textureCount = 0;
    int backgroundTexture = 0, removableTexture = 0, fixedTexture = 0, cdTexture = 0;
    int dirTexture = 0, fileTexture = 0, exeTexture = 0;
    // display lists and font
    unsigned boxList = 0, skyList = 0, floppyList = 0, cdList = 0;
    unsigned glyphListBase = 0;  // list of glyph code GlyphFirst; the others follow
    std::array<float, GlyphLast + 1> glyphAdvance{};
    std::array<std::vector<GlyphSegment>, GlyphLast + 1> glyphStrokes;  // the strokes of each glyph list
    // each entry's labels as display lists, built as they first show
    LabelLists labelLists;

    // ================= controls =================
    QOpenGLContext *glContext = nullptr;  // the rendering context
    GlSurface *glSurface = nullptr;       // the window the scene is drawn into
    QWidget *sceneArea = nullptr;
    QTimer *TimerEverySecond = nullptr;
    QTimer *clockTimer = nullptr;       // the clock panel, at every whole second
    FramePacer *framePacer = nullptr;   // a turn of the frame loop per display refresh
    TAboutBox *splash = nullptr;

    // What the window shows, for reading: the path panel, the status bar's
    // four panels (size, clock, fps, selection summary), the log.
    const QLabel &PathPanel() const { return *pathPanel_; }
    const QLabel &StatusPanel(int panel) const { return *statusPanels_[size_t(panel)]; }
    const QListView &LogView() const { return *logView_; }
    const EventLogModel &LogLines() const { return *logLines_; }
    // The scene's top in client coordinates: below the top toolbar and the path panel.
    int SceneTop() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ConnectNavigator();
    MainActions actions_;
    std::unique_ptr<Navigator> navigator_;
    std::unique_ptr<HourglassCursor> wait_;
    void BuildForm();
    void BuildMainMenu();
    void BuildToolBars();
    void BuildStatusBar();
    void BuildTimers();
    void BuildFrameLoop();
    void ArrangeControls();
    QToolBar *topToolBar_ = nullptr;
    QLabel *pathPanel_ = nullptr;
    QWidget *bottomStack = nullptr;  // the bottom toolbar, the log and the status bar, over the scene's lower part
    QToolBar *bottomToolBar_ = nullptr;
    QListView *logView_ = nullptr;
    EventLogModel *logLines_ = nullptr;
    std::array<QLabel *, 4> statusPanels_{};
};

extern TForma *Forma;

// The drive level's name: "Výber disku".
extern const QString DriveChoice;
