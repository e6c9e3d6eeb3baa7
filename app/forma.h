#pragma once

#include "model/navigator.h"
#include "model/sorting.h"
#include "model/vec3.h"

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
class GlSurface;
class HourglassCursor;
class TAboutBox;

// Modifier keys of a key or mouse event.
enum ShiftFlag : unsigned { ShiftNone = 0, ShiftShift = 1, ShiftAlt = 2, ShiftCtrl = 4 };
using ShiftState = unsigned;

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

    // --- start-up and exit (app/forma.cpp, app/startup.cpp)
    void FormCreate();
    void FormDestroy();
    void Koniec1Click();

    // --- event log (app/eventlog.cpp)
    void Loguj(const QString &text);

    // --- commands, menus and toolbars (app/commands.cpp, app/menus.cpp)
    void UpdateCommandAvailability();
    void Strun1Click();
    void Pln1Click();
    void LogovacieoknoClick();
    void Sborovpanel1Click();
    void Pozadie1Click();
    void N640x480vokne1Click() { SetClientSize(640, 480); }
    void N1024x768WindowedClick() { SetClientSize(1024, 768); }
    void N1600x1200WindowedClick() { SetClientSize(1600, 1200); }
    void N1920x1050WindowedClick() { SetClientSize(1920, 1050); }
    void Oprograme2Click();
    void Oprograme1Click();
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
    void TimerEveryMiliSecondTimer();
    void TimerEverySecondTimer();
    void RecomputeViewport();
    bool MakeGlCurrent();
    // render switches (view3d/renderswitches.cpp)
    void Povolen1Click();
    void Obyajn1Click();
    void Linerne1Click();
    void Zapnut1Click();
    void Zapnut2Click();
    void Flat1Click();
    void Smooth1Click();
    void Hranov1Click();
    void Plochov1Click();
    void Zadnsteny1Click();
    void Menoobjektu1Click();
    void Vekosobjektu1Click();
    void Dtumvytvorenia1Click();
    void Atribtyobjektu1Click();

    // --- textures (view3d/textures.cpp)
    void LoadTextures();
    enum TextureKind { BitmapPicture, IconPicture };
    bool LoadTexture(TextureKind kind, const QString &path);

    // --- display lists and font (view3d/displaylists.cpp, view3d/font.cpp)
    void BuildDisplayLists();
    void LoadFont();
    void DrawText(int mode, const std::string &text);  // text in cp1250 bytes

    // --- scene (view3d/scene.cpp)
    bool DrawScene(int pass);

    // --- camera (view3d/camera.cpp)
    void CameraStep();
    void KeyboardCamera();
    void Automatickpohyb1Click();
    void Automatickpohad1Click();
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
    void ObjVlavoClick();
    void ObjDoleClick();
    void ObjHoreClick();
    void ObjVpravoClick();

    // --- navigation, views and sorting shown (app/navigation_view.cpp)
    void ObjUrobClick();
    void ObjBackClick() { Nav().GoBack(); }
    void ObjRootClick() { Nav().ShowDriveLevel(); }
    void Prvpohad1Click() { Nav().SwitchToFirstView(); }
    void Druhpohad1Click() { Nav().SwitchToSecondView(); }
    void Znovunataj1Click() { Nav().ReReadView(); }
    void ReloadView();
    void ShowNavigatorState();
    void Meno1Click() { Nav().SortListing(SortByName); }
    void Prpona1Click() { Nav().SortListing(SortByExtension); }
    void as1Click() { Nav().SortListing(SortByTime); }
    void Vekos1Click() { Nav().SortListing(SortBySize); }
    // A view's location (a directory, or DriveChoice) on its toolbar button's
    // hint (0 first view, 1 second) and, after a blank, in the path panel.
    QAction *ViewButton(int view) const { return view == 0 ? ToolButton26 : ToolButton27; }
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
    // camera
    Vec3 cameraPos{0.5f, 0.5f, 0.5f};
    float yaw = 0, pitch = 0;
    float forwardSpeed = 0, depthSpeed = 0, strafeSpeed = 0, turnSpeed = 0, tiltSpeed = 0, liftSpeed = 0;
    float flySpeed = 0.5f;
    float followDistance = 25.0f;
    bool objectsSettled = true;
    Vec3 eye, lookAt, sidePoint, up;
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
    // scene
    float spinAngle = 0;

    // ================= controls =================
    QOpenGLContext *glContext = nullptr;  // the rendering context
    GlSurface *glSurface = nullptr;       // the window the scene is drawn into
    QWidget *sceneArea = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolBar *ToolBar2 = nullptr;
    QLabel *Panel1 = nullptr;
    QListView *Log = nullptr;
    EventLogModel *logLines = nullptr;
    std::array<QLabel *, 4> StatusBar{};
    QTimer *TimerEverySecond = nullptr;
    QTimer *TimerEveryMiliSecond = nullptr;
    QTimer *idleTimer = nullptr;
    TAboutBox *splash = nullptr;

    // main menu
    QMenu *Sbor1 = nullptr, *Oznaenie1 = nullptr, *Zobrazenie1 = nullptr, *Pohad1 = nullptr, *Typ1 = nullptr,
          *Triedenie1 = nullptr, *Objekty1 = nullptr, *Nastavenie1 = nullptr, *Kamera1 = nullptr, *Rozl1 = nullptr,
          *OpenGL1 = nullptr, *Zobrazenie2 = nullptr, *Textrovanie1 = nullptr, *Osvetlenie1 = nullptr,
          *Blending1 = nullptr, *Tieovanie1 = nullptr, *N7Zvyok1 = nullptr;
    QAction *Kopruj2 = nullptr, *Premiestni1 = nullptr, *Vytvoradresr1 = nullptr, *Zmaz1 = nullptr,
            *Zmenaatribtov1 = nullptr, *Koniec1 = nullptr;
    QAction *Pr1 = nullptr, *Odobrazoskupiny1 = nullptr, *Invertujskupinu1 = nullptr;
    QAction *Prvpohad1 = nullptr, *Druhpohad1 = nullptr, *Strun1 = nullptr, *Pln1 = nullptr;
    QAction *Meno1 = nullptr, *Prpona1 = nullptr, *as1 = nullptr, *Vekos1 = nullptr;
    QAction *Menoobjektu1 = nullptr, *Vekosobjektu1 = nullptr, *Dtumvytvorenia1 = nullptr,
            *Atribtyobjektu1 = nullptr, *Pozadie1 = nullptr;
    QAction *Logovacieokno = nullptr, *Sborovpanel1 = nullptr, *Znovunataj1 = nullptr;
    QAction *Automatickpohyb1 = nullptr, *Automatickpohad1 = nullptr;
    QAction *N1024x768vokne1 = nullptr, *N1024x768Windowed = nullptr, *N1600x1200Windowed = nullptr,
            *N1920x1050Windowed = nullptr;
    QAction *Zadnsteny1 = nullptr, *Hranov1 = nullptr, *Plochov1 = nullptr;
    QAction *Povolen1 = nullptr, *Obyajn1 = nullptr, *Linerne1 = nullptr;
    QAction *Zapnut1 = nullptr, *Zapnut2 = nullptr, *Flat1 = nullptr, *Smooth1 = nullptr;
    QAction *Oprograme2 = nullptr, *Oprograme1 = nullptr;

    // top toolbar
    QAction *ToolButton7 = nullptr, *ToolButton8 = nullptr, *ToolButton9 = nullptr, *ToolButton11 = nullptr,
            *ToolButton14 = nullptr, *ToolButton15 = nullptr, *ToolButton13 = nullptr, *ToolButton17 = nullptr,
            *ToolButton18 = nullptr, *ToolButton20 = nullptr, *ToolButton22 = nullptr, *ToolButton23 = nullptr,
            *ToolButton24 = nullptr, *ToolButton26 = nullptr, *ToolButton27 = nullptr;
    // bottom toolbar
    QAction *ToolButton19 = nullptr, *ToolButton29 = nullptr, *ToolButton30 = nullptr, *ToolButton31 = nullptr,
            *ToolButton1 = nullptr, *ToolButton2 = nullptr, *ToolButton3 = nullptr, *ToolButton4 = nullptr,
            *ToolButton6 = nullptr, *ToolButton33 = nullptr, *ToolButton34 = nullptr, *ToolButton35 = nullptr,
            *ObjBack = nullptr, *ObjRoot = nullptr, *ObjVlavo = nullptr, *ObjDole = nullptr, *ObjHore = nullptr,
            *ObjVpravo = nullptr, *ObjUrob = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ConnectNavigator();
    std::unique_ptr<Navigator> navigator_;
    std::unique_ptr<HourglassCursor> wait_;
    void BuildForm();
    void BuildMainMenu();
    void BuildToolBars();
    void BuildStatusBar();
    void BuildTimers();
    void ArrangeControls();
    QWidget *bottomStack = nullptr;  // ToolBar2, Log and the status bar, over the scene's lower part
};

extern TForma *Forma;

// The drive level's name: "Výber disku".
extern const QString DriveChoice;

// Process-wide flags of the frame loop, the scene and the input handlers.
extern bool firstPaintDone;
extern bool frameDue;
extern bool drawingInProgress;
extern int32_t drawnDrives, drawnTrail, drawnEntries;
extern bool reloadDone;
extern bool ctrlCameraMode;
extern bool lookDragActive;
extern bool rightButtonDown;
extern int32_t mouseX, mouseY;
extern int32_t lastDragX, lastDragY;
extern int32_t pickedIndex;
