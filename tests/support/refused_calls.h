#pragma once

#include <cstdint>
#include <vector>

// A system call the calling process is refused from now on, as a kernel or
// file system that does not offer it refuses it: calls of number syscall
// (SYS_...) fail with error, only those whose argument argument holds one of
// the bits of flags when flags is not 0.
struct RefusedCall {
    long syscall;
    int error;
    unsigned argument = 0;
    uint32_t flags = 0;
};

// Installs the refusals for the calling process and its children, for good:
// call it in a child process (RunInChild). Returns false when the kernel
// takes no such filter.
bool RefuseCalls(const std::vector<RefusedCall> &calls);
