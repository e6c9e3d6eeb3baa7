// Draws the program's icon into an icon theme directory.
// Usage: orvanto_icongen <icons directory, the parent of hicolor/>

#include "program_icon.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icons directory>\n", argv[0]);
        return 2;
    }
    try {
        writeProgramIcons(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
