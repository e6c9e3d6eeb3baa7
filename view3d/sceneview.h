#pragma once

#include "model/navigator.h"
#include "model/vec3.h"
#include "view3d/keymap.h"
#include "view3d/layout.h"
#include "view3d/renderswitches.h"
#include "view3d/scene.h"
#include "view3d/scene_model.h"
#include "view3d/sceneplaces.h"
#include "view3d/sceneaccessible.h"
#include "view3d/sceneinput.h"
#include "view3d/sceneresources.h"
#include "view3d/selection_moves.h"
#include "view3d/spinclock.h"

#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <QString>
#include <array>
#include <cstdint>

class QMimeData;
class FramePacer;
class GlSurface;
class QOpenGLContext;
class QTimer;

// What a pass of DrawScene draws: the picture, or every object in the
// colour of its identifier for picking.
enum class PassKind { Render, Picking };

// The frame loop's flags and counters.
struct FrameLoopState {
    bool firstPaintDone = false;     // the first paint has set up OpenGL
    bool frameDue = false;           // a display refresh has come since the last frame
    bool redrawRequested = false;    // this turn draws
    bool drawingInProgress = false;  // a scene pass is running
    bool reloadDone = true;          // the view was read again since the application became active
    bool stillFrameWanted = false;   // a paint asks for a frame even while the loop sleeps
    int32_t framesDrawn = 0, framesAtLastTick = 0;
};

// The viewport in client pixels, counted from the bottom of the client area.
struct SceneViewport {
    float x = 0, y = 0, width = 0, height = 0;
};

// The 3D view of the navigator: the scene window with its rendering context
// and frame loop, the scene's state (camera, pointer, spin), the places of
// the objects, their layout and the views' anchors, the projection, the GL
// resources, picking, and the scene's keyboard and mouse navigation. It
// reads the navigator and changes it only through its operations; what
// happened in the scene it tells through its signals.
class SceneView : public QObject, public AccessibleSceneSource {
    Q_OBJECT

public:
    // The scene window is made inside client, the area the mouse positions
    // and picking count in (the main window's client area).
    SceneView(Navigator &navigator, QWidget &client);
    ~SceneView() override;

    const Navigator &Nav() const { return navigator_; }
    // The current object as a screen reader tells it: the current entry, or
    // at the drive level the current drive.
    std::optional<SpokenObject> CurrentSpokenObject() const override;

    // --- the scene window and its context (view3d/glcontext.cpp)
    QWidget &Area() const { return *area_; }  // holds the scene window; its owner places it
    GlSurface *Surface() const { return surface_; }
    QOpenGLContext *Context() const { return context_; }
    // The scene window's top left corner in client coordinates.
    QPoint ClientOrigin() const;
    void CreateContext();
    void ReleaseContext();
    // Makes the context current on the scene window, as every handler that
    // calls OpenGL does first; false when there is no working context.
    bool MakeGlCurrent();
    void InitGlState();  // the OpenGL state set once at the first paint (view3d/glstate.cpp)

    // --- the frame loop (view3d/frameloop.cpp)
    void Paint();  // the scene window was exposed or resized
    bool IdleTurn();   // whether it drew a frame
    bool DrawFrame();  // whether it drew one
    bool DrawStillFrame();  // the scene as it stands, nothing stepped; whether it drew one
    // A frame at the next display refresh. While the application is active
    // and the window on screen the loop asks for one after every frame (the
    // drives spin, the boxes sway); otherwise it sleeps until woken.
    void RequestFrame();
    // Whether anything but the spin and the sway still moves: an object on
    // its way to its place, the camera, a held key or mouse button.
    bool Settling();
    const FrameLoopState &Loop() const { return loop_; }
    int FramesDrawn() const { return loop_.framesDrawn; }
    const FramePacer &Pacer() const { return *framePacer_; }
    // While held the loop draws no frame (a file command works meanwhile)
    // but the still scene for a paint; released, it goes on at the next
    // display refresh.
    void HoldFrames(bool held);
    void TimerEverySecondTimer();  // the frames drawn since the last tick
    // The keyboard camera steps only while the window has the keyboard for
    // it (not while the log list takes the arrows).
    void SetCameraKeysEnabled(bool enabled) { cameraKeysEnabled_ = enabled; }

    // --- the projection (view3d/projection.cpp)
    void SetViewport(const SceneViewport &viewport);  // and sets the projection up
    // The client rows between the scene window's bottom and the client
    // area's, which the viewport reaches over: none where the window reaches
    // the bottom (its owner places it).
    void SetRowsBelowWindow(int rows);
    const SceneViewport &Viewport() const { return viewport_; }
    void SetupProjection();
    float FarPlane() const { return farPlane_; }

    // --- the scene (view3d/scene.cpp, view3d/scene_model.cpp)
    bool DrawScene(PassKind pass);  // reads the scene's state, changes nothing
    void StepScene();          // the one step per frame that moves it, the spin by the time since the last
    void PrepareLabels();      // builds the label lists of entries whose labels show
    const Scene &State() const { return scene_; }
    const ScenePlaces &Places() const { return places_; }
    const SceneResources &Resources() const { return resources_; }

    // --- layout and places (view3d/scene_layout.cpp)
    // The layout settings with the navigator's depth of this moment.
    LayoutSettings Layout() const;
    void SetMatrixLayout(bool matrix);  // the objects glide to the other layout
    void LayoutEntries(Arrival arrival);
    void LayoutDrives(bool resetDrawn);
    // Where a view's entries fly out of: its current object's place.
    Vec3 ViewAnchor(ViewNumber view) const { return viewAnchor_[size_t(view)]; }

    // --- the files' pictures on their boxes (view3d/scene_pictures.cpp)
    // Where the pictures come from while the previews switch is on; the
    // source outlives the view or is set back to null first.
    void SetFilePictureSource(FilePictureSource *source);
    // The answer to a file asked for: its picture under key (shared by the
    // files that show the same), or a null picture for none.
    void ShowFilePicture(const std::string &path, const std::string &key, const QImage &picture);
    // The nearest files asked for, their pictures uploaded a few at a time
    // and each entry's picture found for the pass; a part of the step.
    void PreparePictures();
    std::span<const EntryPicture> EntryPictures() const { return entryPictures_; }

    // --- render and label switches (view3d/renderswitches.cpp)
    const RenderSwitches &Switches() const { return switches_; }
    // Sets a switch and what OpenGL draws with it, also when it is set
    // already; switchChanged follows.
    void SetSwitch(RenderSwitch which, bool on);

    // --- the input: held keys, camera keys, mouse, picking, navigation (view3d/sceneinput.h)
    SceneInput &Input() { return input_; }
    const SceneInput &Input() const { return input_; }

signals:
    void logLine(const QString &line);
    // The cursor the main window and the scene window show from now on.
    void cursorWanted(const QCursor &cursor);
    // The viewport's size, as the projection was set up with it.
    void viewportSized(float width, float height);
    void frameRate(int framesPerSecond);
    void turnEnded();  // after every turn of the frame loop
    // Around the one-time set-up at the first paint.
    void firstPaintStarting();
    void firstPaintSetUp();
    void objectPicked(int pickedIndex);  // -1: nothing
    void objectActivated();
    // Files dropped on the scene, to go into the listed directory (move:
    // Shift held).
    void objectsDropped(const QMimeData &mime, bool move);
    void switchChanged(RenderSwitch which);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class SceneInput;  // works on the scene's state, the places and anchors it reads
    friend struct SceneViewInsides;  // the tests' and benchmarks' way to set up a scene
    friend SceneModel SceneModelOf(SceneView &view);  // the pass's and the step's objects and places

    void ConnectNavigator();
    void BuildFrameLoop();
    void DrawAndSwap();
    void ReloadView();
    void PlaceTrailRecords(int records);
    void EnterTrailRecord(int level);
    void FollowEntries(int count);
    void Reorder(const std::vector<int> &previousIndex);
    void PlaceCameraForView(ViewNumber view);
    void ForgetPictures();
    void FindEntryPictures(const SceneModel &model);

    Navigator &navigator_;
    QPointer<QWidget> area_;
    GlSurface *surface_ = nullptr;
    QOpenGLContext *context_ = nullptr;
    FramePacer *framePacer_ = nullptr;
    QTimer *timerEverySecond_ = nullptr;
    FrameLoopState loop_;
    SpinClock spinClock_;
    bool cameraKeysEnabled_ = true;
    bool framesHeld_ = false;
    QSize lastFrameSize_;  // the scene window's size when the last frame was drawn
    SceneViewport viewport_;
    int rowsBelowWindow_ = 0;
    float nearPlane_ = 0.5f;
    float farPlane_ = 500.0f;
    Scene scene_;
    ScenePlaces places_;
    SceneResources resources_;
    RenderSwitches switches_;
    LayoutSettings layout_;  // its depth is the navigator's, filled in by Layout()
    std::array<Vec3, 2> viewAnchor_{};
    SceneInput input_{*this};
    FilePictureSource *pictureSource_ = nullptr;
    std::string picturesDirectory_;  // whose files the pictures are of
    std::vector<EntryPicture> entryPictures_;
    std::vector<WantedFile> wantedFiles_;
};
