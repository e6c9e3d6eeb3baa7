#pragma once

#include <functional>
#include <string>

// The language of the interface. Its texts are written in Slovak; English
// is the one translation, and the language of every reader without a
// translation of their own.
enum class UiLanguage { Slovak, English };

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char *(const char *name)>;

// The language of messages as gettext chooses it: the locale of messages
// is the first set of LC_ALL, LC_MESSAGES and LANG; no locale, "C" or
// "POSIX" means the untranslated texts (Slovak) and LANGUAGE is ignored, as
// gettext ignores it; otherwise the first language of LANGUAGE's list (or
// else of the locale) that has texts of its own (Slovak, English) wins, and
// English stands in for any other.
UiLanguage ChooseUiLanguage(const EnvironmentLookup &environment);
