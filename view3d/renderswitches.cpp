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

void TForma::Povolen1Click()
{
    ToggleCapability(*this, Povolen1, ToolButton17, GL_TEXTURE_2D);
}

void TForma::Zapnut1Click()
{
    ToggleCapability(*this, Zapnut1, ToolButton18, GL_LIGHTING);
}

void TForma::Zapnut2Click()
{
    ToggleCapability(*this, Zapnut2, nullptr, GL_BLEND);
}

// Checked, the back faces are no longer culled and show as outlines.
void TForma::Zadnsteny1Click()
{
    const bool showBackFaces = !Zadnsteny1->isChecked();
    if (MakeGlCurrent()) {
        glCullFace(GL_BACK);
        SetCapability(GL_CULL_FACE, !showBackFaces);
    }
    Zadnsteny1->setChecked(showBackFaces);
    ToolButton13->setChecked(showBackFaces);
}

void TForma::Obyajn1Click()
{
    Obyajn1->setChecked(true);
    SetTextureFilters(*this, GL_NEAREST);
}

void TForma::Linerne1Click()
{
    Linerne1->setChecked(true);
    SetTextureFilters(*this, GL_LINEAR);
}

void TForma::Flat1Click()
{
    Flat1->setChecked(true);
    SetShadeModel(*this, GL_FLAT);
}

void TForma::Smooth1Click()
{
    Smooth1->setChecked(true);
    SetShadeModel(*this, GL_SMOOTH);
}

void TForma::Hranov1Click()
{
    Hranov1->setChecked(true);
    SetFrontFaces(*this, GL_LINE);
    ToolButton14->setChecked(true);
}

void TForma::Plochov1Click()
{
    Plochov1->setChecked(true);
    SetFrontFaces(*this, GL_FILL);
    ToolButton15->setChecked(true);
}

void TForma::Menoobjektu1Click()
{
    ToggleLabel(Menoobjektu1, ToolButton20, showNames);
}

void TForma::Vekosobjektu1Click()
{
    ToggleLabel(Vekosobjektu1, ToolButton22, showSizes);
}

void TForma::Dtumvytvorenia1Click()
{
    ToggleLabel(Dtumvytvorenia1, ToolButton23, showDates);
}

void TForma::Atribtyobjektu1Click()
{
    ToggleLabel(Atribtyobjektu1, ToolButton24, showAttributes);
}
