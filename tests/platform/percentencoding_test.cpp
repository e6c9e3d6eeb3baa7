#include "platform/percentencoding.h"

#include <gtest/gtest.h>

namespace {

TEST(PercentEncoding, AnyBytesButNulTravelAndComeBack)
{
    const struct {
        std::string path, encoded;
    } cases[] = {
        {"/plain/name-1_2.txt~", "/plain/name-1_2.txt~"},
        {"/a b/c%d", "/a%20b/c%25d"},
        {"/new\nline/#?&=+;", "/new%0Aline/%23%3F%26%3D%2B%3B"},
        {"/žltý", "/%C5%BElt%C3%BD"},
        {"/bad\xff\xfe", "/bad%FF%FE"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(platform::PercentEncodePath(c.path), c.encoded);
        EXPECT_EQ(platform::PercentDecode(c.encoded), c.path);
    }
    EXPECT_EQ(platform::PercentDecode("/lower%c5%be"), "/lower\xc5\xbe");
    for (const char *malformed : {"/end%", "/short%4", "/not%zzhex", "/nul%00byte"})
        EXPECT_EQ(platform::PercentDecode(malformed), std::nullopt) << malformed;
}

}  // namespace
