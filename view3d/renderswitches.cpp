// The switches of the scene's drawing and what each sets in OpenGL.
#include "view3d/sceneview.h"

#include "view3d/texturebind.h"

#include <GL/gl.h>

namespace {

// By RenderSwitch.
constexpr bool RenderSwitches::*SwitchFields[] = {
    &RenderSwitches::texturing,  &RenderSwitches::lighting,      &RenderSwitches::blending,
    &RenderSwitches::backFaces,  &RenderSwitches::edges,         &RenderSwitches::linearFilter,
    &RenderSwitches::smoothShading, &RenderSwitches::sky,        &RenderSwitches::autoMove,
    &RenderSwitches::autoLook,   &RenderSwitches::showNames,     &RenderSwitches::showSizes,
    &RenderSwitches::showDates,  &RenderSwitches::showAttributes, &RenderSwitches::previews,
};

} // namespace

bool &SwitchField(RenderSwitches &s, RenderSwitch which) { return s.*SwitchFields[size_t(which)]; }

bool SwitchOn(const RenderSwitches &s, RenderSwitch which) { return s.*SwitchFields[size_t(which)]; }

namespace {

void SetCapability(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

void SetTextureFilters(const SceneResources &resources, GLint filter)
{
    for (int slot = 0; slot < resources.textureCount; ++slot)
        BindFiltered(resources.textureNames[size_t(slot)], filter);
}

// Back faces are always outlines; the front faces are outlines or filled.
void SetFrontFaces(GLenum mode)
{
    glPolygonMode(GL_BACK, GL_LINE);
    glPolygonMode(GL_FRONT, mode);
}

// What OpenGL draws with for the switch; the others are read by the scene
// at every step and pass.
void ApplySwitch(const SceneResources &resources, RenderSwitch which, bool on)
{
    switch (which) {
    case RenderSwitch::Texturing: SetCapability(GL_TEXTURE_2D, on); break;
    case RenderSwitch::Lighting: SetCapability(GL_LIGHTING, on); break;
    case RenderSwitch::Blending: SetCapability(GL_BLEND, on); break;
    case RenderSwitch::BackFaces:
        // Shown, the back faces are no longer culled and show as outlines.
        glCullFace(GL_BACK);
        SetCapability(GL_CULL_FACE, !on);
        break;
    case RenderSwitch::Edges: SetFrontFaces(on ? GL_LINE : GL_FILL); break;
    case RenderSwitch::LinearFilter: SetTextureFilters(resources, on ? GL_LINEAR : GL_NEAREST); break;
    case RenderSwitch::SmoothShading: glShadeModel(on ? GL_SMOOTH : GL_FLAT); break;
    default: break;
    }
}

} // namespace

void SceneView::SetSwitch(RenderSwitch which, bool on)
{
    SwitchField(switches_, which) = on;
    const bool current = MakeGlCurrent();
    if (current)
        ApplySwitch(resources_, which, on);
    // Off, the files' pictures give their memory back.
    if (which == RenderSwitch::Previews && !on) {
        ForgetPictures();
        if (current)
            resources_.picturePages.Release();
    }
    emit switchChanged(which);
}
