/*
 * Checks two lists of player data filled from server replies: the gift box in PresentVOs and the
 * results in LoginBonusResultVOs. A list reply replaces the held list, PresentVOs::Update takes a
 * single gift, and a reply that can't be read throws before the held rows change. Both lists are
 * static, so the steps inside a test build on each other and their order matters.
 */
#include "model/player/PresentVOs.h"

#include <gtest/gtest.h>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/LoginBonusResultVOs.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2::VO;
using Quillmere::Core::Util::InvalidCastException;
using Quillmere::Core::Util::JsonRead;

class PresentVOsTest : public VoranthTest::PlayerTest {
protected:
    // The base SetUp wipes master data, so it must run before LoadMasters. Item 20 is the one item
    // loaded, which lets a test use another code for an unknown item.
    void SetUp() override {
        PlayerTest::SetUp();
        LoadMasters({{"item_masters", R"([{"code": 20, "kind": 12, "name": "Potion"}])"}});
    }
    // Returns the ids in box order, so comparing the result checks order and duplicates as well as
    // content.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& gift : PresentVOs::List()) ids.push_back(gift->id);
        return ids;
    }
};

TEST_F(PresentVOsTest, AListReplyReplacesTheBox) {
    PresentVOs::CreateAndUpdate(JsonRead::Parse(R"([
        {"id": 1, "subject": "Welcome", "item_code": 20, "item_num": 3, "item_name": "Potion x3",
         "time_limit_words": "2024/04/01 00:00", "sent_at": "2024/03/01 10:00"},
        {"id": 2, "item_code": 99, "received": true}])"));
    ASSERT_EQ(Ids(), (std::vector<int>{1, 2}));
    const auto& first = *PresentVOs::List()[0];
    EXPECT_EQ(first.subject, "Welcome");
    EXPECT_EQ(first.item_num, 3);
    ASSERT_NE(first.itemMasterVO, nullptr);
    EXPECT_EQ(first.itemMasterVO->name, "Potion");
    // Item code 99 has no master row. The gift is still kept, with a null itemMasterVO, so readers
    // must check that pointer.
    EXPECT_EQ(PresentVOs::List()[1]->itemMasterVO, nullptr);

    // An empty array is a valid reply that empties the box; it doesn't mean "no change".
    PresentVOs::CreateAndUpdate(JsonRead::Parse("[]"));
    EXPECT_EQ(PresentVOs::Count(), 0);
}

TEST_F(PresentVOsTest, ABadGiftLeavesTheBoxAsItWas) {
    PresentVOs::CreateAndUpdate(JsonRead::Parse(R"([{"id": 1}, {"id": 2}])"));
    // Gift 3 is good and comes before the bad element in both replies. If gifts were stored one by
    // one, 3 would show up in Ids().
    EXPECT_THROW(PresentVOs::CreateAndUpdate(JsonRead::Parse(R"([{"id": 3}, {"id": "four"}])")), InvalidCastException);
    EXPECT_THROW(PresentVOs::CreateAndUpdate(JsonRead::Parse(R"([{"id": 3}, null])")), InvalidCastException);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
    // Gift 1 is in the box, so this also shows that the old gift isn't taken out before its
    // replacement has been read.
    EXPECT_THROW(PresentVOs::Update(JsonRead::Parse(R"({"id": 1, "received": "yes"})")), InvalidCastException);
    EXPECT_THROW(PresentVOs::Update(JsonRead::Parse("null")), InvalidCastException);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
}

TEST_F(PresentVOsTest, AnUpdatedGiftMovesToTheEnd) {
    // Id 1 is in the box twice. Update drops both copies and appends the new one: 1, 2, 1, 3
    // becomes 2, 3, 1. An id not yet held, such as 8, is simply appended.
    PresentVOs::CreateAndUpdate(JsonRead::Parse(R"([{"id": 1}, {"id": 2}, {"id": 1}, {"id": 3}])"));
    PresentVOs::Update(JsonRead::Parse(R"({"id": 1, "received": true})"));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(PresentVOs::List().back()->received);
    PresentVOs::Update(JsonRead::Parse(R"({"id": 8})"));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1, 8}));
}

TEST_F(PresentVOsTest, OnlyAGiftNeitherReceivedNorDeletedCanBeReceived) {
    // Gift 1 is received and gift 2 deleted, so gift 3 alone makes the first answer true. Once it
    // is received the answer turns false, though the box still holds three gifts.
    PresentVOs::CreateAndUpdate(JsonRead::Parse(R"([{"id": 1, "received": true}, {"id": 2, "deleted": true},
                                                    {"id": 3}])"));
    EXPECT_TRUE(PresentVOs::isExistCanReceiveBox());
    PresentVOs::Update(JsonRead::Parse(R"({"id": 3, "received": true})"));
    EXPECT_FALSE(PresentVOs::isExistCanReceiveBox());
    PresentVOs::Clear();
    EXPECT_FALSE(PresentVOs::isExistCanReceiveBox());
}

TEST_F(PresentVOsTest, LoginBonusResultsAreReplacedWhole) {
    // Code 5 appears twice, with day 3 and day 1. Both rows are kept, and the lookups by code
    // answer with the first, so day is 3 and the index is 0.
    LoginBonusResultVOs::CreateAndUpdate(JsonRead::Parse(R"([
        {"login_bonus_code": 5, "reward_group_code": 50, "day": 3},
        {"login_bonus_code": 6, "reward_group_code": 60, "day": 1},
        {"login_bonus_code": 5, "reward_group_code": 51, "day": 1}])"));
    EXPECT_EQ(LoginBonusResultVOs::Count(), 3);
    EXPECT_EQ(LoginBonusResultVOs::FindByLoginBonusCode(5)->day, 3);
    EXPECT_EQ(LoginBonusResultVOs::GetIndexByLoginBonusCode(5), 0);
    EXPECT_EQ(LoginBonusResultVOs::GetIndexByLoginBonusCode(6), 1);
    // A code that isn't held gives index -1 and a null row; neither lookup throws.
    EXPECT_EQ(LoginBonusResultVOs::GetIndexByLoginBonusCode(7), -1);
    EXPECT_EQ(LoginBonusResultVOs::FindByLoginBonusCode(7), nullptr);

    EXPECT_THROW(LoginBonusResultVOs::CreateAndUpdate(JsonRead::Parse(R"([{"day": "x"}])")), InvalidCastException);
    EXPECT_EQ(LoginBonusResultVOs::Count(), 3);

    // Null empties this list just as an empty array does. The row added in between makes sure the
    // second check starts from a list that isn't empty.
    LoginBonusResultVOs::CreateAndUpdate(JsonRead::Parse("null"));
    EXPECT_EQ(LoginBonusResultVOs::Count(), 0);
    LoginBonusResultVOs::CreateAndUpdate(JsonRead::Parse(R"([{"login_bonus_code": 5}])"));
    LoginBonusResultVOs::CreateAndUpdate(JsonRead::Parse("[]"));
    EXPECT_EQ(LoginBonusResultVOs::Count(), 0);
}

}  // namespace
