#pragma once

// The switches of the scene's drawing as the OpenGL and Objekty menus, the
// camera menu and their toolbar twins show them: the one place they are
// kept. The scene reads them; the menu items and buttons follow them.
struct RenderSwitches {
    bool texturing = true, lighting = true, blending = false;
    bool backFaces = false;     // back faces drawn as outlines instead of culled
    bool edges = false;         // front faces as outlines (Hranové) instead of filled (Plošné)
    bool linearFilter = true;   // the filter chosen in the menu (Lineárne, else Obyčajné)
    bool smoothShading = true;  // Smooth, else Flat
    bool sky = true;
    bool autoMove = true, autoLook = true;
    bool showNames = true, showSizes = true, showDates = true, showAttributes = true;
    bool previews = false;  // files drawn with their thumbnails and type icons
};

// One switch, by what it switches.
enum class RenderSwitch {
    Texturing,
    Lighting,
    Blending,
    BackFaces,
    Edges,
    LinearFilter,
    SmoothShading,
    Sky,
    AutoMove,
    AutoLook,
    Names,
    Sizes,
    Dates,
    Attributes,
    Previews,
};

// The field of a switch.
bool &SwitchField(RenderSwitches &switches, RenderSwitch which);
bool SwitchOn(const RenderSwitches &switches, RenderSwitch which);
