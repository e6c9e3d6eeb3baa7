// One scene pass: the sky, the drives, the trail of directories and the
// entries of the current directory with their labels, in the render pass or
// in the picking pass (every object in the colour of its identifier).
#include "view3d/sceneview.h"

#include "platform/displaytext.h"
#include "platform/drives.h"
#include "view3d/boxbatches.h"
#include "view3d/labelbatches.h"
#include "view3d/labellists.h"
#include "view3d/labelreach.h"
#include "view3d/labels.h"
#include "view3d/layout.h"
#include "view3d/scene_model.h"
#include "view3d/scene_rules.h"
#include "view3d/texturebind.h"
#include "view3d/viewvolume.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Labels whose letters (one glyph unit high) would be lower than this many
// device pixels on screen are left out.
constexpr float MinGlyphPixels = 1.0f;

// The radius of a sphere round an entry's box, whatever its turn: half its
// diagonal (1.5) and a little for the rounding of the view's planes.
constexpr float BoxReach = 1.6f;

void SetColour(const Rgba &c)
{
    glColor4f(c[0], c[1], c[2], c[3]);
}

void Translate(Vec3 v)
{
    glTranslatef(v.x, v.y, v.z);
}

// One pass over the scene as the last step left it. It reads the scene's
// state, the model's objects and the settings, and changes none of them.
class ScenePass {
public:
    ScenePass(SceneResources &resources, const Scene &scene, const SceneModel &model,
              const SceneSettings &settings, bool picking)
        : resources_(resources), scene_(scene), camera_(scene.camera), model_(model), drives_(*model.drives),
          settings_(settings), picking_(picking)
    {
    }

    void Draw()
    {
        Begin();
        if (!picking_ && settings_.sky)
            DrawSky();
        DrawDrives();
        DrawTrail();
        if (model_.depth > 0 && !model_.entries.empty())
            DrawEntries();
        End();
    }

private:
    unsigned TextureOfSlot(int slot) const { return resources_.TextureOfSlot(slot); }

    // In the picking pass, the colour of the object counted last.
    void SetObjectColour(const Rgba &renderColour, int id)
    {
        SetColour(picking_ ? PickColour(id) : renderColour);
    }

    // Labels of their own colour; in the picking pass they keep their object's.
    void SetLabelColour(const Rgba &colour)
    {
        if (!picking_)
            SetColour(colour);
    }

    void DisableTexturingAndLighting()
    {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
    }

    // The picking pass leaves both off, so its objects keep their pure colours.
    void RestoreTexturingAndLighting()
    {
        if (picking_)
            return;
        if (settings_.lighting)
            glEnable(GL_LIGHTING);
        if (settings_.texturing)
            glEnable(GL_TEXTURE_2D);
    }

    void Begin()
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        const ViewVectors &v = camera_.view;
        gluLookAt(v.eye.x, v.eye.y, v.eye.z, v.lookAt.x, v.lookAt.y, v.lookAt.z, v.up.x, v.up.y, v.up.z);
        std::array<float, 16> projection, modelView;
        glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
        glGetFloatv(GL_MODELVIEW_MATRIX, modelView.data());
        viewVolume_ = ViewVolumeOf(projection, modelView);
        cameraMatrix_.m = modelView;
        projectionMatrix_.m = projection;
        // projection[5] is the cotangent of half the vertical field of view.
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        pixelsPerUnitAtDepth1_ = projection[5] * float(viewport[3]) / 2;
        glBindTexture(GL_TEXTURE_2D, TextureOfSlot(resources_.backgroundTexture));
    }

    // The sky sphere around the eye, tinted red in the first view and green in
    // the second; black without texturing. The light does not shade it.
    void DrawSky()
    {
        glBindTexture(GL_TEXTURE_2D, TextureOfSlot(resources_.backgroundTexture));
        glPushMatrix();
        Translate(camera_.view.eye + Vec3{0.1f, 0.1f, 0.1f});
        Rgba tint = drives_.firstActive ? Rgba{1, 0, 0, 1} : Rgba{0, 1, 0, 1};
        const Rgba colour = settings_.texturing ? tint : Rgba{0, 0, 0, 1};
        SetColour(colour);
        float scale = settings_.farPlane - 10;
        glScalef(scale, scale, scale);
        if (settings_.lighting) {
            glEnable(GL_LIGHTING);
            CallEmitting(resources_.skyList, colour);
        } else {
            glDisable(GL_LIGHTING);
            glCallList(resources_.skyList);
        }
        glPopMatrix();
    }

    // A list drawn lit, all of its colour emitted: with no ambient, diffuse
    // or specular part (each a product with zero), the lit colour is the
    // colour itself, as unlit, to the last bit. Drawn lit, the sky takes the
    // same routines as the lit drives after it, which the software renderer
    // otherwise compiles once more for an unlit sky at every start. Colour
    // tracking, on again after it, sets the ambient and diffuse material to
    // the current colour, as it did while the sky was drawn unlit.
    static void CallEmitting(unsigned list, const Rgba &colour)
    {
        const GLfloat none[] = {0, 0, 0, colour[3]};  // the lit alpha is the diffuse one
        const GLfloat noEmission[] = {0, 0, 0, 1};
        glDisable(GL_COLOR_MATERIAL);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, none);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, colour.data());
        glCallList(list);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, noEmission);
        glEnable(GL_COLOR_MATERIAL);
    }

    void DrawDrives()
    {
        glLineWidth(2);
        for (int i = 0; i < drives_.driveCount; ++i)
            DrawDrive(i);
    }

    void DrawDrive(int i)
    {
        glPushMatrix();
        Translate(model_.drivePlaces->drawPos[size_t(i)]);
        glRotatef(scene_.spinAngle + 45.0f * float(i), 0, 1, 0);
        bool current = model_.depth == 0 && i == drives_.currentDrive;
        ++drawn_.drives;
        SetObjectColour(current ? Rgba{1, 1, 0.5f, 1} : Rgba{1, 1, 1, 1}, drawn_.drives);
        DrawDriveShape(drives_.kind[size_t(i)]);
        DrawDriveLabels(i);
        RestoreTexturingAndLighting();
        glPopMatrix();
    }

    void DrawDriveShape(int kind)
    {
        if (kind == platform::DriveRemovable) {
            glCallList(resources_.floppyList);
        } else if (kind == platform::DriveCdRom) {
            glCallList(resources_.cdList);
        } else {
            BindNearest(TextureOfSlot(resources_.fixedTexture));
            glScalef(1, 0.5f, 2);
            glCallList(resources_.boxList);
            glScalef(1, 2, 0.5f);
        }
    }

    // The root, and below it at 0.9 times the size the volume label; both
    // turned back against the spin so that they face the camera.
    void DrawDriveLabels(int i)
    {
        glScalef(2, 2, 2);
        glTranslatef(0, -1.25f, 0);
        glRotatef(camera_.heading.yaw - scene_.spinAngle - 45.0f * float(i), 0, 1, 0);
        DisableTexturingAndLighting();
        resources_.DrawText(1, DisplayText(drives_.root[size_t(i)]));
        glTranslatef(0, -1.5f, 0);
        glScalef(2, 2, 2);
        resources_.DrawText(1, DisplayText(DriveVolumeLine(drives_.volume[size_t(i)])));
    }

    // The directories from the drive down to the current one (trail records
    // 1 ... depth - 1), each joined to the previous one, the first to the drive.
    void DrawTrail()
    {
        for (int k = 1; k < model_.depth && k < int(model_.trail.size()); ++k) {
            const DirEntry &record = model_.trail[size_t(k)];
            const Vec3 recordPos = model_.trailPlaces[size_t(k)].drawPos;
            ++drawn_.trail;
            glBindTexture(GL_TEXTURE_2D, TextureOfSlot(resources_.dirTexture));
            glLineWidth(1);
            glPushMatrix();
            Translate(recordPos);
            SetObjectColour({1, 1, 1, 1}, drawn_.drives + drawn_.trail);
            glCallList(resources_.boxList);
            glTranslatef(0, -1.75f, 0);
            DisableTexturingAndLighting();
            glRotatef(camera_.heading.yaw, 0, 1, 0);
            resources_.DrawText(1, DisplayText(BracketedName(record.name)));
            RestoreTexturingAndLighting();
            glPopMatrix();
            Vec3 from = k == 1 ? model_.drivePlaces->drawPos[size_t(drives_.currentDrive)]
                               : model_.trailPlaces[size_t(k - 1)].drawPos;
            DrawConnection(from, recordPos);
        }
        glLineWidth(1);
    }

    // White in both passes: a click on it picks no object.
    static void DrawConnection(Vec3 from, Vec3 to)
    {
        glLineWidth(10);
        glBegin(GL_LINES);
        glColor3f(1, 1, 1);
        glNormal3f(0, 1, 0);
        glVertex3f(from.x, from.y, from.z);
        glVertex3f(to.x, to.y, to.z);
        glEnd();
    }

    // The boxes first, all from the arrays of their textures and colours,
    // then the labels of those that show them, with texturing and lighting
    // switched off once for all of them.
    void DrawEntries()
    {
        SpiralWalk spiral(settings_.layout);
        labelled_.clear();
        boxes_.clear();
        pickColours_.clear();
        resources_.pictureDecals.Clear(cameraMatrix_);
        for (int i = 0; i < int(model_.entries.size()); ++i)
            PlaceEntry(i, spiral);
        resources_.entryBoxes.Build(boxes_, cameraMatrix_, projectionMatrix_);
        if (picking_) {
            DisableTexturingAndLighting();
            resources_.entryBoxes.DrawInColours(pickColours_, resources_.boxList);
        } else {
            resources_.entryBoxes.Draw(resources_.boxList);
        }
        if (PicturesShown())
            resources_.pictureDecals.Draw([this](int page) { return resources_.picturePages.Texture(page); });
        if (labelled_.empty())
            return;
        DisableTexturingAndLighting();
        // The sky and the boxes go to the GL now: a renderer that rasterizes
        // on threads of its own draws them while the labels are set up.
        glFlush();
        labelBatches_.Begin();
        for (const LabelledEntry &entry : labelled_) {
            const DirEntry &e = *model_.entries[size_t(entry.index)];
            // The name keeps its box's colour.
            const Rgba nameColour = picking_ ? PickColour(entry.id) : EntryColour(e.marked, entry.index == model_.current);
            SetColour(nameColour);
            DrawEntryLabels(entry.index, e, model_.places[size_t(entry.index)].drawPos, entry.turn, nameColour);
        }
        labelBatches_.End();
        labelBatches_.Draw();
        RestoreTexturingAndLighting();
    }

    // The entry's box where it stands, turned with the sway in the Matrix
    // layout and along the spiral in the Planetary one, unless it lies
    // wholly outside the view, and its labels if they show.
    void PlaceEntry(int i, SpiralWalk &spiral)
    {
        const DirEntry &e = *model_.entries[size_t(i)];
        const EntryPlace &place = model_.places[size_t(i)];
        ++drawn_.entries;
        const Vec3 p = place.drawPos;
        float angle = 0, labelTurn = 0;
        if (settings_.layout.matrixLayout) {
            angle = scene_.spinAngle + 10 * p.x + 10 * p.y;
        } else {
            spiral.Step();
            labelTurn = -spiral.angle;
            angle = labelTurn;
        }
        const int id = drawn_.drives + drawn_.trail + drawn_.entries;
        if (SphereTouches(viewVolume_, p, BoxReach)) {
            boxes_.push_back({p, angle, TextureOfSlot(place.texture), EntryColour(e.marked, i == model_.current)});
            AddPicture(i, e, angle, boxes_.back().colour);
            if (picking_)
                pickColours_.push_back(PickColour(id));
        }
        if (Scene::LabelsShown(model_, settings_, camera_, i))
            labelled_.push_back({i, id, labelTurn});
    }

    // The files' pictures show in the render pass on textured boxes.
    bool PicturesShown() const { return !picking_ && settings_.previews && settings_.texturing; }

    // The picture entry i was found to show in the last step, over its box.
    void AddPicture(int i, const DirEntry &e, float turn, const Rgba &colour)
    {
        if (!PicturesShown() || size_t(i) >= model_.pictures.size() || model_.pictures[size_t(i)].entry != &e)
            return;
        resources_.pictureDecals.Add({model_.places[size_t(i)].drawPos, turn, model_.pictures[size_t(i)].look, colour});
    }

    // The label kinds the switches show; the current entry always shows
    // its name. Labels whose letters would be less than a pixel high show
    // nothing but a smudge and are left out.
    std::array<bool, LabelKindCount> ShownKinds(bool isCurrent, Vec3 p) const
    {
        const float pixelsPerUnit = PixelsPerUnitAt(p);
        auto readable = [pixelsPerUnit](float scale) { return TextScale * scale * pixelsPerUnit >= MinGlyphPixels; };
        return {(isCurrent || settings_.showNames) && readable(1), settings_.showAttributes && readable(0.75f),
                settings_.showDates && readable(0.9f), settings_.showSizes && readable(0.75f)};
    }

    // Screen pixels per scene unit at the depth of p in front of the eye.
    float PixelsPerUnitAt(Vec3 p) const
    {
        const ViewVectors &v = camera_.view;
        const Vec3 forward = v.lookAt - v.eye, offset = p - v.eye;
        const float depth = forward.x * offset.x + forward.y * offset.y + forward.z * offset.z;
        if (depth <= 0)
            return std::numeric_limits<float>::infinity();  // beside or behind the eye: the view volume decides
        return pixelsPerUnitAtDepth1_ / depth;
    }

    static const Rgba *LabelColour(LabelKind kind)
    {
        static constexpr Rgba AttributeColour{0.75f, 0.25f, 0.25f, 1};
        static constexpr Rgba DateColour{0.25f, 0.75f, 0.25f, 1};
        static constexpr Rgba SizeColour{0.75f, 0.75f, 0.25f, 1};
        switch (kind) {
        case LabelKind::Attributes: return &AttributeColour;
        case LabelKind::Date: return &DateColour;
        case LabelKind::Size: return &SizeColour;
        default: return nullptr;  // the name keeps its box's colour
        }
    }

    // Into the label arrays when the entry's label vertices are built, else
    // drawn glyph by glyph at once; labels wholly outside the view would
    // only cost time.
    void DrawEntryLabels(int i, const DirEntry &e, Vec3 p, float labelTurn, const Rgba &nameColour)
    {
        const std::array<bool, LabelKindCount> shown = ShownKinds(i == model_.current, p);
        if (const LabelLists::Built *built = resources_.labelLists.Find(i, e)) {
            AddBuiltLabels(*built, shown, p, labelTurn, nameColour);
            return;
        }
        std::vector<PlacedLabel> labels = EntryLabels(e);
        std::erase_if(labels, [&shown](const PlacedLabel &label) { return !shown[size_t(label.kind)]; });
        if (!labels.empty() && SphereTouches(viewVolume_, p, Reach(labels)))
            DrawLabels(labels, p, labelTurn);
    }

    // Whether a kind's strokes, drawn from origin turned by turn degrees
    // about y, reach into the view.
    bool InView(const LabelLists::Bounds &bounds, Vec3 origin, float turn) const
    {
        if (bounds.radius <= 0)
            return false;
        const float angle = turn * DegToRad;
        const Vec3 centre{origin.x + bounds.x * std::cos(angle), origin.y + bounds.y,
                          origin.z - bounds.x * std::sin(angle)};
        return SphereTouches(viewVolume_, centre, bounds.radius);
    }

    // Each kind into the label arrays, only where its own strokes reach
    // into the view: the name at its point facing the camera in the
    // colour of its box, the others from the entry's position in their own
    // colours; in the picking pass all in the entry's pick colour.
    void AddBuiltLabels(const LabelLists::Built &built, const std::array<bool, LabelKindCount> &shown, Vec3 p,
                        float labelTurn, const Rgba &nameColour)
    {
        const Vec3 namePoint{p.x, p.y - 1.75f, p.z};
        const float yaw = camera_.heading.yaw;
        if (shown[size_t(LabelKind::Name)] && InView(built.bounds[size_t(LabelKind::Name)], namePoint, yaw))
            labelBatches_.Add(built.Of(LabelKind::Name), ClipMatrix(TurnedAboutY(Translated(cameraMatrix_, namePoint), yaw)),
                              nameColour);
        const float turn = settings_.layout.matrixLayout ? 0 : labelTurn;
        GlMatrix placed = Translated(cameraMatrix_, p);
        if (!settings_.layout.matrixLayout)
            placed = TurnedAboutY(placed, labelTurn);
        const GlMatrix clip = ClipMatrix(placed);
        for (LabelKind kind : {LabelKind::Attributes, LabelKind::Date, LabelKind::Size})
            if (shown[size_t(kind)] && InView(built.bounds[size_t(kind)], p, turn))
                labelBatches_.Add(built.Of(kind), clip, picking_ ? nameColour : *LabelColour(kind));
    }

    GlMatrix ClipMatrix(const GlMatrix &model) const { return Product(projectionMatrix_, model); }

    float Reach(const std::vector<PlacedLabel> &labels) const
    {
        float reach = 0;
        for (const PlacedLabel &label : labels)
            reach = std::max(reach, std::hypot(label.dx, label.dy) +
                                        TextReach(resources_.Typesetter().Layout(label.text, label.mode), label.scale));
        return reach;
    }

    void DrawLabels(const std::vector<PlacedLabel> &labels, Vec3 p, float labelTurn)
    {
        for (const PlacedLabel &label : labels) {
            if (const Rgba *colour = LabelColour(label.kind))
                SetLabelColour(*colour);
            glPushMatrix();
            if (label.kind == LabelKind::Name) {
                glTranslatef(p.x + label.dx, p.y + label.dy, p.z);
                glRotatef(camera_.heading.yaw, 0, 1, 0);
            } else {
                Translate(p);
                if (!settings_.layout.matrixLayout)
                    glRotatef(labelTurn, 0, 1, 0);
                glTranslatef(label.dx, label.dy, 0);
                glScalef(label.scale, label.scale, label.scale);
            }
            resources_.DrawText(label.mode, label.text);
            glPopMatrix();
        }
    }

    void End()
    {
        glPopMatrix();
        glFlush();
        glFinish();
    }

    SceneResources &resources_;
    const Scene &scene_;
    const CameraState &camera_;
    const SceneModel &model_;
    const DriveTable &drives_;
    const SceneSettings &settings_;
    bool picking_;
    DrawnCounts drawn_;  // the objects drawn so far, whose numbers pick them
    ViewVolume viewVolume_;
    float pixelsPerUnitAtDepth1_ = 0;  // device pixels per scene unit one unit in front of the eye
    struct LabelledEntry {
        int index;   // in the listing
        int id;      // its pick identifier
        float turn;  // the Planetary turn its labels stand at
    };
    std::vector<LabelledEntry> labelled_;  // entries whose labels this pass draws, in listing order
    GlMatrix cameraMatrix_;                // the model-view matrix of the camera alone
    GlMatrix projectionMatrix_;
    std::vector<PlacedBox> boxes_;         // the entries' boxes, in listing order
    std::vector<Rgba> pickColours_;        // their colours in the picking pass
    // Each pass keeps its own, so that a picking pass spoils nothing the
    // render pass can keep.
    LabelBatches &labelBatches_ = picking_ ? resources_.pickingLabels : resources_.entryLabels;
};

}  // namespace

bool SceneView::DrawScene(PassKind pass)
{
    loop_.drawingInProgress = true;
    ScenePass(resources_, scene_, SceneModelOf(*this), SceneSettingsOf(*this), pass == PassKind::Picking).Draw();
    loop_.drawingInProgress = false;
    return true;
}
