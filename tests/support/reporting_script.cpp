#include "tests/support/reporting_script.h"

#include <QTest>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

void WriteReportingScript(const std::string &path, const std::string &marker)
{
    std::ofstream(path) << "#!/bin/sh\n{ pwd; for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done; echo end; } > '"
                        << marker << "'\n";
    chmod(path.c_str(), 0755);
}

std::string ReadReport(const std::string &marker)
{
    std::string text;
    (void)QTest::qWaitFor(
        [&] {
            std::ifstream in(marker);
            std::stringstream s;
            s << in.rdbuf();
            text = s.str();
            return text.find("end\n") != std::string::npos;
        },
        5000);
    return text;
}
