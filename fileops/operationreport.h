#pragma once

#include <cstdint>
#include <string>

// What the counts of a progress count: files, or the objects of a move (a
// directory that one rename moves whole is one object, each file of a
// directory moved object by object another).
enum class Counted { Files, Objects };

// How far a long file operation has come.
struct ProgressState {
    std::string path;  // the object being handled
    int64_t filesDone = 0, filesTotal = 0;
    int64_t bytesDone = 0, bytesTotal = 0;
    Counted counted = Counted::Files;
};

// What the user chose for an object whose name exists in the target
// directory (a paste or a drop): leave it, copy it under a new name beside
// the one there, put the one there in the trash and take its place, copy a
// directory into the one there (directories only), or stop the operation.
enum class ConflictChoice { Skip, KeepBoth, Replace, Merge, Cancel };
struct ConflictAnswer {
    ConflictChoice choice = ConflictChoice::Skip;
    bool forAll = false;  // the same for every further object of that kind
};

// What a file operation tells the user and asks of them: event log lines,
// message boxes with an OK button, the one confirmation, and its progress.
// Texts are UTF-8 with paths in the bytes the file system uses.
class OperationReport {
public:
    virtual ~OperationReport() = default;
    virtual void Log(const std::string &line) = 0;
    virtual void Message(const std::string &text, const std::string &caption) = 0;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool Confirm(const std::string &text, const std::string &caption) = 0;
    // Told at every object and after every piece of a long copy.
    virtual void Progress(const ProgressState &) {}
    // Asked between objects: true once the user has asked to stop.
    virtual bool CancelRequested() { return false; }
    // Asked for an object whose target exists, at the path target;
    // directories is true when both are directories (merging is offered).
    // Reports that cannot ask leave the object.
    virtual ConflictAnswer AskConflict(const std::string &target, bool directories)
    {
        (void)target;
        (void)directories;
        return {};
    }
};

// The input line the operations ask for a name or a target with. Returns
// false when the user did not confirm; text holds the offered text before
// and the typed text after.
class InputLine {
public:
    virtual ~InputLine() = default;
    virtual bool Ask(const std::string &label, const std::string &caption, std::string &text) = 0;
};
