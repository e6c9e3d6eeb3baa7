// Draws the pictures and writes the glyph files of Orvanto's data directory.
// Usage: orvanto_assetgen <data directory> <Hershey font .jhf>

#include "data_files.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data directory> <Hershey font .jhf>\n", argv[0]);
        return 2;
    }
    try {
        writeDataFiles(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
