/*
 * Checks the strings the title screen builds: the padded player id, the version line and the
 * encoded support address.
 */
#include <gtest/gtest.h>

#include "startup/TitleTexts.h"

using Quillmere::Voranth2::Scenes::TitleTexts;

namespace {

TEST(TitleTexts, PlayerIdVersionAndSupportAddress) {
    // Ids are zero-padded to nine digits, longer ones stay whole, and an empty id gives no text.
    EXPECT_EQ(TitleTexts::PlayerId("123").value_or(""), "ID:000000123");
    EXPECT_EQ(TitleTexts::PlayerId("1234567890").value_or(""), "ID:1234567890");
    EXPECT_EQ(TitleTexts::PlayerId("123456789").value_or(""), "ID:123456789");
    EXPECT_FALSE(TitleTexts::PlayerId(""));
    EXPECT_EQ(TitleTexts::Version("1.2.0", "34"), "ver 1.2.0(34)");
    EXPECT_EQ(TitleTexts::SupportUrl("https://site.test", "Android OS 13 / API-33", "Pixel 7&a=b"),
              "https://site.test/supports?device_os=Android%20OS%2013%20%2F%20API-33&device_model=Pixel%207%26a%3Db");
}

}  // namespace
