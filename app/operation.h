#pragma once

#include "app/cursor.h"
#include "app/forma.h"
#include "fileops/fmdialog.h"
#include "fileops/windowreport.h"
#include "view3d/sceneview.h"

#include <optional>
#include <type_traits>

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
        : form_(form), report_(&form, [&form](const QString &line) { form.Log(line); }, input)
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
    ConflictAnswer AskConflict(const std::string &target, bool directories) override
    {
        return AskedWithoutHourglass([&] { return report_.AskConflict(target, directories); });
    }
    bool Ask(const std::string &label, const std::string &caption, std::string &text) override
    {
        return AskedWithoutHourglass([&] { return report_.Ask(label, caption, text); });
    }

private:
    template <class Question>
    std::invoke_result_t<Question> AskedWithoutHourglass(Question question)
    {
        working_.reset();
        auto answer = question();
        working_.emplace(form_);
        return answer;
    }

    TForma &form_;
    std::optional<Working> working_;
    WindowReport report_;
};
