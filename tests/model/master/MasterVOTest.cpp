/*
 * Loads sample tables into the master store and checks its look-ups, its handling of odd input and
 * what a second or failed load leaves behind. Tests that need unusual data edit a fresh
 * SampleMasters object and pass it to BuildMasters, either on the shared Instance or on a store of
 * their own. The static getters read the shared store, so Instance has to be loaded before they
 * can find rows. Fingerprint writes a store's scalar values as text for comparing whole stores;
 * pointer comparisons add whether the row objects themselves are the same.
 */
#include "model/master/MasterVO.h"

#include "BuildSettings.h"

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "model/master/MasterTestData.h"

using namespace Quillmere::Voranth2::VO;
namespace json = boost::json;

namespace {

class MasterStore : public VoranthTest::MasterTest {};

// Every described scalar member of every row of every table, in order.
template <class T>
void DumpRow(std::ostringstream& out, const T& row) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto d) {
        using M = std::remove_cv_t<std::remove_reference_t<decltype(row.*d.pointer)>>;
        // There is no last else: pointers, lists and nested rows add nothing, so a value such as
        // statusVO->hp is outside the fingerprint.
        if constexpr (std::is_arithmetic_v<M> || std::is_same_v<M, std::string>)
            out << d.name << '=' << row.*d.pointer << ';';
        else if constexpr (std::is_enum_v<M>)
            out << d.name << '=' << static_cast<int>(row.*d.pointer) << ';';
    });
    out << '\n';
}

template <class T>
void DumpList(std::ostringstream& out, const MasterList<T>& list) {
    // The row count marks where a table begins, so a row cannot move unnoticed from one table to
    // the next; a null list counts 0, like an empty one.
    out << "table " << (list ? list->size() : 0) << '\n';
    if (list)
        for (const auto& row : *list) DumpRow(out, *row);
}

// The tables are named by hand in a fixed order, so a new table is compared only once it has a
// line here. GameInfoVO is dereferenced, so the store must have been loaded.
std::string Fingerprint(const MasterVO& m) {
    std::ostringstream out;
    DumpRow(out, *m.GameInfoVO);
    DumpList(out, m.PlayerRankMasterVOs);
    DumpList(out, m.UnitMasterVOs);
    DumpList(out, m.UnitGradeAttrMasterVOs);
    DumpList(out, m.UnitGradeMasterVOs);
    DumpList(out, m.UnitPresentItemMasterVOs);
    DumpList(out, m.UnitLevelAttrMasterVOs);
    DumpList(out, m.UnitLevelMasterVOs);
    DumpList(out, m.UnitEnhancementAttrMasterVOs);
    DumpList(out, m.UnitEnhancementMasterVOs);
    DumpList(out, m.UnitHairColorMasterVOs);
    DumpList(out, m.ActiveAbilityMasterVOs);
    DumpList(out, m.ActiveAbilityEffectMasterVOs);
    DumpList(out, m.PassiveAbilityMasterVOs);
    DumpList(out, m.AwakeAbilityMasterVOs);
    DumpList(out, m.EnemyGroupMasterVOs);
    DumpList(out, m.EnemyUnitMasterVOs);
    DumpList(out, m.EnemyAttackEffectMasterVOs);
    DumpList(out, m.ItemMasterVOs);
    DumpList(out, m.EquipmentMasterVOs);
    DumpList(out, m.EquipmentComposingMasterVOs);
    DumpList(out, m.EquipmentLevelMasterVOs);
    DumpList(out, m.EquipmentLevelAttrMasterVOs);
    DumpList(out, m.EquipmentLevelPassiveMasterVOs);
    DumpList(out, m.RuneMasterVOs);
    DumpList(out, m.RuneLevelMasterVOs);
    DumpList(out, m.RunePassiveAttrMasterVOs);
    DumpList(out, m.RecipeMasterVOs);
    DumpList(out, m.RecipeRewardMasterVOs);
    DumpList(out, m.RecipeLevelMasterVOs);
    DumpList(out, m.QuestMasterVOs);
    DumpList(out, m.QuestGroupMasterVOs);
    DumpList(out, m.WorldMapMasterVOs);
    DumpList(out, m.AreaMasterVOs);
    DumpList(out, m.FieldMasterVOs);
    DumpList(out, m.MissionMasterVOs);
    DumpList(out, m.StoryMasterVOs);
    DumpList(out, m.StorySpeakerMasterVOs);
    DumpList(out, m.AchievementMasterVOs);
    DumpList(out, m.StampMasterVOs);
    DumpList(out, m.GachaMasterVOs);
    DumpList(out, m.TutorialMasterVOs);
    DumpList(out, m.TipsMasterVOs);
    DumpList(out, m.ShopMasterVOs);
    DumpList(out, m.UnitCatalogMasterVOs);
    DumpList(out, m.UnitCatalogRewardMasterVOs);
    DumpList(out, m.EnemyCatalogMasterVOs);
    DumpList(out, m.EnemyCatalogRewardMasterVOs);
    DumpList(out, m.GuildLevelMasterVOs);
    DumpList(out, m.LoginBonusMasterVOs);
    DumpList(out, m.LoginBonusRewardGroupMasterVOs);
    DumpList(out, m.LoginBonusRewardMasterVOs);
    return out.str();
}

std::vector<int> Codes(const std::vector<std::shared_ptr<UnitPresentItemMasterVO>>& rows) {
    std::vector<int> codes;
    for (const auto& r : rows) codes.push_back(r->code);
    return codes;
}

}  // namespace

TEST_F(MasterStore, KeysInAnyOrderBuildTheSameStore) {
    auto sample = VoranthTest::SampleMasters();
    MasterVO inOrder;
    inOrder.BuildMasters(sample);

    json::object reversed;
    std::vector<std::string> keys;
    for (const auto& kv : sample) keys.emplace_back(kv.key());
    // A Boost.JSON object keeps the order of insertion, so filling it from the last key to the
    // first reverses the order in which the load meets the keys.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) reversed[*it] = sample.at(*it);
    reversed["an_unknown_table"] = json::array{1, 2, 3};  // ignored
    MasterVO shuffled;
    shuffled.BuildMasters(reversed);

    EXPECT_EQ(Fingerprint(inOrder), Fingerprint(shuffled));
    // Equal fingerprints prove little if both are empty; a known name shows that rows were read.
    EXPECT_NE(Fingerprint(inOrder).find("name=灯火;"), std::string::npos);
}

TEST_F(MasterStore, BeforeTheFirstLoadTablesAreAbsentAndLookUpsFail) {
    // Before a load these getters for whole lists give null, while a look-up by key throws; after
    // a load the same kind of look-up gives null for a code with no row.
    EXPECT_EQ(MasterVO::GetGameInfoVO(), nullptr);
    EXPECT_EQ(MasterVO::GetTipsMasterVOList(), nullptr);
    EXPECT_EQ(MasterVO::GetFieldMasterVOList(), nullptr);
    EXPECT_THROW(MasterVO::GetItemMasterVO(1), MasterDataException);
    EXPECT_THROW(MasterVO::GetUnitMasterVO(1010), MasterDataException);
    EXPECT_THROW(MasterVO::GetQuestMasterVOsByFieldCode(10), MasterDataException);
    EXPECT_THROW(MasterVO::Instance()->Initialize(), MasterDataException);
}

TEST_F(MasterStore, DuplicateCodesFailOnlyWhereADictionaryIsKeyedByThem) {
    auto sample = VoranthTest::SampleMasters();
    auto& units = sample["unit_masters"].as_array();
    json::value twin = units[0];
    twin.as_object()["name"] = "二人目";
    units.push_back(twin);
    MasterVO::Instance()->BuildMasters(sample);
    ASSERT_EQ(MasterVO::Instance()->UnitMasterVOs->size(), units.size());
    // Both rows have the same code, and the look-up takes the earlier one rather than the twin at
    // the end.
    EXPECT_EQ(MasterVO::GetUnitMasterVO(1010)->name, "灯火");

    auto& items = sample["item_masters"].as_array();
    items.push_back(items[0]);
    // Items are indexed by code in itemMasterDic, so a repeated code fails the whole load.
    EXPECT_THROW(MasterVO::Instance()->BuildMasters(sample), MasterDataException);
}

TEST_F(MasterStore, GroupedRowsKeepTableOrder) {
    LoadSample();
    auto composing = MasterVO::GetEquipmentComposingMasterDic(5001);
    ASSERT_TRUE(composing);
    ASSERT_EQ(composing->size(), 2u);
    EXPECT_EQ((*composing)[0]->weight, 70);
    EXPECT_EQ((*composing)[1]->weight, 30);
    // A group without rows gives null, not an empty list, so callers have to test the pointer.
    EXPECT_EQ(MasterVO::GetEquipmentComposingMasterDic(9999), nullptr);

    auto levels = MasterVO::GetUnitLevelAttrDic(1);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->size(), 5u);  // a row for every level of the level masters
    // at(3) asks for level 3 and not for the fourth row, which is why a level may occur only once
    // in a group.
    EXPECT_EQ(levels->at(3)->statusVO->hp, 40);
    EXPECT_EQ(MasterVO::GetUnitGradeAttrDic(1)->at(2)->statusVO->p_offense, 10);
    EXPECT_EQ(MasterVO::GetUnitEnhancementAttrDic(1)->at(2)->statusVO->agility, 4);
    EXPECT_EQ(MasterVO::GetEquipmentLevelAttrDic(1)->at(3)->statusVO->p_defense, 8);
    EXPECT_EQ(MasterVO::GetEquipmentLevelPassiveDic(1)->at(2)->active_ability_use_mp_ratio, 10);
    EXPECT_EQ(MasterVO::GetUnitLevelAttrDic(42), nullptr);
}

TEST_F(MasterStore, NullElementsAndEmptyTables) {
    auto sample = VoranthTest::SampleMasters();
    // Boost.JSON takes the braces of string-led pairs as an object, so the array holds a null and
    // one row.
    sample["player_rank_masters"] = json::array{nullptr, {{"rank", 9}, {"max_ap", 40}}};
    sample["item_masters"] = json::array{};
    // A null game_info is accepted and gives a row of defaults, whereas leaving the key out fails
    // the load, as a later test shows.
    sample["game_info"] = nullptr;
    MasterVO::Instance()->BuildMasters(sample);
    const auto& ranks = *MasterVO::Instance()->PlayerRankMasterVOs;
    ASSERT_EQ(ranks.size(), 2u);
    // The null element keeps its place as a row of zeros instead of being dropped, so positions
    // match the JSON.
    EXPECT_EQ(ranks[0]->rank, 0);
    EXPECT_EQ(ranks[0]->max_ap, 0);
    EXPECT_EQ(MasterVO::GetPlayerRankMasterVO(9)->max_ap, 40);
    ASSERT_TRUE(MasterVO::GetGameInfoVO());
    EXPECT_EQ(MasterVO::GetGameInfoVO()->recover_ap_sec, 0);
    EXPECT_TRUE(MasterVO::Instance()->ItemMasterVOs->empty());
    EXPECT_TRUE(MasterVO::Instance()->itemMasterDic->empty());
    // Loaded but empty: null now, where the same call threw before the first load.
    EXPECT_EQ(MasterVO::GetItemMasterVO(1), nullptr);
    EXPECT_EQ(MasterVO::GetItemMasterVOByKind(6), nullptr);
}

TEST_F(MasterStore, ASecondLoadReplacesEverything) {
    LoadSample();
    // Holding the old list and row keeps them alive through the next load, which the checks below
    // rely on.
    auto oldTips = MasterVO::GetTipsMasterVOList();
    auto oldItem = MasterVO::GetItemMasterVO(10001);
    ASSERT_TRUE(oldItem);

    auto next = VoranthTest::SampleMasters();
    next["tips_masters"] = json::array{{{"id", 7}, {"code", 7}, {"kind", 0}, {"content", "新しい"}}};
    next["item_masters"] = json::array{{{"code", 10001}, {"name", "新団子"}, {"kind", 12}}};
    MasterVO::Instance()->BuildMasters(next);

    EXPECT_EQ(oldTips->size(), 2u);  // a list handed out earlier stays that load's
    ASSERT_EQ(MasterVO::GetTipsMasterVOList()->size(), 1u);
    EXPECT_EQ(MasterVO::GetTipsMasterVOList()->front()->content, "新しい");
    EXPECT_EQ(MasterVO::GetItemMasterVO(10001)->name, "新団子");
    // The code is the same but the row is a new object, and 10002, which the new table lacks, is
    // gone: tables are replaced, not merged.
    EXPECT_NE(MasterVO::GetItemMasterVO(10001), oldItem);
    EXPECT_EQ(MasterVO::GetItemMasterVO(10002), nullptr);
    EXPECT_EQ(MasterVO::Instance()->ItemMasterVOs->size(), 1u);

    // Loading the same data twice is the same as loading it once.
    MasterVO once;
    // The shared store has taken the sample and then next, while once has seen only next, so equal
    // texts mean that no scalar value of the sample remains.
    once.BuildMasters(next);
    EXPECT_EQ(Fingerprint(once), Fingerprint(*MasterVO::Instance()));
}

TEST_F(MasterStore, AFailedLoadReportsAndLeavesThePreviousStoreWhole) {
    using Edit = std::function<void(json::object&)>;
    // edit breaks a fresh sample in one way, and named is the text that the exception's message
    // must contain.
    struct Case {
        const char* what;
        const char* named;  // the message names the key at fault
        Edit edit;
    };
    std::vector<Case> cases = {
        {"a missing table", "\"quest_masters\"", [](json::object& m) { m.erase("quest_masters"); }},
        {"missing game info", "\"game_info\"", [](json::object& m) { m.erase("game_info"); }},
        {"a null table", "\"stamp_masters\"", [](json::object& m) { m["stamp_masters"] = nullptr; }},
        {"a table that is an object", "\"tips_masters\"", [](json::object& m) { m["tips_masters"] = json::object{}; }},
        {"a string for an int", "\"login_bonus_reward_masters\"",
         [](json::object& m) { m["login_bonus_reward_masters"].as_array()[0].as_object()["day"] = "1"; }},
        {"a required key missing", "\"equipment_masters\"",
         [](json::object& m) { m["equipment_masters"].as_array()[1].as_object().erase("equipment_type"); }},
        {"a repeated level in a group", "\"unit_level_attr_masters\"",
         [](json::object& m) {
             // Repeating the first row gives its group the same level twice, which the dictionary
             // by level cannot hold.
             auto& rows = m["unit_level_attr_masters"].as_array();
             rows.push_back(rows[0]);
         }},
        {"a repeated achievement code", "\"achievement_masters\"",
         [](json::object& m) {
             // Achievement codes must be unique too, unlike the unit codes in the test of
             // duplicates above.
             auto& rows = m["achievement_masters"].as_array();
             rows.push_back(rows[0]);
         }},
        {"not an object", "object", [](json::object& m) { m.clear(); }},
    };
    LoadSample();
    auto store = MasterVO::Instance();
    auto before = Fingerprint(*store);
    auto item = MasterVO::GetItemMasterVO(10001);
    auto levels = MasterVO::GetUnitLevelAttrDic(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto broken = VoranthTest::SampleMasters();
        c.edit(broken);
        json::value input = broken;
        // An edit that clears the object stands for input that is not an object at all, so an
        // array goes in instead.
        if (broken.empty()) input = json::array{};
        try {
            store->BuildMasters(input);
            ADD_FAILURE() << "the load succeeded";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        EXPECT_EQ(MasterVO::Instance(), store);
        EXPECT_EQ(Fingerprint(*store), before);
        // Equal pointers show that the old rows and dictionaries are still in use, not rebuilt
        // with the same values.
        EXPECT_EQ(MasterVO::GetItemMasterVO(10001), item);
        EXPECT_EQ(MasterVO::GetUnitLevelAttrDic(1), levels);
    }
}

TEST_F(MasterStore, FirstAndAllMatchLookUpsWalkTableOrder) {
    LoadSample();
    EXPECT_EQ(MasterVO::GetItemMasterVOByKind(ItemMasterVO::ITEM_KIND::MATERIAL)->code, 10001);
    EXPECT_EQ(MasterVO::GetItemMasterVOByKind(ItemMasterVO::ITEM_KIND::EQUIPMENT, 5002)->code, 20002);
    EXPECT_EQ(MasterVO::GetItemMasterVOByKind(ItemMasterVO::ITEM_KIND::EQUIPMENT, 1), nullptr);
    // Level first, then the group.
    auto level = MasterVO::GetEquipmentLevelMasterVO(3, 1);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->level, 3);
    // The same numbers swapped find nothing, which pins the order of the arguments.
    EXPECT_EQ(MasterVO::GetEquipmentLevelMasterVO(1, 3), nullptr);

    struct GroupCase {
        std::vector<int> groups;
        std::vector<int> codes;
    };
    // {2, 1} gives 1, 2, 3 in table order, not group 2 first, and {1, 1} gives 1 and 3 once each.
    // An empty list or an unknown group gives an empty result.
    for (const auto& c : std::vector<GroupCase>{{{}, {}}, {{2, 1}, {1, 2, 3}}, {{1, 1}, {1, 3}}, {{7}, {}}}) {
        EXPECT_EQ(Codes(MasterVO::GetUnitPresentItemMasterVOsByPresentItemGroups(c.groups)), c.codes);
    }
    EXPECT_EQ(MasterVO::GetAwakeAbilityMasterVOListByAbilityGroups({1}).size(), 4u);

    EXPECT_EQ(MasterVO::GetStampMasterVO("stamp_001")->display_name, "よろしく");
    // Stamp names are matched with regard to case.
    EXPECT_EQ(MasterVO::GetStampMasterVO("STAMP_001"), nullptr);
    EXPECT_EQ(MasterVO::GetUnitMasterVOByAssetName("pc_2010")->code, 2010);
    EXPECT_EQ(MasterVO::PickAdminMessageUnitMasterVO()->asset_name, "pc_1010");
    EXPECT_EQ(MasterVO::GetShopMasterVOByFieldObjectCode(101)->name, "よろず屋");
    EXPECT_EQ(MasterVO::GetFieldMasterVOsByKind(FieldMasterVO::KIND::home).front()->name, "本拠地");
    EXPECT_EQ(MasterVO::GetQuestMasterVOsByFieldCode(10).size(), 2u);
    EXPECT_EQ(MasterVO::GetQuestMasterVO(1), MasterVO::GetQuestMasterMasterVO(1));
    EXPECT_EQ(MasterVO::GetTutorialAnimationStoryMasterVOs().size(), 1u);
    EXPECT_EQ(MasterVO::GetUnitCatalogRewardMasterVOs(1010).size(), 3u);
    EXPECT_EQ(MasterVO::GetEnemyCatalogRewardMasterVOs(501).size(), 3u);
    EXPECT_EQ(MasterVO::GetLoginBonusRewardMasterVOs(1).size(), 7u);
    EXPECT_EQ(MasterVO::GetCurrentRecipeRewardMasterVOs(70001, 1).size(), 1u);
    // The recipe has a reward for 1 but none for 2, and no match is an empty list here, not null.
    EXPECT_EQ(MasterVO::GetCurrentRecipeRewardMasterVOs(70001, 2).size(), 0u);
    EXPECT_EQ(MasterVO::GetUnitEnhancementMasterVOByEnhanceGroupAndLevel(1, 2)->code, 3);
    EXPECT_EQ(MasterVO::GetUnitGradeMasterVOByGradeGroupAndGrade(1, UnitGradeMasterVO::MAX_GRADE)->code, 5);
}

TEST_F(MasterStore, DerivedNumbersNeedTheirRows) {
    LoadSample();
    // These return plain numbers, which have no null to say that a row is missing, so an unknown
    // group or level throws.
    EXPECT_EQ(MasterVO::GetNextUnitExp(1, 2), 80);
    EXPECT_EQ(MasterVO::GetUnitExpMaxLevel(1), 5);
    EXPECT_EQ(MasterVO::GetMaxLeveUnitEnhancementMasterVOByEnhancementGroup(1), 2);
    EXPECT_EQ(MasterVO::GetEquipmentMaxLevel(1), 3);
    EXPECT_THROW(MasterVO::GetNextUnitExp(1, 99), MasterDataException);
    EXPECT_THROW(MasterVO::GetUnitExpMaxLevel(99), MasterDataException);
    EXPECT_THROW(MasterVO::GetMaxLeveUnitEnhancementMasterVOByEnhancementGroup(99), MasterDataException);
    EXPECT_THROW(MasterVO::GetEquipmentMaxLevel(99), MasterDataException);
}

TEST_F(MasterStore, GachaListsAreAbsentWhenTheRowHasNone) {
    auto sample = VoranthTest::SampleMasters();
    auto& gachas = sample["gacha_masters"].as_array();
    // One list is left out and the other sent as null; both end up absent.
    json::object bare = {{"id", 9}, {"code", 9}, {"title", "無印"}, {"button_masters", nullptr}};
    gachas.push_back(bare);
    MasterVO::Instance()->BuildMasters(sample);
    EXPECT_EQ(MasterVO::GetGachaItemMasterVOsByGachaCode(9), nullptr);
    EXPECT_EQ(MasterVO::GetGachaButtonMasterVOsByGachaCode(9), nullptr);
    // Code 10 has no gacha row at all and gives the same null, so the result does not tell the two
    // situations apart.
    EXPECT_EQ(MasterVO::GetGachaItemMasterVOsByGachaCode(10), nullptr);
    ASSERT_TRUE(MasterVO::GetGachaButtonMasterVOsByGachaCode(1));
    EXPECT_EQ(MasterVO::GetGachaButtonMasterVOsByGachaCode(1)->size(),
              gachas[0].as_object()["button_masters"].as_array().size());
}

TEST_F(MasterStore, PackagedAssetAddress) {
    EXPECT_EQ(MasterVO::ASSET_ADDRESS(), std::string(BuildSettings::kAssetRootPath) + "/Masters/masters");
}
