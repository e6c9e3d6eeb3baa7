#include "platform/fontscanahead.h"

#include <fontconfig/fontconfig.h>

namespace platform {

FontScanAhead::FontScanAhead() : helper_([] { FcInit(); }) {}

FontScanAhead::~FontScanAhead() { helper_.join(); }

}  // namespace platform
