#include "app/application.h"
#include "app/startup.h"

#include <exception>

int main(int argc, char **argv)
{
    OrvantoApplication app(argc, argv);
    try {
        CreateWindows();
        app.exec();
        DestroyWindows();
    } catch (const std::exception &error) {
        ShowEscapedError(error.what());
    }
    return 0;
}
