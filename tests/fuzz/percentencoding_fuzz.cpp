// Percent-decoding of addresses from other programs: any text decodes or is
// refused without harm, and any bytes without NUL survive encoding.
#include "fuzz_input.h"
#include "platform/percentencoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text = InputText(data, size);
    if (const std::optional<std::string> decoded = platform::PercentDecode(text))
        FUZZ_CHECK(decoded->find('\0') == std::string::npos && decoded->size() <= text.size());
    const std::string encoded = platform::PercentEncodePath(text);
    const std::optional<std::string> back = platform::PercentDecode(encoded);
    FUZZ_CHECK(text.find('\0') != std::string::npos ? !back : back == text);
    return 0;
}
