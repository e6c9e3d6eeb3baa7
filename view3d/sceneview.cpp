// The scene view's parts and how it follows the navigator: the places of
// the entries, the drives and the trail are kept beside the navigator's
// records, and whatever the navigator changes wakes the frame loop.
#include "view3d/sceneview.h"

#include "view3d/framepacer.h"
#include "view3d/glsurface.h"
#include "view3d/layout.h"
#include "view3d/subsurfacerecovery.h"
#include "view3d/texts.h"

#include <QOpenGLContext>
#include <QTimer>
#include <QWidget>
#include <algorithm>

SceneView::SceneView(Navigator &navigator, QWidget &client)
    : QObject(&client), navigator_(navigator), resources_([this](const QString &line) { emit logLine(line); }, [this] { return MakeGlCurrent(); })
{
    surface_ = new GlSurface(*this, client.window()->cursor());
    area_ = QWidget::createWindowContainer(surface_, &client);
    new SubsurfaceRecovery(*surface_);
    area_->setFocusPolicy(Qt::StrongFocus);
    area_->setAcceptDrops(true);
    area_->installEventFilter(this);
    ExposeScene(*area_, *this);
    area_->setAccessibleName(SceneText::tr("3D scéna"));
    timerEverySecond_ = new QTimer(this);
    timerEverySecond_->setInterval(1000);
    connect(timerEverySecond_, &QTimer::timeout, this, &SceneView::TimerEverySecondTimer);
    timerEverySecond_->start();
    BuildFrameLoop();
    ConnectNavigator();
}

// The scene window goes with the view: it hands its events to it.
SceneView::~SceneView()
{
    ReleaseContext();
    delete area_;
}

QPoint SceneView::ClientOrigin() const { return area_->pos(); }

void SceneView::ConnectNavigator()
{
    Navigator &nav = navigator_;
    connect(&nav, &Navigator::entriesReset, this, &SceneView::FollowEntries);
    connect(&nav, &Navigator::entriesReordered, this, &SceneView::Reorder);
    connect(&nav, &Navigator::layoutWanted, this, &SceneView::LayoutEntries);
    connect(&nav, &Navigator::drivesFound, this, [this] { LayoutDrives(true); });
    connect(&nav, &Navigator::drivesChanged, this, [this] { LayoutDrives(false); });
    connect(&nav, &Navigator::trailRecordEntered, this, &SceneView::EnterTrailRecord);
    connect(&nav, &Navigator::trailRebuilt, this, &SceneView::PlaceTrailRecords);
    connect(&nav, &Navigator::activeViewChanged, this, &SceneView::PlaceCameraForView);
    // Whatever the navigator changes in what the scene draws shows in it.
    const StateAspects drawn = StateAspect::Entries | StateAspect::Current | StateAspect::Depth |
                               StateAspect::CurrentDrive | StateAspect::ActiveView | StateAspect::Marks |
                               StateAspect::Drives | StateAspect::Entry;
    connect(&nav, &Navigator::stateChanged, this, [this, drawn](StateAspects aspects) {
        if (aspects & drawn)
            RequestFrame();
    });
    // A screen reader follows the current object and its mark.
    for (auto change : {&Navigator::entriesReset, &Navigator::currentChanged, &Navigator::depthChanged,
                        &Navigator::currentDriveChanged, &Navigator::entryChanged})
        connect(&nav, change, this, [this] { AnnounceCurrentObject(area_); });
    for (auto change : {&Navigator::marksChanged, &Navigator::drivesFound, &Navigator::drivesChanged,
                        &Navigator::driveLevelShown})
        connect(&nav, change, this, [this] { AnnounceCurrentObject(area_); });
}

std::optional<SpokenObject> SceneView::CurrentSpokenObject() const
{
    if (navigator_.Depth() <= 0) {
        const DriveTable &drives = navigator_.Drives();
        if (drives.currentDrive < 0 || drives.currentDrive >= drives.driveCount)
            return std::nullopt;
        const auto drive = size_t(drives.currentDrive);
        return SpokenTexts::Drive(drives.root[drive], drives.kind[drive], drives.volume[drive]);
    }
    if (!navigator_.HasCurrent())
        return std::nullopt;
    return SpokenTexts::Entry(navigator_.Current());
}

// A read refills the records from the first one; each entry read gets the
// texture of its kind. Places beyond the read stay for the records there.
void SceneView::FollowEntries(int count)
{
    if (int(places_.entries.size()) < count)
        places_.entries.resize(size_t(count));
    const ListingModel &listing = navigator_.Listing();
    for (int i = 0; i < count; ++i)
        places_.entries[size_t(i)].texture =
            listing.items[size_t(i)]->IsDirectory() ? resources_.dirTexture : resources_.fileTexture;
}

// A sort or a refresh moves each entry with its place; an entry that is
// new flies in from the view's anchor.
void SceneView::Reorder(const std::vector<int> &previousIndex)
{
    const std::vector<EntryPlace> before = places_.entries;
    const Vec3 anchor = viewAnchor_[size_t(navigator_.ActiveView())];
    for (size_t i = 0; i < previousIndex.size(); ++i) {
        int previous = previousIndex[i];
        if (previous >= 0 && size_t(previous) < before.size())
            places_.entries[i] = before[size_t(previous)];
        else
            places_.entries[i].drawPos = anchor;
    }
    FollowEntries(int(previousIndex.size()));
}

// The directory entered stands on the trail at the view's anchor, drawn
// where its entry was drawn.
void SceneView::EnterTrailRecord(int level)
{
    Place &record = places_.trail[size_t(level)];
    record.drawPos = places_.entries[size_t(navigator_.CurrentIndex())].drawPos;
    record.layoutPos = viewAnchor_[size_t(navigator_.ActiveView())];
}

void SceneView::PlaceTrailRecords(int records)
{
    LayoutTrailPositions(layout_, std::span(places_.trail.data(), size_t(records)));
}

// With auto-move the camera starts from a fixed point of overview, else
// just beside and in front of the object the view was at.
void SceneView::PlaceCameraForView(ViewNumber view)
{
    if (switches_.autoMove)
        scene_.camera.cameraPos = {25, 25, 50};
    else
        scene_.camera.cameraPos = viewAnchor_[size_t(view)] + Vec3{2, 2, layout_.levelGap};
}
