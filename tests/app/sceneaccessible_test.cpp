// The scene as assistive technology sees it, through Qt's accessibility
// interfaces: a list whose focused child is the current object, and the
// events a screen reader follows when it changes.
#include "model/navigator.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"
#include "view3d/sceneaccessible.h"
#include "view3d/sceneview.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>
#include <vector>

namespace {

class FakeSource : public AccessibleSceneSource {
public:
    std::optional<SpokenObject> current;
    std::optional<SpokenObject> CurrentSpokenObject() const override { return current; }
};

std::vector<std::pair<QAccessible::Event, QString>> *recorded = nullptr;

void Record(QAccessibleEvent *event)
{
    if (recorded)
        recorded->push_back({event->type(), event->accessibleInterface()->text(QAccessible::Name)});
}

class SceneAccessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        ExposeScene(scene_, source_);
        scene_.setAccessibleName(QStringLiteral("3D scéna"));
        scene_.setFocusPolicy(Qt::StrongFocus);
        scene_.resize(200, 100);
    }

    QAccessibleInterface *Scene() { return QAccessible::queryAccessibleInterface(&scene_); }

    FakeSource source_;
    QWidget scene_;
};

TEST_F(SceneAccessibility, TheCurrentObjectIsTheListsOneChild)
{
    QAccessibleInterface *scene = Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->role(), QAccessible::List);
    EXPECT_EQ(scene->text(QAccessible::Name), QStringLiteral("3D scéna"));
    EXPECT_EQ(scene->childCount(), 0) << "an empty directory has no current object";
    EXPECT_EQ(scene->child(0), nullptr);

    source_.current = SpokenObject{QStringLiteral("[Ελληνικά]"), QStringLiteral("adresár, označený"), true};
    ASSERT_EQ(scene->childCount(), 1);
    QAccessibleInterface *object = scene->child(0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->role(), QAccessible::ListItem);
    EXPECT_EQ(object->parent(), scene);
    EXPECT_EQ(scene->indexOfChild(object), 0);
    EXPECT_EQ(object->text(QAccessible::Name), QStringLiteral("[Ελληνικά]"));
    EXPECT_EQ(object->text(QAccessible::Description), QStringLiteral("adresár, označený"));
    EXPECT_TRUE(object->state().selected);
    EXPECT_FALSE(object->state().focused) << "the scene does not have the keyboard";
    EXPECT_EQ(scene->focusChild(), nullptr);

    source_.current->marked = false;
    EXPECT_FALSE(object->state().selected);
}

TEST_F(SceneAccessibility, ItsFocusedChildFollowsTheKeyboard)
{
    source_.current = SpokenObject{QStringLiteral("a.txt"), QStringLiteral("súbor"), false};
    scene_.show();
    scene_.activateWindow();
    scene_.setFocus();
    QApplication::processEvents();
    if (!scene_.hasFocus())
        GTEST_SKIP() << "the window manager gave the window no keyboard";
    QAccessibleInterface *object = Scene()->focusChild();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->state().focused);
    EXPECT_EQ(object->text(QAccessible::Name), QStringLiteral("a.txt"));
}

// Events reach assistive technology only while it listens: this runs where
// an accessibility bus is (the test accessibility starts one).
TEST_F(SceneAccessibility, AChangeIsAnnouncedWithTheNewObjectsName)
{
    if (!QAccessible::isActive())
        GTEST_SKIP() << "no accessibility bus";
    std::vector<std::pair<QAccessible::Event, QString>> events;
    recorded = &events;
    QAccessible::installUpdateHandler(Record);
    source_.current = SpokenObject{QStringLiteral("b.txt"), QStringLiteral("súbor"), false};
    AnnounceCurrentObject(&scene_);
    QAccessible::installUpdateHandler(nullptr);
    recorded = nullptr;

    ASSERT_FALSE(events.empty());
    bool nameChanged = false, descriptionChanged = false;
    for (const auto &[type, name] : events) {
        EXPECT_EQ(name, QStringLiteral("b.txt"));
        nameChanged |= type == QAccessible::NameChanged;
        descriptionChanged |= type == QAccessible::DescriptionChanged;
    }
    EXPECT_TRUE(nameChanged);
    EXPECT_TRUE(descriptionChanged);
}

// The real scene: arrow keys and marks change what the tree exposes.
class SceneInTheAccessibilityTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartApplication();
        dir_.AddFile("alpha.txt", 1234);
        dir_.AddFile("beta.txt", 5);
        OpenInCurrentView(dir_.Path());
        ASSERT_EQ(CurrentName(), "..");
    }

    static QAccessibleInterface *Object()
    {
        QAccessibleInterface *scene = QAccessible::queryAccessibleInterface(&View().Area());
        return scene && scene->childCount() == 1 ? scene->child(0) : nullptr;
    }

    ScratchDir dir_;
};

TEST_F(SceneInTheAccessibilityTree, ArrowKeysChangeTheExposedObject)
{
    QAccessibleInterface *scene = QAccessible::queryAccessibleInterface(&View().Area());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->text(QAccessible::Name), QStringLiteral("3D scéna"));
    ASSERT_NE(Object(), nullptr);
    EXPECT_EQ(Object()->text(QAccessible::Name), QStringLiteral(".."));
    EXPECT_TRUE(Object()->text(QAccessible::Description).startsWith(QStringLiteral("nadradený adresár")));

    TypeKey(Qt::Key_Right);
    ASSERT_EQ(CurrentName(), "alpha.txt");
    EXPECT_EQ(Object()->text(QAccessible::Name), QStringLiteral("alpha.txt"));
    if (View().Area().isActiveWindow()) {
        EXPECT_TRUE(Object()->state().focused);
        EXPECT_EQ(scene->focusChild(), Object());
    }
    EXPECT_TRUE(Object()->text(QAccessible::Description).startsWith(QStringLiteral("súbor, 1  234 B, ")))
        << Object()->text(QAccessible::Description).toStdString();
    EXPECT_TRUE(Object()->text(QAccessible::Description).endsWith(QStringLiteral(", neoznačený")));

    TypeKey(Qt::Key_Insert);  // marks it and moves on
    ASSERT_EQ(CurrentName(), "beta.txt");
    EXPECT_EQ(Object()->text(QAccessible::Name), QStringLiteral("beta.txt"));
    TypeKey(Qt::Key_Left);
    EXPECT_EQ(Object()->text(QAccessible::Name), QStringLiteral("alpha.txt"));
    EXPECT_TRUE(Object()->state().selected);
    EXPECT_TRUE(Object()->text(QAccessible::Description).endsWith(QStringLiteral(", označený")));
}

TEST_F(SceneInTheAccessibilityTree, AtTheDriveLevelTheCurrentDriveIsExposed)
{
    TypeKey(Qt::Key_Backspace);
    TypeKey(Qt::Key_Backspace);
    TypeKey(Qt::Key_Backspace);
    ASSERT_EQ(Nav().Depth(), 0);
    ASSERT_NE(Object(), nullptr);
    EXPECT_EQ(Object()->text(QAccessible::Name), QString::fromStdString(Nav().Drives().root[0]));
    EXPECT_FALSE(Object()->text(QAccessible::Description).isEmpty());
}

}  // namespace
