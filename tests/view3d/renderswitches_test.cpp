// The OpenGL and Objekty switches: the menu item, its toolbar twin and the
// OpenGL state stay in step whichever control is used.
#include "app/forma.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scene_driver.h"

#include <QAction>
#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

using Control = QAction *TForma::*;
using Handler = void (TForma::*)();

struct CapabilitySwitch {
    const char *name;
    Control item, button;  // button null: the item has no twin
    Handler handler;
    GLenum capability;
    bool onWhenChecked;  // the capability is on exactly when the item is checked (else when it is not)
    bool checkedAtStart;
};

const CapabilitySwitch CapabilitySwitches[] = {
    {"texturing", &TForma::Povolen1, &TForma::ToolButton17, &TForma::Povolen1Click, GL_TEXTURE_2D, true, true},
    {"lighting", &TForma::Zapnut1, &TForma::ToolButton18, &TForma::Zapnut1Click, GL_LIGHTING, true, true},
    {"blending", &TForma::Zapnut2, nullptr, &TForma::Zapnut2Click, GL_BLEND, true, false},
    {"back faces", &TForma::Zadnsteny1, &TForma::ToolButton13, &TForma::Zadnsteny1Click, GL_CULL_FACE, false, false},
};

struct LabelSwitch {
    const char *name;
    Control item, button;
    Handler handler;
    bool TForma::*shown;
};

const LabelSwitch LabelSwitches[] = {
    {"names", &TForma::Menoobjektu1, &TForma::ToolButton20, &TForma::Menoobjektu1Click, &TForma::showNames},
    {"sizes", &TForma::Vekosobjektu1, &TForma::ToolButton22, &TForma::Vekosobjektu1Click, &TForma::showSizes},
    {"dates", &TForma::Dtumvytvorenia1, &TForma::ToolButton23, &TForma::Dtumvytvorenia1Click, &TForma::showDates},
    {"attributes", &TForma::Atribtyobjektu1, &TForma::ToolButton24, &TForma::Atribtyobjektu1Click,
     &TForma::showAttributes},
};

class RenderSwitches : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartApplication();
        ASSERT_TRUE(Forma->MakeGlCurrent());
    }

    // The three ways to use a switch: its handler, a click on its menu item
    // and a click on its toolbar button.
    static std::vector<std::pair<const char *, std::function<void()>>> Uses(Control item, Control button,
                                                                           Handler handler)
    {
        std::vector<std::pair<const char *, std::function<void()>>> uses = {
            {"handler", [handler] { (Forma->*handler)(); }},
            {"menu", [item] { (Forma->*item)->trigger(); }},
        };
        if (button)
            uses.push_back({"button", [button] { (Forma->*button)->trigger(); }});
        return uses;
    }
};

TEST_F(RenderSwitches, CapabilitiesFollowTheirItemAndButton)
{
    TForma &f = *Forma;
    for (const CapabilitySwitch &s : CapabilitySwitches) {
        QAction *item = f.*s.item;
        QAction *button = s.button ? f.*s.button : nullptr;
        ASSERT_EQ(item->isChecked(), s.checkedAtStart) << s.name;
        for (const auto &[way, use] : Uses(s.item, s.button, s.handler)) {
            for (int click = 1; click <= 2; ++click) {
                use();
                const bool checked = (click == 1) != s.checkedAtStart;
                EXPECT_EQ(item->isChecked(), checked) << s.name << " by " << way;
                if (button)
                    EXPECT_EQ(button->isChecked(), checked) << s.name << " by " << way;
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
    TForma &f = *Forma;
    for (const LabelSwitch &s : LabelSwitches) {
        for (const auto &[way, use] : Uses(s.item, s.button, s.handler)) {
            for (const bool shown : {false, true}) {
                use();
                EXPECT_EQ(f.*s.shown, shown) << s.name << " by " << way;
                EXPECT_EQ((f.*s.item)->isChecked(), shown) << s.name << " by " << way;
                EXPECT_EQ((f.*s.button)->isChecked(), shown) << s.name << " by " << way;
            }
        }
    }
}

TEST_F(RenderSwitches, FacesAreOutlinedOrFilledAndTheButtonsExcludeEachOther)
{
    TForma &f = *Forma;
    auto polygonModes = [] {
        GLint modes[2] = {0, 0};  // front, back
        glGetIntegerv(GL_POLYGON_MODE, modes);
        return std::pair(modes[0], modes[1]);
    };
    ASSERT_TRUE(f.Plochov1->isChecked());
    EXPECT_EQ(polygonModes(), std::pair(GL_FILL, GL_LINE));
    struct Step {
        const char *way;
        std::function<void()> use;
        bool outlined;
    };
    const Step steps[] = {
        {"Hranov1Click", [&] { f.Hranov1Click(); }, true},
        {"Plochov1Click", [&] { f.Plochov1Click(); }, false},
        {"ToolButton14", [&] { f.ToolButton14->trigger(); }, true},
        {"Plochov1 menu", [&] { f.Plochov1->trigger(); }, false},
        {"Hranov1 menu", [&] { f.Hranov1->trigger(); }, true},
        {"ToolButton15", [&] { f.ToolButton15->trigger(); }, false},
    };
    for (const Step &step : steps) {
        step.use();
        EXPECT_EQ(f.Hranov1->isChecked(), step.outlined) << step.way;
        EXPECT_EQ(f.Plochov1->isChecked(), !step.outlined) << step.way;
        EXPECT_EQ(f.ToolButton14->isChecked(), step.outlined) << step.way;
        EXPECT_EQ(f.ToolButton15->isChecked(), !step.outlined) << step.way;
        EXPECT_EQ(polygonModes(), std::pair(step.outlined ? GL_LINE : GL_FILL, GL_LINE)) << step.way;
    }
}

TEST_F(RenderSwitches, ShadingAndTextureFiltersFollowTheirRadioItems)
{
    TForma &f = *Forma;
    auto shadeModel = [] {
        GLint model = 0;
        glGetIntegerv(GL_SHADE_MODEL, &model);
        return model;
    };
    ASSERT_TRUE(f.Smooth1->isChecked());
    f.Flat1->trigger();
    EXPECT_TRUE(f.Flat1->isChecked());
    EXPECT_FALSE(f.Smooth1->isChecked());
    EXPECT_EQ(shadeModel(), GL_FLAT);
    f.Smooth1Click();
    EXPECT_FALSE(f.Flat1->isChecked());
    EXPECT_EQ(shadeModel(), GL_SMOOTH);

    ASSERT_GT(f.textureCount, 0);
    auto everyTextureFiltered = [&f](GLint filter) {
        for (int slot = 0; slot < f.textureCount; ++slot) {
            GLint mag = 0, min = 0;
            glBindTexture(GL_TEXTURE_2D, f.textureNames[size_t(slot)]);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
            if (mag != filter || min != filter)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(f.Linerne1->isChecked());
    f.Obyajn1->trigger();
    EXPECT_TRUE(f.Obyajn1->isChecked());
    EXPECT_FALSE(f.Linerne1->isChecked());
    EXPECT_TRUE(everyTextureFiltered(GL_NEAREST));
    f.Linerne1Click();
    EXPECT_FALSE(f.Obyajn1->isChecked());
    EXPECT_TRUE(everyTextureFiltered(GL_LINEAR));
    // Back to how the program starts: the item checked, the textures nearest.
    f.Obyajn1Click();
    f.Linerne1->setChecked(true);
}

} // namespace
