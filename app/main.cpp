#include "app/application.h"
#include "app/startup.h"

int main(int argc, char **argv)
{
    OrvantoApplication app(argc, argv);
    try {
        CreateWindows();
        app.exec();
        DestroyWindows();
    } catch (...) {
        ShowEscapedError();
    }
    return 0;
}
