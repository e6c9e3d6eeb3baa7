#pragma once

#include <QtGlobal>
#include <string>

// The toolkit aborts when it can reach no display (the session bus may
// start the program without one in its environment). This says why on
// standard error and ends the program with 1 instead.

// The line said, in the language whose translation is installed now.
std::string NoDisplayMessage();

// From its making until End(), a fatal message of the toolkit is written
// with message and ends the program with 1; every other message goes where
// it went before.
class ExitWithoutDisplay {
public:
    explicit ExitWithoutDisplay(std::string message);
    ~ExitWithoutDisplay() { End(); }
    ExitWithoutDisplay(const ExitWithoutDisplay &) = delete;
    ExitWithoutDisplay &operator=(const ExitWithoutDisplay &) = delete;
    void End();

private:
    QtMessageHandler previous_ = nullptr;
};
