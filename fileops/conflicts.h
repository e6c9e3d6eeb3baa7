#pragma once

#include "fileops/location.h"

#include <functional>
#include <string>

// What a walk does with an object whose target name exists.
struct ConflictOutcome {
    enum Kind {
        Fail,     // the object fails with error
        Skip,     // left, as the user chose
        Proceed,  // the name is free now (the object there went to the trash)
        Rename,   // copied under name instead
        Merge,    // a directory copied into the one there
        Cancel,   // the whole operation stops
    };
    Kind kind = Skip;
    std::string name;
    int error = 0;
};

// Decides it for source, whose target (the object there) exists; both are
// directories when directories is true.
using ConflictResolver =
    std::function<ConflictOutcome(const WalkObject &source, const WalkObject &target, bool directories)>;

// The first name beside name in the directory dirFd that holds nothing, as
// the desktop's file managers name a second copy: "notes (2).txt",
// "notes (3).txt", ..., the extension kept ("photos (2)" for a name without
// one, ".profile (2)" for a hidden name); shortened to fit a name's length.
std::string FreeNameBeside(int dirFd, const std::string &name);
