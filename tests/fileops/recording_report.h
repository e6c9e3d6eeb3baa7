#pragma once

#include "fileops/operationreport.h"

#include <string>
#include <vector>

// Records what an operation tells the user, log lines and message boxes in
// one sequence, answers the confirmation and the input line as the test
// says, and can ask to stop after a number of objects.
class RecordingReport : public OperationReport, public InputLine {
public:
    std::vector<std::string> events;  // "log: ...", "box <caption>: ...", "ask <caption>: ..."
    bool confirmAnswer = true;
    bool inputAnswer = true;
    std::string typed;              // replaces the offered text when set
    bool typeOver = false;
    std::string offered;            // the text the input line offered
    int stopAfterObjects = -1;      // ask to stop once this many objects began
    int objectsBegun = 0;
    // The answers to the questions about existing targets, in turn; Skip
    // once they run out.
    std::vector<ConflictAnswer> conflictAnswers;

    void Log(const std::string &line) override { events.push_back("log: " + line); }
    void Message(const std::string &text, const std::string &caption) override
    {
        events.push_back("box " + caption + ": " + text);
    }
    bool Confirm(const std::string &text, const std::string &caption) override
    {
        events.push_back("ask " + caption + ": " + text);
        return confirmAnswer;
    }
    bool Ask(const std::string &label, const std::string &caption, std::string &text) override
    {
        events.push_back("input " + caption + ": " + label);
        offered = text;
        if (typeOver)
            text = typed;
        return inputAnswer;
    }
    ProgressState lastProgress;     // as last told
    void Progress(const ProgressState &state) override
    {
        lastProgress = state;
        if (state.path != lastPath_) {
            lastPath_ = state.path;
            ++objectsBegun;
        }
    }
    bool CancelRequested() override { return stopAfterObjects >= 0 && objectsBegun >= stopAfterObjects; }
    ConflictAnswer AskConflict(const std::string &target, bool directories) override
    {
        events.push_back((directories ? "ask merge: " : "ask existing: ") + target);
        if (conflictAnswers.empty())
            return {};
        ConflictAnswer answer = conflictAnswers.front();
        conflictAnswers.erase(conflictAnswers.begin());
        return answer;
    }

    // The events as one text, a line each, for comparing whole sequences.
    std::string Text() const
    {
        std::string text;
        for (const std::string &event : events)
            text += event + "\n";
        return text;
    }

private:
    std::string lastPath_;
};
