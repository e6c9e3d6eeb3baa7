// The language chosen from the environment: parts are NAME=value lines of
// LC_ALL, LC_MESSAGES, LANG and LANGUAGE. Without a locale of messages (or
// with "C" or "POSIX") the texts stay untranslated whatever LANGUAGE says.
#include "app/uilanguage.h"
#include "fuzz_input.h"

#include <map>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::map<std::string, std::string> environment;
    for (const std::string &part : InputParts(data, size)) {
        const size_t equals = part.find('=');
        if (equals != std::string::npos)
            environment[part.substr(0, equals)] = part.substr(equals + 1);
    }
    const UiLanguage language = ChooseUiLanguage([&](const char *name) -> const char * {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
    FUZZ_CHECK(language == UiLanguage::Slovak || language == UiLanguage::English);
    std::string locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty() && environment.count(name))
            locale = environment[name];
    if (locale.empty() || locale == "C" || locale == "POSIX")
        FUZZ_CHECK(language == UiLanguage::Slovak);
    return 0;
}
