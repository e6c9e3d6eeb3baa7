#include "app/uilanguage.h"

#include <optional>
#include <sstream>

namespace {

std::string Value(const EnvironmentLookup &environment, const char *name)
{
    const char *value = environment(name);
    return value ? value : "";
}

// "sk_SK.UTF-8@euro" -> "sk".
std::string LanguageOf(const std::string &locale) { return locale.substr(0, locale.find_first_of("_.@")); }

bool Untranslated(const std::string &language) { return language.empty() || language == "C" || language == "POSIX"; }

std::optional<UiLanguage> Translation(const std::string &language)
{
    if (language == "sk" || Untranslated(language))
        return UiLanguage::Slovak;
    if (language == "en")
        return UiLanguage::English;
    return std::nullopt;
}

}  // namespace

UiLanguage ChooseUiLanguage(const EnvironmentLookup &environment)
{
    std::string locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty())
            locale = Value(environment, name);
    if (Untranslated(LanguageOf(locale)))
        return UiLanguage::Slovak;
    std::istringstream languages(Value(environment, "LANGUAGE"));
    for (std::string entry; std::getline(languages, entry, ':');)
        if (!entry.empty())
            if (const auto language = Translation(LanguageOf(entry)))
                return *language;
    return Translation(LanguageOf(locale)).value_or(UiLanguage::English);
}
