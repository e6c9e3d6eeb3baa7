#pragma once

#include <string>
#include <vector>

// What the command line `orvanto [DIRECTORY|FILE|file://URL|sftp://...]` asks for, read
// before any window exists.
struct CommandLine {
    enum class Action { Start, Exit };
    Action action = Action::Start;
    int exitCode = 0;  // when the action is Exit
    // The directory the first view opens: absolute, ending in "/"; empty
    // for the drive level.
    std::string startDirectory;
    // The name of the object in it to make current (`orvanto FILE`); empty
    // for the first entry.
    std::string startObject;
    bool previews = false;  // files start with their thumbnails and type icons
    std::string output;  // for standard output (help, version)
    std::string errors;  // for standard error, one message a line
    // The network place the first view opens once the windows are there
    // (sftp://, smb://, dav(s)://, ftp://), as it was given; empty for none.
    std::string startAddress;
};

// Reads the arguments (the program name left out) as the bytes they are.
// A relative path is taken from workingDirectory (absolute; "" when it is
// not known); a file:// URL naming hostName (this machine's host name, as
// the clipboard and the bus also take it) is local. Whether the directory
// exists is asked of the file system.
CommandLine ReadCommandLine(const std::vector<std::string> &arguments, const std::string &workingDirectory,
                            const std::string &hostName);
