#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <vector>

// What the copy tests compare of an object besides its data.

// Mode, owner and every extended attribute with its value, sorted.
inline std::string LookOf(const std::string &path)
{
    struct stat st {};
    lstat(path.c_str(), &st);
    char head[64];
    snprintf(head, sizeof head, "%04o %u:%u", unsigned(st.st_mode & 07777), unsigned(st.st_uid), unsigned(st.st_gid));
    std::string look = head;
    char names[4096];
    ssize_t length = llistxattr(path.c_str(), names, sizeof names);
    std::vector<std::string> sorted;
    for (ssize_t at = 0; at < length; at += ssize_t(strlen(names + at)) + 1)
        sorted.push_back(names + at);
    std::sort(sorted.begin(), sorted.end());
    for (const std::string &name : sorted) {
        char value[4096];
        ssize_t size = lgetxattr(path.c_str(), name.c_str(), value, sizeof value);
        look += " " + name + "=";
        for (ssize_t i = 0; i < size; ++i) {
            char hex[3];
            snprintf(hex, sizeof hex, "%02x", unsigned(static_cast<unsigned char>(value[i])));
            look += hex;
        }
    }
    return look;
}

