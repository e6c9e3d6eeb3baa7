#pragma once

#include "model/listing.h"
#include "model/drivetable.h"
#include "model/vec3.h"

#include <array>
#include <vector>

// Where an object of the scene stands: the place its layout gives it, and
// the place it is drawn at now, eased towards the first one frame by frame.
struct Place {
    Vec3 layoutPos;
    Vec3 drawPos;
};

// An entry's place and the texture slot its box is drawn with.
struct EntryPlace : Place {
    int texture = 0;
};

// The places of everything the scene shows, kept by the view beside the
// navigator's records and indexed like them: the entries like the listing,
// the drives like the drive table, the trail boxes like the trail. An
// entry's place belongs to the record at its index, which a later read
// fills again: a read that lists fewer entries keeps the places beyond
// them, as the records are kept, for the entries a later read lists there.
struct ScenePlaces {
    std::vector<EntryPlace> entries;  // never fewer than the listing's entries
    struct Drives {
        std::array<Vec3, DriveCapacity> layoutPos{};
        std::array<Vec3, DriveCapacity> drawPos{};
    } drives;
    std::array<Place, TrailCapacity> trail{};
};
