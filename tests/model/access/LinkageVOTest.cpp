/*
 * Pins down how LinkageVO::Create treats null, empty, missing and wrongly typed JSON values. Each
 * test parses literal JSON text and passes the result straight to Create, so no fixture or shared
 * state is involved.
 */
#include "model/access/LinkageVO.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::JsonRead;
using Quillmere::Core::Util::KeyNotFoundException;

TEST(LinkageVOTest, NullValuesAndEmptyTextsReadAsAbsent) {
    EXPECT_EQ(LinkageVO::Create(JsonRead::Parse("null")), nullptr);
    auto found = LinkageVO::Create(JsonRead::Parse(
        R"({"is_link": true, "os_type": 2, "player_id": "123456789", "portal_token": "tok"})"));
    EXPECT_TRUE(found->is_link);
    EXPECT_EQ(found->os_type, 2);
    EXPECT_EQ(found->player_id, "123456789");
    EXPECT_EQ(found->portal_token, "tok");

    // Null and empty are folded together: an empty player_id and a null portal_token both end as
    // nullopt, while a null os_type becomes -1.
    auto none = LinkageVO::Create(
        JsonRead::Parse(R"({"is_link": false, "os_type": null, "player_id": "", "portal_token": null})"));
    EXPECT_FALSE(none->is_link);
    EXPECT_EQ(none->os_type, -1);
    EXPECT_EQ(none->player_id, std::nullopt);
    EXPECT_EQ(none->portal_token, std::nullopt);
}

TEST(LinkageVOTest, EveryKeyIsRequiredAndOfItsKind) {
    // Each text drops a different one of the four keys. The nulls that remain are legal values, so
    // it is the absence of a key that throws.
    const char* missing[] = {R"({"os_type": 1, "player_id": null, "portal_token": null})",
                             R"({"is_link": true, "player_id": null, "portal_token": null})",
                             R"({"is_link": true, "os_type": 1, "portal_token": null})",
                             R"({"is_link": true, "os_type": 1, "player_id": null})"};
    for (const char* json : missing) EXPECT_THROW(LinkageVO::Create(JsonRead::Parse(json)), KeyNotFoundException) << json;
    // Kinds are not converted: the number 1 does not pass for true, nor the text "2" for the
    // number 2.
    EXPECT_THROW(LinkageVO::Create(JsonRead::Parse(R"({"is_link": 1, "os_type": 1, "player_id": null, "portal_token": null})")),
                 InvalidCastException);
    EXPECT_THROW(LinkageVO::Create(JsonRead::Parse(R"({"is_link": true, "os_type": "2", "player_id": null,
                                                       "portal_token": null})")),
                 InvalidCastException);
}

}  // namespace
