#include "model/markmask.h"

#include "model/uppercase.h"

bool MatchesMarkMask(const std::string &name, const std::string &mask)
{
    if (mask == "*")
        return true;
    size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    return UpperKey(name.substr(dot + 1)) == UpperKey(mask);
}
