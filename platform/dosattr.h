#pragma once

#include "platform/fileattributes.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

struct stat;

namespace platform {

// Name of the extended attribute holding the DOS attribute word, in the hex
// text form ("0x22") that Samba reads and writes too.
inline constexpr const char *DosAttributeName = "user.DOSATTRIB";

// The bits the DOS attribute word stores; read-only is the permission bits'.
inline constexpr uint32_t StoredDosBits = AttrHidden | AttrSystem | AttrArchive;

// Parses the stored text form; 0 when it is not a number.
uint32_t ParseDosAttributeText(const char *text, size_t length);

// True for a FAT file system, which keeps the attributes itself.
bool IsFatFileSystem(int fd);

// The bits the name alone gives: hidden when it begins with "." (".."
// excepted).
uint32_t NameAttributes(const std::string &name);

// Reads the hidden, system and archive bits of the objects of one directory:
// from the FAT attribute ioctl on FAT file systems, otherwise from the
// extended attribute, together with NameAttributes.
// Whether the directory's file system can hold the word at all is asked once,
// of the directory itself; an object on another file system (a mount point)
// is asked on its own. Symbolic links are never followed. Read may be called
// from several threads at once.
class DosAttributeReader {
public:
    explicit DosAttributeReader(int dirFd);
    // own: the object's status, not following a link.
    uint32_t Read(const std::string &name, const struct stat &own) const;

private:
    enum class Storage { None, Fat, ExtendedAttribute };
    uint32_t ReadStored(const std::string &name, const struct stat &own) const;
    uint32_t ReadExtendedAttribute(const std::string &name) const;
    int dirFd_;
    dev_t dirDevice_ = 0;
    Storage storage_ = Storage::None;
};

}  // namespace platform
