// Test entry point of the program's tests: its application object,
// GoogleTest, and the windows of a started application destroyed at the end;
// the desktop's cache folder is a scratch directory of its own.
#include "app/application.h"
#include "tests/support/app_fixture.h"
#include "tests/support/scratch_dir.h"
#include "leak_check.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The thumbnails the program makes go into a cache of the tests' own,
    // never into the user's.
    const ScratchDir cache;
    setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
    OrvantoApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    StopApplication();
    CheckLeaksBeforeExit();
    return result;
}
