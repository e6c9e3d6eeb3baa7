#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

// The baseline of a directory read: readdir and one stat per entry, nothing
// kept. Returns the number of entries it could stat.
inline long BareReadDirectory(const std::string &path)
{
    long seen = 0;
    DIR *dir = opendir(path.c_str());
    if (!dir)
        return 0;
    while (dirent *entry = readdir(dir)) {
        struct stat st {};
        if (fstatat(dirfd(dir), entry->d_name, &st, 0) == 0)
            seen += st.st_size >= 0;
    }
    closedir(dir);
    return seen;
}
