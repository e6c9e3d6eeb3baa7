#pragma once

#include <cctype>
#include <string>

// A table case's test name made of its what text: the words capitalised
// and run together, everything but ASCII letters and digits left out ("a
// link to a directory" gives "ALinkToADirectory"), so that a failing case
// names what it tried.
inline std::string CaseName(const std::string &what)
{
    std::string name;
    bool wordStart = true;
    for (unsigned char c : what) {
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? char(std::toupper(c)) : char(c);
        wordStart = false;
    }
    return name;
}

// The name generator of a parameterised table whose cases carry a what text.
struct NamedByWhat {
    template <class Info> std::string operator()(const Info &info) const { return CaseName(info.param.what); }
};
