#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Name of the extended attribute holding the DOS attribute word, in the hex
// text form ("0x22") that Samba reads and writes too.
inline constexpr const char *DosAttributeName = "user.DOSATTRIB";

// Parses the stored text form; 0 when it is not a number.
uint32_t ParseDosAttributeText(const char *text, size_t length);

// True for a FAT file system, which keeps the attributes itself.
bool IsFatFileSystem(int fd);

// Reads the hidden, system and archive bits of the objects of one directory:
// from the FAT attribute ioctl on FAT file systems, otherwise from the
// extended attribute. A name beginning with "." is hidden (".." excepted).
class DosAttributeReader {
public:
    DosAttributeReader(int dirFd, const std::string &dirPath);
    uint32_t Read(const std::string &name);

private:
    uint32_t ReadStored(const std::string &name);
    int dirFd_;
    std::string dirPath_;
    bool fat_ = false;
    bool xattrSupported_ = true;  // cleared at the first "not supported" answer
};

}  // namespace platform
