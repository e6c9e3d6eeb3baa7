#pragma once

#include <functional>

class ProgramWindows;

// The whole program as main() runs it: the command line read in the
// interface's language, the toolkit, the windows, the desktop's services
// and the event loop; the exit code. windowsMade, when given, is called
// with the windows once they are made, before the event loop runs (the
// start-up benchmark watches the first frame from there).
int RunProgram(int argc, char **argv, const std::function<void(ProgramWindows &)> &windowsMade = {});
