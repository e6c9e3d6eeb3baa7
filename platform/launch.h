#pragma once

#include "platform/drives.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starts a program detached from this process (it outlives it and is never
// waited for), with workingDir as its working directory. argv[0] is the
// program: a path, or a name searched on PATH when it holds no "/". Every
// argument is passed as it is, byte for byte, with no shell in between.
// Returns 0 when the program was started, else the errno of the failure
// (a working directory that cannot be entered, a program that cannot be run).
int StartDetached(const std::vector<std::string> &argv, const std::string &workingDir);

// Tells the type of the file system holding a path, as the mount table
// names it ("ext4", "vfat"); "" when it cannot be told.
using FileSystemTypeProbe = std::function<std::string(const std::string &path)>;

// False for the file systems that give every file the one mode of their
// mount options (FAT, exFAT, NTFS, SMB shares...), so that an execute bit
// there says nothing about the file.
bool KeepsPermissions(const std::string &fileSystemType);

// Whether the file at path is started itself rather than opened with the
// desktop's opener: a regular file (links followed) this user may execute,
// on a file system that keeps permissions, whose type by name and content
// (the MIME database) is an executable program or a script.
bool StartsItself(const std::string &path, const FileSystemTypeProbe &fileSystemTypeOf = FileSystemTypeOf);

// The MIME type of the file at path (links followed) by its name and content.
std::string MimeTypeOf(const std::string &path);

// How a file is opened when the user acts on it: a document with its
// type's program; a program or a desktop launcher (a .desktop file, whatever
// its mode) only after the user said whether to run or to open it.
enum class OpeningKind { Document, Program, DesktopLauncher };
OpeningKind HowToOpen(const std::string &path, const FileSystemTypeProbe &fileSystemTypeOf = FileSystemTypeOf);

}  // namespace platform
