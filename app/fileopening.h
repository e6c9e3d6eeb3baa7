#pragma once

#include "platform/desktopapps.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

// Opens the files the user acts on: a document with its type's default
// program, a program or a desktop launcher only after asking whether to
// run it or open it, anything with a program chosen in "Otvoriť pomocou".
// Every start is logged as it ended; a failed one shows a box that offers
// the choice of a program.
class FileOpening {
public:
    FileOpening(QWidget &owner, std::function<void(const QString &)> log);

    // Enter on a file: path in directory.
    void Open(const std::string &path, const std::string &directory);
    // "Otvoriť pomocou": the programs for the type of files' first, then
    // the choice started with all of them.
    void OpenWith(const std::vector<std::string> &files);

private:
    enum class Answer { Run, Open, Cancel };
    Answer AskRunOrOpen(const std::string &path, bool launcher);
    void OpenAsDocument(const std::string &path);
    void RunProgram(const std::string &path, const std::string &directory);
    void RunLauncher(const std::string &path);
    // Logs how a start ended; a failure offers to choose a program.
    void Report(const platform::LaunchResult &result, const std::vector<std::string> &files);
    void MakeDefault(const platform::AppChoice &choice, const std::string &mimeType);

    QWidget &owner_;
    std::function<void(const QString &)> log_;
};
