#pragma once

#include <array>
#include <string>

constexpr int DriveCapacity = 25;

// Which of the two views: each keeps its own drive and location.
enum class ViewNumber { First = 0, Second = 1 };

constexpr ViewNumber OtherView(ViewNumber view)
{
    return view == ViewNumber::First ? ViewNumber::Second : ViewNumber::First;
}

// The drives found at start-up, each drive's current directory, and the two
// views' remembered locations (indexed by size_t(ViewNumber)).
struct DriveTable {
    int driveCount = 0;
    std::array<std::string, DriveCapacity> root;    // mount point ending in "/"
    std::array<int, DriveCapacity> kind{};          // 2 removable ... 6 RAM disk
    std::array<std::string, DriveCapacity> volume;  // label, empty if none
    std::array<std::string, DriveCapacity> path;    // current directory, ending in "/"
    std::string mask = "*.*";
    std::string markMask = "*.*";
    std::array<int, 2> viewDrive{};
    std::array<std::string, 2> viewPath;  // empty = the drive level
    std::array<int, 2> viewPathDrive{};
    bool firstActive = true;
    int currentDrive = 0;

    ViewNumber ActiveView() const { return firstActive ? ViewNumber::First : ViewNumber::Second; }
};
