/*
 * Reads a guild from JSON, first into a new object and then over that same object, and checks
 * which fields change and which input is refused.
 */
#include "model/social/GuildVO.h"

#include <gtest/gtest.h>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::JsonRead;

TEST(GuildVOTest, MapsByNameOntoAGivenOrNewGuild) {
    // A JSON null gives no guild at all, not an empty one.
    EXPECT_EQ(GuildVO::CreateAndUpdate(JsonRead::Parse("null"), nullptr), nullptr);

    // The key "unknown" matches no field and is passed over without an error.
    auto guild = GuildVO::CreateAndUpdate(
        JsonRead::Parse(R"({"id": 3, "name": "Northwind", "level": 2, "exp": 40, "comment": "hi",
                            "description": "about", "guild_members": [], "unknown": 1})"),
        nullptr);
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->id, 3);
    EXPECT_EQ(guild->name, "Northwind");
    EXPECT_EQ(guild->level, 2);
    EXPECT_EQ(guild->exp, 40);
    EXPECT_EQ(guild->comment, "hi");
    EXPECT_EQ(guild->description, "about");

    // The same object, absent keys kept.
    EXPECT_EQ(GuildVO::CreateAndUpdate(JsonRead::Parse(R"({"level": 3})"), guild), guild);
    EXPECT_EQ(guild->level, 3);
    EXPECT_EQ(guild->name, "Northwind");

    // Text in a number field is not converted, it throws.
    EXPECT_THROW(GuildVO::CreateAndUpdate(JsonRead::Parse(R"({"level": "high"})"), nullptr), InvalidCastException);
}

}  // namespace
