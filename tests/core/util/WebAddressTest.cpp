#include "core/util/WebAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddressTest, OnlyHttpAndHttpsAreWebPages) {
    using Quillmere::Core::Util::IsWebAddress;
    for (const char* yes : {"http://example.com", "https://example.com/a?b=c", "HTTPS://EXAMPLE.COM"})
        EXPECT_TRUE(IsWebAddress(yes)) << yes;
    for (const char* no : {"", "example.com", "javascript:alert(1)", "file:///etc/passwd", "intent://x", "ftp://h/",
                           "httpx://h", " https://h"})
        EXPECT_FALSE(IsWebAddress(no)) << no;
}

}  // namespace
