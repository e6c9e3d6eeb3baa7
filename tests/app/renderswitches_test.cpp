// The OpenGL and Objekty switches: the menu item, its toolbar twin and the
// OpenGL state stay in step whichever control is used.
#include "app/forma.h"
#include "app/maincommands.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"

#include <QAction>
#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

using Control = QAction *MainActions::*;
using Handler = void (MainCommands::*)();

struct CapabilitySwitch {
    const char *name;
    Control item, button;  // button null: the item has no twin
    Handler handler;
    GLenum capability;
    bool onWhenChecked;  // the capability is on exactly when the item is checked (else when it is not)
    bool checkedAtStart;
};

const CapabilitySwitch CapabilitySwitches[] = {
    {"texturing", &MainActions::texturingAction, &MainActions::texturingButton, &MainCommands::ToggleTexturing, GL_TEXTURE_2D,
     true, true},
    {"lighting", &MainActions::lightingAction, &MainActions::lightingButton, &MainCommands::ToggleLighting, GL_LIGHTING, true,
     true},
    {"blending", &MainActions::blendingAction, nullptr, &MainCommands::ToggleBlending, GL_BLEND, true, false},
    {"back faces", &MainActions::backFacesAction, &MainActions::backFacesButton, &MainCommands::ToggleBackFaces, GL_CULL_FACE,
     false, false},
};

struct LabelSwitch {
    const char *name;
    Control item, button;
    Handler handler;
    bool ::RenderSwitches::*shown;
};

const LabelSwitch LabelSwitches[] = {
    {"names", &MainActions::namesAction, &MainActions::namesButton, &MainCommands::ToggleNames, &::RenderSwitches::showNames},
    {"sizes", &MainActions::sizesAction, &MainActions::sizesButton, &MainCommands::ToggleSizes, &::RenderSwitches::showSizes},
    {"dates", &MainActions::datesAction, &MainActions::datesButton, &MainCommands::ToggleDates, &::RenderSwitches::showDates},
    {"attributes", &MainActions::attributeLabelsAction, &MainActions::attributeLabelsButton,
     &MainCommands::ToggleAttributeLabels, &::RenderSwitches::showAttributes},
};

class RenderSwitches : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartApplication();
        ASSERT_TRUE(View().MakeGlCurrent());
    }

    // The three ways to use a switch: its handler, a click on its menu item
    // and a click on its toolbar button.
    static std::vector<std::pair<const char *, std::function<void()>>> Uses(Control item, Control button,
                                                                           Handler handler)
    {
        std::vector<std::pair<const char *, std::function<void()>>> uses = {
            {"handler", [handler] { (MainWindow().Commands().*handler)(); }},
            {"menu", [item] { (MainWindow().Actions().*item)->trigger(); }},
        };
        if (button)
            uses.push_back({"button", [button] { (MainWindow().Actions().*button)->trigger(); }});
        return uses;
    }
};

TEST_F(RenderSwitches, CapabilitiesFollowTheirItemAndButton)
{
    for (const CapabilitySwitch &s : CapabilitySwitches) {
        QAction *item = MainWindow().Actions().*s.item;
        QAction *button = s.button ? MainWindow().Actions().*s.button : nullptr;
        ASSERT_EQ(item->isChecked(), s.checkedAtStart) << s.name;
        for (const auto &[way, use] : Uses(s.item, s.button, s.handler)) {
            for (int click = 1; click <= 2; ++click) {
                use();
                const bool checked = (click == 1) != s.checkedAtStart;
                EXPECT_EQ(item->isChecked(), checked) << s.name << " by " << way;
                if (button) {
                    EXPECT_EQ(button->isChecked(), checked) << s.name << " by " << way;
                }
                EXPECT_EQ(bool(glIsEnabled(s.capability)), checked == s.onWhenChecked) << s.name << " by " << way;
            }
        }
    }
    GLint cullFace = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &cullFace);
    EXPECT_EQ(cullFace, GL_BACK);
}

TEST_F(RenderSwitches, LabelFlagsFollowTheirItemAndButton)
{
    for (const LabelSwitch &s : LabelSwitches) {
        for (const auto &[way, use] : Uses(s.item, s.button, s.handler)) {
            for (const bool shown : {false, true}) {
                use();
                EXPECT_EQ(View().Switches().*s.shown, shown) << s.name << " by " << way;
                EXPECT_EQ((MainWindow().Actions().*s.item)->isChecked(), shown) << s.name << " by " << way;
                EXPECT_EQ((MainWindow().Actions().*s.button)->isChecked(), shown) << s.name << " by " << way;
            }
        }
    }
}

TEST_F(RenderSwitches, PreviewsStartOffAndFollowItemButtonAndKey)
{
    QAction *item = MainWindow().Actions().previewsAction, *button = MainWindow().Actions().previewsButton;
    ASSERT_FALSE(View().Switches().previews);
    ASSERT_FALSE(item->isChecked());
    auto uses = Uses(&MainActions::previewsAction, &MainActions::previewsButton, &MainCommands::TogglePreviews);
    uses.push_back({"Alt+I", [] { TypeKey(Qt::Key_I, Qt::AltModifier); }});
    for (const auto &[way, use] : uses) {
        for (const bool on : {true, false}) {
            use();
            EXPECT_EQ(View().Switches().previews, on) << way;
            EXPECT_EQ(item->isChecked(), on) << way;
            EXPECT_EQ(button->isChecked(), on) << way;
        }
    }
}

TEST_F(RenderSwitches, FacesAreOutlinedOrFilledAndTheButtonsExcludeEachOther)
{
    auto polygonModes = [] {
        GLint modes[2] = {0, 0};  // front, back
        glGetIntegerv(GL_POLYGON_MODE, modes);
        return std::pair(modes[0], modes[1]);
    };
    ASSERT_TRUE(MainWindow().Actions().facesAction->isChecked());
    EXPECT_EQ(polygonModes(), std::pair(GL_FILL, GL_LINE));
    struct Step {
        const char *way;
        std::function<void()> use;
        bool outlined;
    };
    const Step steps[] = {
        {"ShowEdges", [&] { MainWindow().Commands().ShowEdges(); }, true},
        {"ShowFaces", [&] { MainWindow().Commands().ShowFaces(); }, false},
        {"edges button", [&] { MainWindow().Actions().edgesButton->trigger(); }, true},
        {"faces menu item", [&] { MainWindow().Actions().facesAction->trigger(); }, false},
        {"edges menu item", [&] { MainWindow().Actions().edgesAction->trigger(); }, true},
        {"faces button", [&] { MainWindow().Actions().facesButton->trigger(); }, false},
    };
    for (const Step &step : steps) {
        step.use();
        EXPECT_EQ(MainWindow().Actions().edgesAction->isChecked(), step.outlined) << step.way;
        EXPECT_EQ(MainWindow().Actions().facesAction->isChecked(), !step.outlined) << step.way;
        EXPECT_EQ(MainWindow().Actions().edgesButton->isChecked(), step.outlined) << step.way;
        EXPECT_EQ(MainWindow().Actions().facesButton->isChecked(), !step.outlined) << step.way;
        EXPECT_EQ(polygonModes(), std::pair(step.outlined ? GL_LINE : GL_FILL, GL_LINE)) << step.way;
    }
}

TEST_F(RenderSwitches, ShadingAndTextureFiltersFollowTheirRadioItems)
{
    auto shadeModel = [] {
        GLint model = 0;
        glGetIntegerv(GL_SHADE_MODEL, &model);
        return model;
    };
    ASSERT_TRUE(MainWindow().Actions().smoothShadingAction->isChecked());
    MainWindow().Actions().flatShadingAction->trigger();
    EXPECT_TRUE(MainWindow().Actions().flatShadingAction->isChecked());
    EXPECT_FALSE(MainWindow().Actions().smoothShadingAction->isChecked());
    EXPECT_EQ(shadeModel(), GL_FLAT);
    MainWindow().Commands().UseSmoothShading();
    EXPECT_FALSE(MainWindow().Actions().flatShadingAction->isChecked());
    EXPECT_EQ(shadeModel(), GL_SMOOTH);

    ASSERT_GT(View().Resources().textureCount, 0);
    auto everyTextureFiltered = [](GLint filter) {
        for (int slot = 0; slot < View().Resources().textureCount; ++slot) {
            GLint mag = 0, min = 0;
            glBindTexture(GL_TEXTURE_2D, View().Resources().textureNames[size_t(slot)]);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
            if (mag != filter || min != filter)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(MainWindow().Actions().linearFilterAction->isChecked());
    MainWindow().Actions().nearestFilterAction->trigger();
    EXPECT_TRUE(MainWindow().Actions().nearestFilterAction->isChecked());
    EXPECT_FALSE(MainWindow().Actions().linearFilterAction->isChecked());
    EXPECT_TRUE(everyTextureFiltered(GL_NEAREST));
    MainWindow().Commands().UseLinearFilter();
    EXPECT_FALSE(MainWindow().Actions().nearestFilterAction->isChecked());
    EXPECT_TRUE(everyTextureFiltered(GL_LINEAR));
    // Back to how the program starts: the item checked, the textures nearest.
    MainWindow().Commands().UseNearestFilter();
    MainWindow().Actions().linearFilterAction->setChecked(true);
}

} // namespace
