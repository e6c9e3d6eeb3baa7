// The switches of the OpenGL and Objekty menus and their toolbar twins.
// Each handler starts from the menu item's state and leaves the item and
// its button in step.
#include "app/forma.h"
#include "view3d/texturebind.h"

#include <QAction>
#include <GL/gl.h>

namespace {

void SetCapability(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

// Inverts the item's check mark and switches the capability with it.
void ToggleCapability(TForma &form, QAction *item, QAction *button, GLenum capability)
{
    const bool on = !item->isChecked();
    if (form.MakeGlCurrent())
        SetCapability(capability, on);
    item->setChecked(on);
    if (button)
        button->setChecked(on);
}

void SetTextureFilters(TForma &form, GLint filter)
{
    if (!form.MakeGlCurrent())
        return;
    for (int slot = 0; slot < form.textureCount; ++slot)
        BindFiltered(form.textureNames[size_t(slot)], filter);
}

void SetShadeModel(TForma &form, GLenum model)
{
    if (form.MakeGlCurrent())
        glShadeModel(model);
}

void SetFrontFaces(TForma &form, GLenum mode)
{
    if (!form.MakeGlCurrent())
        return;
    glPolygonMode(GL_BACK, GL_LINE);
    glPolygonMode(GL_FRONT, mode);
}

void ToggleLabel(QAction *item, QAction *button, bool &shown)
{
    item->setChecked(!item->isChecked());
    shown = !shown;
    button->setChecked(shown);
}

} // namespace

void TForma::ToggleTexturing()
{
    ToggleCapability(*this, actions_.texturingAction, actions_.texturingButton, GL_TEXTURE_2D);
}

void TForma::ToggleLighting()
{
    ToggleCapability(*this, actions_.lightingAction, actions_.lightingButton, GL_LIGHTING);
}

void TForma::ToggleBlending()
{
    ToggleCapability(*this, actions_.blendingAction, nullptr, GL_BLEND);
}

// Checked, the back faces are no longer culled and show as outlines.
void TForma::ToggleBackFaces()
{
    const bool showBackFaces = !actions_.backFacesAction->isChecked();
    if (MakeGlCurrent()) {
        glCullFace(GL_BACK);
        SetCapability(GL_CULL_FACE, !showBackFaces);
    }
    actions_.backFacesAction->setChecked(showBackFaces);
    actions_.backFacesButton->setChecked(showBackFaces);
}

void TForma::UseNearestFilter()
{
    actions_.nearestFilterAction->setChecked(true);
    SetTextureFilters(*this, GL_NEAREST);
}

void TForma::UseLinearFilter()
{
    actions_.linearFilterAction->setChecked(true);
    SetTextureFilters(*this, GL_LINEAR);
}

void TForma::UseFlatShading()
{
    actions_.flatShadingAction->setChecked(true);
    SetShadeModel(*this, GL_FLAT);
}

void TForma::UseSmoothShading()
{
    actions_.smoothShadingAction->setChecked(true);
    SetShadeModel(*this, GL_SMOOTH);
}

void TForma::ShowEdges()
{
    actions_.edgesAction->setChecked(true);
    SetFrontFaces(*this, GL_LINE);
    actions_.edgesButton->setChecked(true);
}

void TForma::ShowFaces()
{
    actions_.facesAction->setChecked(true);
    SetFrontFaces(*this, GL_FILL);
    actions_.facesButton->setChecked(true);
}

void TForma::ToggleNames()
{
    ToggleLabel(actions_.namesAction, actions_.namesButton, showNames);
}

void TForma::ToggleSizes()
{
    ToggleLabel(actions_.sizesAction, actions_.sizesButton, showSizes);
}

void TForma::ToggleDates()
{
    ToggleLabel(actions_.datesAction, actions_.datesButton, showDates);
}

void TForma::ToggleAttributeLabels()
{
    ToggleLabel(actions_.attributeLabelsAction, actions_.attributeLabelsButton, showAttributes);
}
