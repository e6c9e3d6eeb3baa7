#pragma once

// Under AddressSanitizer, checks for leaks now, while the application object
// lives, rather than at exit: once it is gone the system's OpenGL driver has
// unloaded itself, and what it leaked can no longer be told from ours
// (tests/sanitizer_suppressions.txt names the driver). Nothing in other
// builds.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

inline void CheckLeaksBeforeExit()
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
}
