#include "fileops/conflicts.h"

#include "platform/fstree.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

constexpr size_t NameMax = 255;

// name with " (number)" before its extension, cut short at a character's
// start where it would not fit.
std::string NumberedName(const std::string &name, int number)
{
    size_t dot = name.find_last_of('.');
    if (dot == 0 || dot == std::string::npos)
        dot = name.size();
    std::string stem = name.substr(0, dot), extension = name.substr(dot);
    std::string mark = " (" + std::to_string(number) + ")";
    if (extension.size() + mark.size() >= NameMax)
        extension.clear();
    size_t room = NameMax - extension.size() - mark.size();
    if (stem.size() > room) {
        size_t cut = room;
        while (cut > 1 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut;
        stem.resize(cut);
    }
    return stem + mark + extension;
}

}  // namespace

std::string FreeNameBeside(int dirFd, const std::string &name)
{
    constexpr int MostNumbers = 100000;
    int number = 2;
    for (; number < MostNumbers; ++number) {
        struct stat status {};
        if (platform::StatAt(dirFd, NumberedName(name, number), status) == ENOENT)
            break;
    }
    return NumberedName(name, number);  // the copy tells why a name cannot be had
}
