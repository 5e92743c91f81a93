/*
 * Checks which quests are offered as places to collect an enhancement material. A material names
 * an item and a quantity; the search joins the enemy groups that drop it, the fields where those
 * groups appear and the quests on those fields, and keeps one entry per quest. The fixture fills
 * the tables, loads them and then adds the player's reached quests and held items.
 */
#include "model/units/EnhanceQuestVO.h"

#include <gtest/gtest.h>

#include "model/field/FieldTestData.h"
#include "model/field/QuestVO.h"
#include "model/player/ItemVOs.h"

namespace {

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;

constexpr int ORE = 700, GEM = 701;
// FREE, MAIN and SUB are quest kinds; the expected results contain FREE quests only.
constexpr int FREE = 3, MAIN = 1, SUB = 2, POP = 9999;

// Group 10 drops ore at 300 and roams fields 1 (twice) and 2; group 11 drops ore at 800
// and stands in field 1; group 12 drops ore at 300 and stands in field 2.
class EnhanceQuestVOTest : public VoranthTest::FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        Table("item_masters") = {VoranthTest::ItemMaster(ORE, 12), VoranthTest::ItemMaster(GEM, 12)};
        Table("enemy_group_masters") = {VoranthTest::EnemyGroup(10, {}, {VoranthTest::Drop(10, ORE, 300)}),
                                        VoranthTest::EnemyGroup(11, {}, {VoranthTest::Drop(11, ORE, 800)}),
                                        VoranthTest::EnemyGroup(12, {}, {VoranthTest::Drop(12, ORE, 300)})};
        Table("field_masters") = {
            VoranthTest::Field(1, 10, {VoranthTest::FieldObject(1, 1, 0, POP, 11)},
                               {VoranthTest::Encount(1, 1, 10, 1), VoranthTest::Encount(2, 1, 10, 1)}),
            VoranthTest::Field(2, 10, {VoranthTest::FieldObject(2, 2, 0, POP, 12)}, {VoranthTest::Encount(3, 2, 10, 1)})};
        // The second argument is the field. Quests 3 and 4 are on the right field but of other
        // kinds, and quest 6 is never reached, so these three must be left out.
        Table("quest_masters") = {VoranthTest::Quest(1, 1, FREE), VoranthTest::Quest(2, 1, FREE), VoranthTest::Quest(3, 1, MAIN),
                                  VoranthTest::Quest(4, 1, SUB), VoranthTest::Quest(5, 2, FREE), VoranthTest::Quest(6, 1, FREE)};
        Load();
        // The player has reached every quest but 6.
        json::array states;
        for (int code = 1; code <= 5; ++code) states.push_back(json::object{{"id", code}, {"quest_code", code}});
        QuestVOs::Update(states);
        ItemVOs::Update(json::array{json::object{{"id", 1}, {"item_code", ORE}, {"num", 4}}});
    }
    // The quantity is the amount needed and returns as require_num. The amount held comes from the
    // player's items, 4 ore here.
    static std::shared_ptr<EnhanceItemVO> Material(int item, int num) {
        return EnhanceItemVO::Create(json::object{{"item_code", item}, {"quantity", num}});
    }
};

TEST_F(EnhanceQuestVOTest, OnePlacePerReachedQuestWithItsBestRatio) {
    auto material = Material(ORE, 6);
    const auto& found = material->enhanceQuestVOs();
    struct Expected {
        int quest, ratio;
        bool pop;
    } expected[] = {{1, 800, true}, {2, 800, true}, {5, 300, false}};
    // A fatal check, because the loop below indexes expected by the size of found.
    ASSERT_EQ(found.size(), std::size(expected));
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i]->quest_master->code, expected[i].quest) << i;
        EXPECT_EQ(found[i]->drop_ratio, expected[i].ratio) << i;
        EXPECT_EQ(found[i]->isPop, expected[i].pop) << i << ": on equal ratios the encounter, found first, stays";
        EXPECT_EQ(found[i]->require_num, 6);
        EXPECT_EQ(found[i]->having_num, 4);
        EXPECT_EQ(found[i]->item_name, "item700");
    }
    // A copy by value, so it still holds the first entries even if found refers to a list that the
    // next call refills.
    const auto first = found;
    EXPECT_EQ(material->enhanceQuestVOs().size(), first.size()) << "rebuilt, not appended";
    EXPECT_NE(material->enhanceQuestVOs()[0], first[0]);
}

TEST_F(EnhanceQuestVOTest, NothingDropsIt) {
    // An item that exists but is dropped nowhere gives an empty list, while an item without a
    // master row throws.
    EXPECT_TRUE(Material(GEM, 1)->enhanceQuestVOs().empty());
    EXPECT_THROW(Material(999, 1)->enhanceQuestVOs(), MasterDataException);
}

}  // namespace
