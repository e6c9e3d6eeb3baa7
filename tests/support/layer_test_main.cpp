// Test entry point of a layer below the program: the application object
// (so that tests that open windows or OpenGL work) and GoogleTest.
#include "leak_check.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    CheckLeaksBeforeExit();
    return result;
}
