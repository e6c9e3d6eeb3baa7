#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

// The desktop's trash as freedesktop.org's Trash 1.0 standard lays it out, shared with
// every other program of the desktop. An object goes to the trash of its
// own file system by a rename, never by a copy: the home trash
// ($XDG_DATA_HOME/Trash) for the file system of the user's data directory,
// else $topdir/.Trash/$uid where $topdir/.Trash is a sticky directory and
// no link, else $topdir/.Trash-$uid. Its info file (percent-encoded Path,
// DeletionDate) is created exclusively before the object moves into files/.
namespace platform {

// Where the trashes are, so tests need not use the machine's.
struct TrashPlaces {
    std::string dataHome;  // $XDG_DATA_HOME, else $HOME/.local/share; no trailing "/"
    uid_t uid = 0;
    // The mount point of the file system holding an existing path ("/",
    // "/media/usb"); no trailing "/" but for the root.
    std::function<std::string(const std::string &path)> mountPointOf;
};

// The places of the running user and system.
TrashPlaces SystemTrashPlaces();

// One object in a trash, as it was put there.
struct TrashedObject {
    std::string originalPath;    // where it was
    std::string trashDirectory;  // the trash it went to (holding files/ and info/)
    std::string trashName;       // its name in files/; info/ holds trashName + ".trashinfo"
    std::string info;            // the info file's text as written
    // The directory it left, by device and inode: it comes back only into
    // that very directory. Kept here, by the program, since the info file's
    // layout is what every other program reads.
    dev_t directoryDevice = 0;
    ino_t directoryInode = 0;
};

struct TrashOutcome {
    int error = 0;  // 0 or the errno of the step that failed; the object then stays
    TrashedObject trashed;
};

// Moves the object name of the directory directory (absolute, ending in
// "/") to its trash. A link goes as a link.
TrashOutcome MoveToTrash(const std::string &directory, const std::string &name, const TrashPlaces &places);

// Puts a trashed object back where it was, only while the trash still
// holds it as it was put there and nothing has taken its place since, and
// only into the directory it left: its path is walked without following a
// link, and the directory found must be the one recorded.
enum class RestoreResult {
    Restored,
    NotInTrash,         // emptied, restored or replaced by another program meanwhile
    PlaceTaken,         // an object of that name is there again
    NoPlace,            // its directory is gone or refuses it
    DirectoryReplaced,  // a link or another directory stands on its directory's path
};
RestoreResult RestoreFromTrash(const TrashedObject &trashed);

}  // namespace platform
