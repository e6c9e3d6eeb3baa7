// The files' pictures on the scene's boxes, drawn for real (Mesa's software
// renderer) and read back: thumbnails of pictures on their boxes' faces,
// shared with the desktop's cache, within the bound of texture memory, and
// with the switch off again the very picture drawn before.
#include "app/forma.h"
#include "app/maincommands.h"
#include "platform/thumbnailcache.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "tests/support/scene_insides.h"
#include "view3d/scene_model.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>

namespace {

using Rgb = std::array<int, 3>;

constexpr size_t MaxPictureBytes = size_t(64) << 20;

void SavePicture(const std::string &path, int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
}

Rgb PixelAt(Vec3 world)
{
    const auto [x, y, depth] = WindowPointOf(world);
    unsigned char rgba[4] = {};
    glReadBuffer(GL_BACK);
    glReadPixels(GLint(std::lround(x)), GLint(std::lround(y)), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

// The second of two passes, as a click draws them, so that what the pass
// before left switched off does not count.
std::vector<unsigned char> FrameOf(PassKind pass)
{
    View().DrawScene(pass);
    View().DrawScene(pass);
    return ReadFrame();
}

bool Near(Rgb actual, Rgb expected)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > 8)
            return false;
    return true;
}

// Runs the event loop and prepares the pictures as a step does, moving
// nothing, until every named entry shows its picture, for at most ten
// seconds.
bool PicturesArrive(const std::vector<int> &entries)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        View().MakeGlCurrent();
        View().PreparePictures();
        const std::span<const EntryPicture> pictures = View().EntryPictures();
        if (std::all_of(entries.begin(), entries.end(),
                        [&](int i) { return size_t(i) < pictures.size() && pictures[size_t(i)].entry; }))
            return true;
    }
    return false;
}

// The camera in front of the box, whose turn is nothing, so that its
// front face looks at the camera; only the camera steps, so that nothing
// else moves.
void LookAtTheFront(Vec3 box)
{
    Scene &scene = Insides(View()).State();
    scene.camera.cameraPos = box + Vec3{0, 0, 6};
    scene.camera.heading.yaw = scene.camera.heading.pitch = 0;
    scene.CameraStep(SceneModelOf(View()), SceneSettingsOf(View()));
    scene.spinAngle = -(10 * box.x + 10 * box.y);
}

TEST(ScenePictures, PicturesShowOnTheirBoxesFromTheSharedCacheAndTheSwitchOffDrawsAsBefore)
{
    StartApplication();
    ScratchDir dir;
    dir.AddDir("podadresar");
    SavePicture(dir.Path() + "cervena.png", 64, 48, qRgb(255, 0, 0));
    SavePicture(dir.Path() + "zelena.png", 48, 64, qRgb(0, 255, 0));
    OpenInCurrentView(dir.Path());
    SettleObjects();
    const int red = IndexOfName("cervena.png"), green = IndexOfName("zelena.png"), folder = IndexOfName("podadresar");
    ASSERT_GE(red, 0);
    ASSERT_GE(green, 0);
    ASSERT_GE(folder, 0);
    if (MainWindow().Actions().lightingAction->isChecked())
        MainWindow().Commands().ToggleLighting();
    const Vec3 redBox = View().Places().entries[size_t(red)].drawPos;
    const Vec3 greenBox = View().Places().entries[size_t(green)].drawPos;
    FreezeCamera(redBox + Vec3{0, 0, 6}, 0, 0);
    // Nothing moves from here on: every frame is drawn by the test.
    View().HoldFrames(true);
    ASSERT_TRUE(View().MakeGlCurrent());
    LookAtTheFront(redBox);
    const Vec3 redFront = redBox + Vec3{0, 0, 0.5f};
    const std::vector<unsigned char> before = FrameOf(PassKind::Render), picked = FrameOf(PassKind::Picking);
    FrameOf(PassKind::Render);
    ASSERT_FALSE(Near(PixelAt(redFront), {255, 0, 0})) << "the seed's box is not red";

    MainWindow().Commands().TogglePreviews();
    ASSERT_TRUE(View().Switches().previews);
    ASSERT_TRUE(PicturesArrive({red, green}));
    EXPECT_EQ(View().EntryPictures()[size_t(folder)].entry, nullptr) << "a directory keeps its folder";
    const size_t bytes = View().Resources().picturePages.Bytes();
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, MaxPictureBytes);

    // Each picture seen straight from the front, the red one last.
    for (auto [box, colour] : {std::pair{greenBox, Rgb{0, 255, 0}}, {redBox, Rgb{255, 0, 0}}}) {
        LookAtTheFront(box);
        FrameOf(PassKind::Render);
        EXPECT_TRUE(Near(PixelAt(box + Vec3{0, 0, 0.5f}), colour)) << colour[0] << " " << colour[1];
    }
    EXPECT_EQ(FrameOf(PassKind::Picking), picked) << "a picture picks as its box";

    // The thumbnail went into the desktop's cache, where other programs find it.
    const std::string uri = "file://" + dir.Path() + "cervena.png";
    EXPECT_TRUE(std::filesystem::is_regular_file(platform::DesktopThumbnailRoot() + "/normal/" +
                                                 platform::ThumbnailFileName(uri)));

    MainWindow().Commands().TogglePreviews();
    EXPECT_EQ(View().Resources().picturePages.Bytes(), 0u);
    EXPECT_EQ(FrameOf(PassKind::Render), before);
    View().HoldFrames(false);
    MainWindow().Commands().ToggleLighting();
}

}  // namespace
