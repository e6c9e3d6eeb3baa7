#pragma once

#include "platform/fileattributes.h"
#include "platform/uniquefd.h"

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <vector>

// The system calls of the tree walks (delete, copy, move). Every object is
// reached relative to an open directory, so the depth of a tree is not
// limited by the longest path the kernel takes, and a symbolic link is never
// followed: a link is an object of its own.
namespace platform {

// The status of the object name in the directory dirFd, never following a
// link. Returns 0 or the errno.
int StatAt(int dirFd, const std::string &name, struct stat &status);

// True when now is the status of the very object before described, with the
// same size and unchanged since (neither written nor its status changed).
bool SameUnchanged(const struct stat &before, const struct stat &now);

// The attribute bits a walk decides by: AttrDirectory for a directory (a
// link to one is not), AttrReadOnly when the owner may not write.
uint32_t WalkAttributes(const struct stat &status);
uint32_t WalkAttributesAt(int dirFd, const std::string &name);

// Opens the directory name of dirFd for a walk; a link is not followed.
// On failure the result is not valid and errno tells why.
UniqueFd OpenDirectoryAt(int dirFd, const std::string &name);
// Opens the directory at an absolute path without following any link on
// the way: a component that is a link, or no directory, fails (ELOOP or
// ENOTDIR in errno), so nobody can redirect where the path leads.
UniqueFd OpenDirectoryPathNoLinks(const std::string &path);
// Opens the directory at a full path, following links on the way: the
// directories the user chose (the views' directories, a typed target). A
// path too long to open whole is walked from the root.
UniqueFd OpenDirectoryPath(const std::string &path);

// The names of an open directory in the order the file system returns
// them, "." and ".." left out, each with the kind the directory tells
// (DT_DIR, DT_REG, DT_LNK... or DT_UNKNOWN). error is 0 or the errno of a
// failed read.
struct DirectoryNames {
    int error = 0;
    std::vector<std::string> names;
    std::vector<unsigned char> kinds;
};
DirectoryNames ReadNames(int dirFd);

// Deletes one file or link. A read-only file is refused (EACCES), as the
// Windows call does; a directory fails with EISDIR. Returns 0 or the errno.
int DeleteFileAt(int dirFd, const std::string &name);
// The same for an object whose status (links not followed) was just looked up.
int DeleteFileAt(int dirFd, const std::string &name, const struct stat &status);
// Removes one empty directory. Returns 0 or the errno.
int RemoveDirectoryAt(int dirFd, const std::string &name);
// Creates one directory whose parent exists, with the default permissions.
int CreateDirectoryAt(int dirFd, const std::string &name);
// Renames within one file system, never replacing an existing object
// (EEXIST); EXDEV across file systems. Returns 0 or the errno.
int RenameNoReplaceAt(int fromDirFd, const std::string &from, int toDirFd, const std::string &to);

// True when the directory name in dirFd is the root of a mount (another file
// system, or a bind mount of the same one): by the kernel's mount-root
// attribute, else by mount id, else by device. A link is not followed.
bool MountRootAt(int dirFd, const std::string &name);

// Gives the file open at fd (O_PATH will do) the further name name in
// dirFd, as a hard link. Returns 0 or the errno.
int LinkAgainAt(int fd, int dirFd, const std::string &name);

// True when the directory open at dirFd is the directory with the given
// device and inode or lies anywhere below it.
bool LiesWithin(int dirFd, dev_t device, ino_t inode);

// Writes the file system holding fd to its disk. Returns 0 or the errno.
int FlushFileSystem(int fd);

// Prepares the process for tree walks: it may hold as many open descriptors
// as its hard limit allows (for the files a copy keeps as links), and a
// write past the file size limit fails with EFBIG instead of ending the
// process.
void PrepareForTreeWalks();

}  // namespace platform
