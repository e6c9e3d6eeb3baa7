#pragma once

#include <thread>

namespace platform {

// Starts fontconfig's reading of its configuration and its font caches on
// a helper thread, so that the toolkit's font database, first wanted while
// the windows are built, finds that work done. Made before the application
// object, it runs beside the toolkit's own start. fontconfig sets its
// configuration up once whichever thread asks first; the helper is joined
// when this object ends.
class FontScanAhead {
public:
    FontScanAhead();
    ~FontScanAhead();
    FontScanAhead(const FontScanAhead &) = delete;
    FontScanAhead &operator=(const FontScanAhead &) = delete;

private:
    std::thread helper_;
};

}  // namespace platform
