/*
 * Adds and removes recruitments and checks the second list that is derived from them, where one
 * entry stands for a quest and recruit type and carries an observable count. The entry appears
 * with the first matching recruitment, follows the count and goes when it reaches zero. The tests
 * also cover subscribers that throw, partial or failed reads, and the clearing of both lists when
 * the player is reset.
 */
#include "model/social/MatchingVO.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/field/FieldTestData.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Core::Util::KeyNotFoundException;

std::shared_ptr<MatchingVO> Recruit(int id, int quest, int type = 1) {
    return MatchingVO::CreateOrUpdate(json::object{{"id", id}, {"quest_code", quest}, {"recruit_type", type}, {"recruit_flg", true}},
                                      nullptr);
}

class MatchingVOTest : public VoranthTest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // The table has to be filled before `Load`. It holds quest 101 alone, so codes such as 555
        // and 404 have no quest row.
        Table("quest_masters") = {VoranthTest::Quest(101, 0, 5, "Raid")};
        Load();
    }
};

TEST_F(MatchingVOTest, CountsPerQuestAndType) {
    std::vector<std::string> heard;
    std::vector<Platform::Disposable> counts;
    // Subscribing to `num` delivers the current value at once, which is why each "add 1" in the
    // expected list is followed by "num 1".
    auto added = MatchingListItemVOs::List().ObserveAdd().Subscribe([&](const auto& e) {
        heard.push_back("add " + std::to_string(e.Value->num->Value()));
        counts.push_back(e.Value->num->Subscribe([&](const int& n) { heard.push_back("num " + std::to_string(n)); }));
    });
    auto removed = MatchingListItemVOs::List().ObserveRemove().Subscribe([&](const auto&) { heard.push_back("remove"); });

    auto a = Recruit(1, 101), b = Recruit(2, 101), guild = Recruit(3, 101, 2);
    MatchingVOs::Add(a);
    MatchingVOs::Add(b);
    MatchingVOs::Add(guild);
    ASSERT_EQ(MatchingListItemVOs::List().Count(), 2);
    // The entry is found by quest and type, so the recruitment of type 2 is counted in an entry of
    // its own.
    auto all = MatchingListItemVOs::FindByMatchingVO(*a);
    EXPECT_EQ(all->num->Value(), 2);
    EXPECT_EQ(all->title(), "Raid");
    MatchingVOs::Remove(a);
    EXPECT_EQ(all->num->Value(), 1);
    MatchingVOs::Remove(a);
    EXPECT_EQ(all->num->Value(), 1) << "a recruitment no longer held counts nothing";
    MatchingVOs::Remove(b);
    EXPECT_EQ(MatchingListItemVOs::FindByMatchingVO(*a), nullptr);
    // Adding `b` gives "num 2" and `guild` the second "add 1", "num 1". Removing `a` gives the
    // last "num 1", its repeated removal gives nothing, and removing `b` gives "num 0" before
    // "remove".
    EXPECT_EQ(heard, (std::vector<std::string>{"add 1", "num 1", "num 2", "add 1", "num 1", "num 1", "num 0", "remove"}));

    MatchingVOs::Add(guild);
    EXPECT_EQ(MatchingListItemVOs::FindByMatchingVO(*guild)->num->Value(), 2) << "the same object twice counts twice";
    // There is no entry for quest 555, so the call leaves the list alone.
    MatchingListItemVOs::Dec(*Recruit(9, 555));
    EXPECT_EQ(MatchingListItemVOs::List().Count(), 1);
    // These handlers write into the local `heard` and must not outlive it.
    for (auto& c : counts) c.Dispose();
    added.Dispose();
    removed.Dispose();
}

TEST_F(MatchingVOTest, ASubscriberErrorIsLoggedAndTheStepCompletes) {
    auto added = MatchingListItemVOs::List().ObserveAdd().Subscribe([](const auto&) { throw std::runtime_error("screen"); });
    auto a = Recruit(1, 101);
    EXPECT_NO_THROW(MatchingVOs::Add(a));
    EXPECT_EQ(MatchingVOs::Count(), 1);
    ASSERT_EQ(MatchingListItemVOs::List().Count(), 1);
    auto item = MatchingListItemVOs::List()[0];
    auto counted = item->num->Subscribe([](const int& n) {
        // The handler is called with 1 as soon as it subscribes, so it throws only at 0, the value
        // sent during the removal under test.
        if (n == 0) throw std::runtime_error("screen");
    });
    EXPECT_NO_THROW(MatchingVOs::Remove(a));
    EXPECT_EQ(MatchingVOs::Count(), 0);
    EXPECT_EQ(MatchingListItemVOs::List().Count(), 0) << "the entry goes although a subscriber failed";
    counted.Dispose();
    added.Dispose();
}

TEST_F(MatchingVOTest, ReadingAndClearing) {
    auto held = Recruit(1, 101);
    // JSON null returns null even when an object is passed in, and that object keeps its values.
    EXPECT_EQ(MatchingVO::CreateOrUpdate(nullptr, held), nullptr);
    EXPECT_EQ(held->quest_code, 101);
    // `recruit_type` is the key whose absence throws: the next update omits `id` and `quest_code`
    // and still succeeds.
    EXPECT_THROW(MatchingVO::CreateOrUpdate(json::object{{"id", 1}, {"quest_code", 7}}, held), KeyNotFoundException);
    EXPECT_EQ(held->quest_code, 101) << "read whole first";
    MatchingVO::CreateOrUpdate(json::object{{"join_player_num", 3}, {"recruit_type", 2}}, held);
    EXPECT_EQ(held->join_player_num, 3);
    EXPECT_EQ(held->recruit_type, MatchingVO::RECRUIT_TYPE::guild);

    MatchingVOs::Add(Recruit(2, 101));
    ResetPlayerState();
    EXPECT_EQ(MatchingVOs::Count(), 0);
    EXPECT_EQ(MatchingListItemVOs::List().Count(), 0);
    // A quest without a row gives an empty title, not an error.
    EXPECT_EQ(MatchingListItemVO::Create(*Recruit(3, 404))->title(), "");
}

}  // namespace
