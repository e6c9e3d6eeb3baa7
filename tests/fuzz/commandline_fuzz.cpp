// The command line, each argument any bytes: the program either starts in
// an absolute directory or exits with its messages, and never takes an
// argument it does not understand for one it does.
#include "app/commandline.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<std::string> arguments = InputParts(data, size);
    const std::string workingDirectory = arguments.front();
    arguments.erase(arguments.begin());
    const CommandLine line = ReadCommandLine(arguments, workingDirectory.starts_with('/') ? workingDirectory : "", "desk");
    if (line.action == CommandLine::Action::Start) {
        FUZZ_CHECK(line.startDirectory.empty() ||
                   (line.startDirectory.starts_with('/') && line.startDirectory.ends_with('/')));
        FUZZ_CHECK(line.startObject.find('/') == std::string::npos);
        FUZZ_CHECK(line.startObject.empty() || !line.startDirectory.empty());
    } else {
        FUZZ_CHECK(line.exitCode != 0 ? !line.errors.empty() : !line.output.empty());
    }
    return 0;
}
