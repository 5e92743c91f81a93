/*
 * Checks the static side of the sort window, which orders lists of units and writes the sort
 * button's texts without any window being open. Neither function is told the key or the direction:
 * both read them from the shared SortStatus, so a test saves its choice first and then calls.
 * Ordering uses the chosen key and then power, and units equal in both keep the order in which
 * they came in. Saved numbers outside the key range are covered for both uses.
 */
#include "windows/dialogs/UnitSortWindow.h"

#include <gtest/gtest.h>

#include "core/save/SortStatus.h"
#include "windows/icons/IconTestSupport.h"

namespace {

using namespace Quillmere::Voranth2::Scenes::Shared::Window;
using Quillmere::Core::LocalSaveData::SortStatus;
using Quillmere::Voranth2::VO::UnitVO;
namespace json = boost::json;

// Power is hp + 50 x (level + enhancement level) with the test masters: unit 1 has the
// given hp as its base, unit 2 none.
class UnitSortWindowTest : public IconTest::IconFixture {
protected:
    void SetUp() override {
        IconTest::IconFixture::SetUp();
        // The base hp has to be written into the table before Load builds the masters from it; a
        // later change would not reach the units.
        Table("unit_masters")[0].as_object()["unit_base_attr_master"] = VoranthTest::Stats({{"hp", 30}});
        Load();
    }
    std::vector<int> Ids(const std::vector<std::shared_ptr<UnitVO>>& units) {
        std::vector<int> ids;
        for (auto& u : units) ids.push_back(u->id);
        return ids;
    }
    // Writes both fields and saves the record, so the choice also holds after the cached records
    // are forgotten.
    void Saved(int type, bool ascending) {
        auto& s = SortStatus::Instance();
        s.unit_sort_type = type;
        s.unit_sort_is_ascending = ascending;
        s.Save();
    }
};

TEST_F(UnitSortWindowTest, NothingSavedSortsByLevelDescendingThenPowerDescendingStably) {
    // id: level, unit code -> power
    auto a = Own(1, 2, {{"level", 2}});  // 100
    auto b = Own(2, 1, {{"level", 2}});  // 130
    auto c = Own(3, 2, {{"level", 3}});  // 150
    auto d = Own(4, 2, {{"level", 2}});  // 100, equal to a in every key
    // Level 3 comes first, then the level 2 units by power: 130 before the two with 100. Units 1
    // and 4 tie in everything, so they follow the input order, and the reversed input below swaps
    // just those two.
    auto sorted = UnitSortWindow::GetSortedList({a, b, c, d});
    EXPECT_EQ(Ids(sorted), (std::vector<int>{3, 2, 1, 4}));
    EXPECT_EQ(Ids(UnitSortWindow::GetSortedList({d, b, c, a})), (std::vector<int>{3, 2, 4, 1}));
}

TEST_F(UnitSortWindowTest, EachKeyOrdersItsWayWithPowerAsTheTieBreak) {
    auto a = Own(1, 2, {{"level", 1}, {"grade", 3}, {"enhancement_level", 1}});  // hp 0, power 100
    auto b = Own(2, 1, {{"level", 1}, {"grade", 3}});                            // hp 30, power 80
    auto c = Own(3, 2, {{"level", 3}, {"grade", 1}});                            // hp 0, power 150
    auto d = Own(4, 2, {{"level", 1}, {"grade", 1}});                            // hp 0, power 50
    // The direction turns only the chosen key; the power tie-break stays descending. For hp
    // ascending, units 3, 1 and 4 share hp 0 and come in the order 150, 100, 50, followed by unit
    // 2 with hp 30. For SOUL ascending, only unit 1 has an enhancement level, so it goes last
    // behind 150, 80 and 50.
    struct Case {
        UnitSortWindow::TYPE type;
        bool ascending;
        std::vector<int> ids;
    } cases[] = {
        {UnitSortWindow::TYPE::HP, true, {3, 1, 4, 2}},       // equal hp: power still descending
        {UnitSortWindow::TYPE::HP, false, {2, 3, 1, 4}},
        {UnitSortWindow::TYPE::POWER, true, {4, 2, 1, 3}},
        {UnitSortWindow::TYPE::POWER, false, {3, 1, 2, 4}},
        {UnitSortWindow::TYPE::RARITY, false, {1, 2, 3, 4}},  // grade, then power
        {UnitSortWindow::TYPE::SOUL, true, {3, 2, 4, 1}},
        {UnitSortWindow::TYPE::LEVEL, true, {1, 2, 4, 3}},
    };
    for (const auto& k : cases) {
        Saved(static_cast<int>(k.type), k.ascending);
        EXPECT_EQ(Ids(UnitSortWindow::GetSortedList({a, b, c, d})), k.ids)
            << static_cast<int>(k.type) << (k.ascending ? " ascending" : " descending");
    }
}

TEST_F(UnitSortWindowTest, PowerAscendingKeepsInputOrderOnTies) {
    Saved(static_cast<int>(UnitSortWindow::TYPE::POWER), true);
    auto a = Own(1, 2);
    auto b = Own(2, 2);
    auto c = Own(3, 2);
    // All three have the same power. Sorting downwards and then reversing the list would give 1,
    // 3, 2, so ascending order needs a stable sort of its own.
    EXPECT_EQ(Ids(UnitSortWindow::GetSortedList({b, c, a})), (std::vector<int>{2, 3, 1}));
}

TEST_F(UnitSortWindowTest, ASavedValueThatIsNoKeyLeavesTheListAsItCame) {
    auto a = Own(1, 2, {{"level", 1}});
    auto b = Own(2, 2, {{"level", 3}});
    // 12 is one past the last key. Falling back to level descending would put unit 2 first, so the
    // unchanged order shows that no sort takes place.
    for (int bad : {-1, 12, 99}) {
        Saved(bad, false);
        EXPECT_EQ(Ids(UnitSortWindow::GetSortedList({a, b})), (std::vector<int>{1, 2})) << bad;
    }
}

TEST_F(UnitSortWindowTest, SortTextShowsTheSavedKeyAndDirection) {
    Platform::Text sort, direction;
    UnitSortWindow::SetSortText(sort, direction);
    EXPECT_EQ(sort.text, "Lv");
    EXPECT_EQ(direction.text, "▼");
    Saved(static_cast<int>(UnitSortWindow::TYPE::POWER), false);
    // The extra argument asks for the upright form with a line break between characters. The label
    // must be split by character, not by byte, as each of these takes three bytes in UTF-8.
    UnitSortWindow::SetSortText(sort, direction, true);
    EXPECT_EQ(sort.text, "戦\n闘\n力");
    UnitSortWindow::SortAcsendingChange();
    UnitSortWindow::SetSortText(sort, direction);
    EXPECT_EQ(sort.text, "戦闘力");
    EXPECT_EQ(direction.text, "▲");
    // The flip is saved at once: a new run reads it back.
    Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
    EXPECT_TRUE(SortStatus::Instance().unit_sort_is_ascending);
    // A damaged record with a key out of range shows no label rather than failing.
    Saved(40, false);
    // The text still holds the previous label, so it has to be overwritten with an empty one, not
    // just left alone.
    UnitSortWindow::SetSortText(sort, direction);
    EXPECT_EQ(sort.text, "");
}

// A label's place in the list is the number that gets saved, so moving or inserting one would
// change what existing saves mean.
TEST_F(UnitSortWindowTest, LabelsAreTheKeysInOrder) {
    const auto& l = UnitSortWindow::LABEL();
    EXPECT_EQ(l.front(), "Lv");
    EXPECT_EQ(l[2], "レアリティ");
    EXPECT_EQ(l[3], "御霊強化");
    EXPECT_EQ(l[10], "精神力");
    EXPECT_EQ(l.back(), "素早さ");
}

}  // namespace
