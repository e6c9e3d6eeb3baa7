// The interface's language from the environment, as gettext reads it.
#include "app/uilanguage.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

TEST(ChooseUiLanguage, FollowsTheLocaleOfMessagesAsGettextDoes)
{
    using Env = std::map<std::string, std::string>;
    const auto S = UiLanguage::Slovak, E = UiLanguage::English;
    const struct {
        Env env;
        UiLanguage expected;
    } cases[] = {
        {{}, S},
        {{{"LANG", "C"}}, S},
        {{{"LANG", "POSIX"}}, S},
        {{{"LANG", "C.UTF-8"}}, S},
        {{{"LANG", "sk_SK.UTF-8"}}, S},
        {{{"LANG", "sk_SK@euro"}}, S},
        {{{"LANG", "en_US.UTF-8"}}, E},
        {{{"LANG", "de_DE.UTF-8"}}, E},  // no German texts: English stands in
        {{{"LANG", "cs_CZ.UTF-8"}}, E},
        {{{"LANG", ""}}, S},  // set but empty is no locale
        // LC_ALL before LC_MESSAGES before LANG.
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "sk_SK.UTF-8"}, {"LANG", "sk_SK.UTF-8"}}, E},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, S},
        {{{"LC_MESSAGES", "sk_SK.UTF-8"}, {"LANG", "en_US.UTF-8"}}, S},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "sk_SK.UTF-8"}}, E},
        // LANGUAGE is a list of preferences, read first, unless the locale is C.
        {{{"LANGUAGE", "en"}, {"LANG", "sk_SK.UTF-8"}}, E},
        {{{"LANGUAGE", "sk"}, {"LANG", "en_US.UTF-8"}}, S},
        {{{"LANGUAGE", "de:sk:en"}, {"LANG", "en_US.UTF-8"}}, S},
        {{{"LANGUAGE", "de_AT:fr"}, {"LANG", "sk_SK.UTF-8"}}, S},  // none of the list has texts: the locale's
        {{{"LANGUAGE", "de_AT:fr"}, {"LANG", "it_IT.UTF-8"}}, E},
        {{{"LANGUAGE", "::en_GB"}, {"LANG", "sk_SK.UTF-8"}}, E},
        {{{"LANGUAGE", "en"}}, S},  // no locale: LANGUAGE is ignored
        {{{"LANGUAGE", "en"}, {"LANG", "C"}}, S},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, E},
    };
    for (const auto &c : cases) {
        const UiLanguage chosen = ChooseUiLanguage([&c](const char *name) -> const char * {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        std::string shown;
        for (const auto &[name, value] : c.env)
            shown += name + "=" + value + " ";
        EXPECT_EQ(chosen, c.expected) << shown;
    }
}

}  // namespace
