// Test entry point of the program's tests: its application object,
// GoogleTest, and the windows of a started application destroyed at the end.
#include "app/application.h"
#include "tests/support/app_fixture.h"
#include "leak_check.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    OrvantoApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    StopApplication();
    CheckLeaksBeforeExit();
    return result;
}
