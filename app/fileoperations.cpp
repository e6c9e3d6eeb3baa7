// The file operations started from the menu and the bottom toolbar: each
// reads the current view, runs in the fileops layer with the windows as its
// report, and has the current view read again as the operations say.
#include "app/forma.h"

#include "app/cursor.h"
#include "view3d/sceneview.h"

#include "fileops/copyormove.h"
#include "fileops/createdirectory.h"
#include "fileops/deletecommand.h"
#include "fileops/fmattr.h"
#include "fileops/fmdialog.h"
#include "fileops/windowreport.h"

#include <optional>

namespace {

// While an operation works, the hourglass is on the main window and the
// scene draws no frames, which would cost the operation time and show
// nothing to follow; the progress window shows how far it has come.
class Working {
public:
    explicit Working(TForma &form) : wait_(form), view_(form.View()) { view_.HoldFrames(true); }
    ~Working() { view_.HoldFrames(false); }
    Working(const Working &) = delete;
    Working &operator=(const Working &) = delete;

private:
    HourglassCursor wait_;  // restores the cursor it found, whatever the re-read shows meanwhile
    SceneView &view_;
};

// The report for one operation, working as above; while it waits for the
// user's answer (the input dialog, the confirmation) the main window shows
// its own cursor and the scene goes on.
class Operation : public OperationReport, public InputLine {
public:
    Operation(TForma &form, TFmDialog &input)
        : form_(form), report_(&form, [&form](const QString &line) { form.Loguj(line); }, input)
    {
        working_.emplace(form_);
    }

    void Log(const std::string &line) override { report_.Log(line); }
    void Message(const std::string &text, const std::string &caption) override { report_.Message(text, caption); }
    bool Confirm(const std::string &text, const std::string &caption) override
    {
        return AskedWithoutHourglass([&] { return report_.Confirm(text, caption); });
    }
    void Progress(const ProgressState &state) override { report_.Progress(state); }
    bool CancelRequested() override { return report_.CancelRequested(); }
    bool Ask(const std::string &label, const std::string &caption, std::string &text) override
    {
        return AskedWithoutHourglass([&] { return report_.Ask(label, caption, text); });
    }

private:
    template <class Question>
    bool AskedWithoutHourglass(Question question)
    {
        working_.reset();
        bool answer = question();
        working_.emplace(form_);
        return answer;
    }

    TForma &form_;
    std::optional<Working> working_;
    WindowReport report_;
};

}  // namespace

ViewTargets TForma::FileTargets() const
{
    const Navigator &nav = Nav();
    const DriveTable &drives = nav.Drives();
    ViewTargets view;
    int active = drives.ActiveView();
    if (nav.Depth() > 0) {
        view.directory = drives.viewPath[size_t(active)];
        view.otherDirectory = drives.viewPath[size_t(1 - active)];
    }
    const ListingModel &listing = nav.Listing();
    for (int i = 0; i < listing.count; ++i) {
        const DirEntry &entry = *listing.items[size_t(i)];
        view.entries.push_back({entry.name, entry.attr, entry.marked});
    }
    view.current = nav.CurrentIndex();
    view.markedCount = nav.MarkedCount();
    return view;
}

void TForma::CopyObjects()
{
    Operation operation(*this, *input_);
    CopyOrMove(true, FileTargets(), operation, operation);
    Nav().ReReadView();
}

void TForma::MoveObjects()
{
    Operation operation(*this, *input_);
    CopyOrMove(false, FileTargets(), operation, operation);
    Nav().ReReadView();
}

void TForma::DeleteObjects()
{
    Operation operation(*this, *input_);
    if (DeleteTargets(FileTargets(), operation))
        Nav().ReReadView();
}

void TForma::MakeDirectory()
{
    Operation operation(*this, *input_);
    CreateDirectoryOutcome outcome = CreateDirectoryIn(FileTargets(), operation, operation);
    if (outcome.readAgain)
        Nav().ReReadView();
    if (!outcome.selectName)
        return;
    const ListingModel &listing = Nav().Listing();
    for (int i = 0; i < listing.count; ++i)
        if (listing.items[size_t(i)]->name == outcome.typed)
            Nav().SelectEntry(i);
}

void TForma::OpenAttributeDialog()
{
    attributes_->apply = [this](const std::array<BoxState, 4> &states) { ApplyAttributes(states); };
    attributes_->Open(OpenAttributeBoxes(FileTargets()));
}

// The dialog is modeless: OK applies to the targets of this moment, and
// does nothing once the view has gone to the drive level.
void TForma::ApplyAttributes(const std::array<BoxState, 4> &states)
{
    if (Nav().Depth() == 0)
        return;
    WindowReport report(this, [this](const QString &line) { Loguj(line); }, *input_);
    for (const auto &[index, attr] : ChangeAttributes(FileTargets(), states, report))
        Nav().SetAttributes(index, attr);
}
