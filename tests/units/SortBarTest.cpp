/*
 * Builds a sort bar on a test canvas and checks the order in which units come out of it, both from
 * the picker's own sort and on the strip. A chosen key goes from a tapped picker button through
 * the bar to the strip and into the saved SortInfo, which a later bar starts from. Party members
 * and favourites come before the key's order, and a position regroups units without dropping them.
 * These all read shared state, so a test loads the masters, creates units and parties, and then
 * builds the bar.
 */
#include <gtest/gtest.h>

#include "core/save/SavedRecords.h"
#include "core/save/SortInfo.h"
#include "model/units/PartyVOs.h"
#include "model/units/UnitVOs.h"
#include "platform/ui/EventSystem.h"
#include "units/SortMainController.h"
#include "units/SortSelectController.h"
#include "units/UnitIconController.h"
#include "units/UnitListScroller.h"
#include "windows/icons/IconTestSupport.h"

namespace {

using Quillmere::Voranth2::Scenes::SortSelectController;
using Quillmere::Voranth2::Scenes::UnitMenu::SortInfo;
using Quillmere::Voranth2::Scenes::UnitMenu::SortMainController;
using Quillmere::Voranth2::VO::UnitVO;
using Key = SortSelectController::UNIT_SORT_STATUS;
namespace json = boost::json;

// A null entry becomes 0, so a leading empty icon can be compared as {0, 4, 2}.
std::vector<int> Ids(const std::vector<std::shared_ptr<UnitVO>>& list) {
    std::vector<int> ids;
    for (const auto& u : list) ids.push_back(u ? u->id : 0);
    return ids;
}

class SortBarTest : public IconTest::IconFixture {
protected:
    void SetUp() override {
        IconTest::IconFixture::SetUp();
        Platform::EventSystem::Current().pixelDragThreshold = 0;
    }
    void TearDown() override {
        // Parties left in place would put their units in front in the next test's order.
        Quillmere::Voranth2::VO::PartyVOs::List().clear();
        IconTest::IconFixture::TearDown();
    }
    // The bar is returned after one loop step but not yet initialised. A test that reads the strip
    // calls Initialize itself; the picker's own sort works without it.
    std::shared_ptr<SortMainController> Bar() {
        auto bar = Quillmere::Voranth2::Scenes::UnitMenu::BuildSortBar(canvasObject);
        Platform::Loop::Instance().Step();
        return bar;
    }
    // The units the strip shows, in order.
    static std::vector<int> Strip(const SortMainController& bar) { return Ids(bar._UnitListController->unitList()); }
    // The outer position gives the party's index, counted from 1, and the inner one the
    // unit_index, counted from 0. {{3}, {2}, {5}} makes parties 1, 2 and 3 with one unit each.
    static void Parties(std::initializer_list<std::initializer_list<int>> parties) {
        json::array list;
        int index = 1;
        for (const auto& ids : parties) {
            json::array units;
            int at = 0;
            for (int id : ids) units.push_back(json::object{{"unit_id", id}, {"unit_index", at++}});
            list.push_back(json::object{{"kind", 0}, {"index", index++}, {"party_units", units}});
        }
        Quillmere::Voranth2::VO::PartyVOs::Create(list);
    }
};

TEST_F(SortBarTest, KeySortBreaksTiesByIdInTheKeysDirectionAndNeverReordersItsInput) {
    // Unit 1 costs 12 and unit 2 costs 7; grade 2 takes 10 off the current cost.
    Table("unit_grade_masters")[1].as_object()["dec_cost"] = 10;
    Load();
    auto a = Own(3, 1, {{"level", 2}, {"grade", 2}, {"unit_grade_code", 2}});  // cost 12, current 2
    auto b = Own(8, 2, {{"level", 2}});                                         // cost 7
    auto c = Own(5, 2, {{"level", 1}});
    // Guards the COST cases: a costs 12 but currently 2, while b costs 7. Sorting by the current
    // cost would put unit 3 last in descending order, not first.
    ASSERT_LT(a->currentCost(), b->currentCost());
    const std::vector<std::shared_ptr<UnitVO>> given{c, a, b};

    struct Case {
        Key key;
        bool ascending;
        std::vector<int> order;
    };
    const Case cases[] = {
        {Key::LEVEL, false, {8, 3, 5}},  // equal levels: larger id first
        {Key::LEVEL, true, {5, 3, 8}},   // equal levels: smaller id first
        {Key::COST, false, {3, 8, 5}},   // by the master's cost, not the current one
        {Key::COST, true, {5, 8, 3}},
        {Key::RARITY, false, {8, 5, 3}},  // all equal: by id only
    };
    auto bar = Bar();
    auto& picker = *bar->_SortSelectController;
    for (const auto& c2 : cases) {
        picker.UnitSortStatus(c2.key);
        EXPECT_EQ(Ids(picker.SortUnitList(given, c2.ascending)), c2.order)
            << static_cast<int>(c2.key) << (c2.ascending ? " ascending" : " descending");
        EXPECT_EQ(picker.ButtonLabel(), picker.Caption(static_cast<int>(c2.key)));
    }
    EXPECT_EQ(Ids(given), (std::vector<int>{5, 3, 8})) << "the given list keeps its order";

    // A key outside the table: the given list itself, the label as it was.
    picker.ButtonLabel("before");
    picker.UnitSortStatus(static_cast<Key>(24));
    // Descending order is asked for, and 5, 3, 8 matches none of the descending orders in the
    // table above, so a sort by a leftover key would show up here.
    EXPECT_EQ(Ids(picker.SortUnitList(given, false)), (std::vector<int>{5, 3, 8}));
    EXPECT_EQ(picker.ButtonLabel(), "before");
    // An empty list still takes the chosen key's caption.
    picker.UnitSortStatus(Key::GRADE);
    EXPECT_TRUE(picker.SortUnitList({}, true).empty());
    EXPECT_EQ(picker.ButtonLabel(), "グレード順");
}

TEST_F(SortBarTest, ChoosingAKeySavesRefreshesAndClosesThePickerEvenForTheChosenKey) {
    Load();
    Own(1, 1, {{"level", 3}});
    Own(2, 2, {{"level", 1}});
    Own(3, 1, {{"level", 2}});
    auto bar = Bar();
    EXPECT_EQ(bar->_sortSelectText->text, "レアリティ順") << "until the first refresh";
    bar->Initialize(nullptr);
    EXPECT_EQ(Strip(*bar), (std::vector<int>{3, 2, 1})) << "rarity all equal: by id";
    EXPECT_EQ(bar->_sortSelectText->text, "レアリティ順");

    // The first pass moves from rarity to level; the second picks level while it is already chosen
    // and must still refresh, save and close.
    for (int key : {1, 1}) {
        // Set back to true in each pass, so the false checked below comes from this pass's tap and
        // not from the one before.
        SortInfo::Instance().is_default_sort = true;
        Platform::Tap(bar->_sortSelectButton->object());
        ASSERT_TRUE(bar->_sortSelectObject->activeSelf());
        Platform::Tap(bar->_SortSelectController->_sortButtons[static_cast<size_t>(key)]->object());
        EXPECT_FALSE(bar->_sortSelectObject->activeSelf());
        EXPECT_EQ(Strip(*bar), (std::vector<int>{1, 3, 2}));
        EXPECT_EQ(bar->_sortSelectText->text, "レベル順");
        EXPECT_FALSE(SortInfo::Instance().is_default_sort);
    }
    // A hidden picker reacts to nothing.
    Platform::Tap(bar->_SortSelectController->_sortButtons[2]->object());
    EXPECT_EQ(bar->UnitSortStatus(), Key::LEVEL);

    // A new process reads the choice back, and a new bar starts from it.
    Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
    // With the cache gone the record has to come from storage, so this fails if the tap changed
    // the key in memory alone.
    EXPECT_EQ(SortInfo::Instance().current_sort, 1);
    EXPECT_FALSE(SortInfo::Instance().is_default_sort);
    auto again = Bar();
    EXPECT_EQ(again->UnitSortStatus(), Key::LEVEL);
    EXPECT_FALSE(again->ascending());
}

TEST_F(SortBarTest, PartyMembersComeBeforeFavouritesAndAPositionMovesItsUnitsFirst) {
    Table("unit_masters")[1].as_object()["role"] = 7;  // unit 2 fights at the back
    Load();
    for (int id = 1; id <= 7; ++id) Own(id, id % 2 ? 1 : 2);
    UnitVO* favourite = Quillmere::Voranth2::VO::UnitVOs::FindById(6).get();
    favourite->bookmark_flg = true;
    Quillmere::Voranth2::VO::UnitVOs::FindById(1)->bookmark_flg = true;
    Parties({{3}, {2}, {5}});  // first, second, third party
    auto bar = Bar();
    // The orders below need both switches on, so the test stops here if a new bar starts
    // otherwise.
    ASSERT_TRUE(bar->bookmarkFirst());
    ASSERT_TRUE(bar->partyFirst());
    bar->Initialize(nullptr);
    // Parties in order, then the favourites in no party, then the rest; each by id descending.
    EXPECT_EQ(Strip(*bar), (std::vector<int>{3, 2, 5, 6, 1, 7, 4}));
    EXPECT_EQ(Ids(bar->SortUnitList()), Strip(*bar)) << "the bar's list is the strip's";

    // The position button: all, front, middle, back, all; back moves the back row first.
    std::vector<std::string> labels;
    for (int i = 0; i < 4; ++i) {
        Platform::Tap(bar->_filterPositionButton->object());
        labels.push_back(bar->_filterText->text);
        // True on the third tap. The last group, 7 and 4, turns into 4, 7 because unit 4 is in the
        // back row; unit 5 stays ahead of the favourites although it is not.
        if (bar->filterNumber() == 3) {
            // Unit 2, 4 and 6 are the back row; party and favourites still lead.
            EXPECT_EQ(Strip(*bar), (std::vector<int>{3, 2, 5, 6, 1, 4, 7}));
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"前衛", "中衛", "後衛", "全て"}));
    EXPECT_EQ(Strip(*bar).size(), 7u) << "grouping removes no unit";

    // Party-first off: the favourites lead.
    Platform::Tap(bar->_filterPartyButton->object());
    EXPECT_EQ(bar->_filterPartyText->text, "編成順OFF");
    // Units 3, 2 and 5 lose their party place and join the rest by id descending, behind
    // favourites 6 and 1.
    EXPECT_EQ(Strip(*bar), (std::vector<int>{6, 1, 7, 5, 4, 3, 2}));
    Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
    EXPECT_FALSE(SortInfo::Instance().is_filter_party) << "saved at once";
}

TEST_F(SortBarTest, UpdatePositionTakesZeroToFourAndIgnoresAnythingElse) {
    Load();
    Own(1, 1);
    auto bar = Bar();
    bar->Initialize(nullptr);
    struct Case {
        int position;
        std::string label;
        int listPosition;
    };
    // The cases share one bar and run in order. 0 and 4 carry the same label yet stay distinct
    // positions, and -1 and 5 follow 2, so ignoring them shows as 中衛 and 2 being kept.
    const Case cases[] = {{1, "前衛", 1}, {4, "全て", 4}, {3, "後衛", 3}, {0, "全て", 0},
                          {2, "中衛", 2}, {-1, "中衛", 2}, {5, "中衛", 2}};
    for (const auto& c : cases) {
        bar->UpdatePosition(c.position);
        EXPECT_EQ(bar->_filterText->text, c.label) << c.position;
        EXPECT_EQ(static_cast<int>(bar->UnitPosition()), c.listPosition) << c.position;
    }
}

TEST_F(SortBarTest, ACallerGivenListKeepsItsMembersUntilTheFullListReturns) {
    Load();
    for (int id = 1; id <= 4; ++id) Own(id, 1);
    auto bar = Bar();
    bar->Initialize(nullptr);
    auto given = std::vector<std::shared_ptr<UnitVO>>{Quillmere::Voranth2::VO::UnitVOs::FindById(2),
                                                      Quillmere::Voranth2::VO::UnitVOs::FindById(4)};
    bar->SetSpcificList(given);
    EXPECT_EQ(Ids(bar->SortUnitList()), (std::vector<int>{4, 2}));
    Own(9, 1);  // a new unit meanwhile
    // Sorting again works on the given members, so unit 9 stays out although it now exists;
    // ReturnUnitList below picks it up.
    bar->UpdateSortUnitList();
    EXPECT_EQ(Ids(bar->SortUnitList()), (std::vector<int>{4, 2}));
    EXPECT_EQ(Ids(bar->_UnitListController->_scrollContent->list()), (std::vector<int>{0, 4, 2}))
        << "an empty icon leads in possession mode";
    bar->ReturnUnitList();
    EXPECT_EQ(Ids(bar->SortUnitList()), (std::vector<int>{9, 4, 3, 2, 1}));

    // An empty given list still counts as given: the none text appears, and the bar does not fall
    // back to the owned units.
    bar->SetSpcificList({});
    EXPECT_TRUE(bar->_possessionNoneText->activeSelf());
    EXPECT_TRUE(bar->SortUnitList().empty());
}

}  // namespace
