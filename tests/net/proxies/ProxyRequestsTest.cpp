/*
 * Checks what the proxies put on the wire. The first test walks a table in which a row pairs one
 * proxy call with the method, path, query and body keys it must produce. It sends the rows one
 * after another and picks each new request out of those recorded for its path. Bodies are compared
 * there by key and JSON kind, not by value. The second test covers values for two calls that carry
 * id lists, where order, repeats and zeros matter.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <map>
#include <string>

#include "core/util/JsonRead.h"
#include "model/player/ItemVOs.h"
#include "model/units/UnitVOs.h"
#include "model/player/PresentVOs.h"
#include "net/proxies/AchievementProxy.h"
#include "net/proxies/BattleProxy.h"
#include "net/proxies/CatalogProxy.h"
#include "net/proxies/GachaProxy.h"
#include "net/proxies/InventoryProxy.h"
#include "net/proxies/LoginBonusProxy.h"
#include "net/proxies/MarketProxy.h"
#include "net/proxies/PresentBoxProxy.h"
#include "net/proxies/RecipeProxy.h"
#include "net/proxies/ShopProxy.h"
#include "net/proxies/EquipmentProxy.h"
#include "net/proxies/FieldActionProxy.h"
#include "net/proxies/FieldProxy.h"
#include "net/proxies/MatchingProxy.h"
#include "net/proxies/MissionProxy.h"
#include "net/proxies/QuestProxy.h"
#include "net/proxies/WorldMapProxy.h"
#include "net/proxies/ItemProxy.h"
#include "net/proxies/NoticeIconProxy.h"
#include "net/proxies/PartyProxy.h"
#include "net/proxies/RuneProxy.h"
#include "net/proxies/UnitProxy.h"
#include "net/support/ProxyFixture.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2::Proxy;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Core::Util::JsonRead;

namespace {

// What one operation must put on the wire.
struct Wire {
    // Goes into the failure trace only. Two rows can share a path, as the two LoadSelfUnits rows
    // do, so the label is what tells them apart.
    std::string label;
    // Deferred so that the loop can count the earlier requests first and fire the call afterwards.
    // The operation's return value is dropped, and rows that spell out a callback argument pass
    // nullptr, because the outcome is judged from the recorded request alone.
    std::function<void()> send;
    // Also selects the checks: a "GET" row must have an empty request body, while any other row
    // has its body read and compared with the map below.
    std::string method;
    // Ids that belong in the URL are already filled in, which pins down the argument that supplies
    // them. Equip(1, 5, 103) must reach /api/units/5/equip.json and AccessoryEquip(3, 12, 103)
    // must reach /api/units/12/equip.json, so in both the second argument is the unit.
    std::string path;
    // Compared as raw text, separators included. The id list of LoadSelfUnits is expected with a
    // leading ampersand, while single parameters such as field_object_code=101 have none, so
    // tidying either form in a proxy fails its row.
    std::string query;
    // Each key the operation writes into its POST body, with the JSON kind of its value.
    std::map<std::string, std::string> body;
};

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class ProxyRequestsTest : public ProxyTest {};

// A new proxy operation is covered by adding one row to the table. The rows run in order within
// one test and share its state, so a row may see what earlier calls have changed.
TEST_F(ProxyRequestsTest, EachOperationSendsItsMethodPathAndBodyKeys) {
    // A lambda rather than a stored pointer, so the lookup happens when a row is sent and finds
    // whatever object the collection holds by then. Many rows dereference the result directly,
    // which makes the presence of unit 5 a precondition of the table.
    auto unit = [] { return VO::UnitVOs::FindById(5); };
    // Builds a new ability for each call, so no row can be affected by what an earlier operation
    // did to the object. Only the id is filled in, as the rows using it expect nothing else of the
    // ability in the body.
    auto ability = [] {
        auto a = std::make_shared<VO::ActiveAbilityVO>();
        a->id = 503;  // unit 5's free skill
        return a;
    };
    // The passive counterpart of the helper above. The rows using it expect passive_ability_id
    // instead of active_ability_id, so mixing up the two kinds in a proxy shows as a wrong key.
    auto passive = [] {
        auto a = std::make_shared<VO::PassiveAbilityVO>();
        a->id = 511;  // unit 5's free passive
        return a;
    };
    // This object and the item below are captured by reference in the table's lambdas. They have
    // to stay in scope until the loop has sent the rows, so neither can move into a narrower
    // block.
    VO::UnitPresentItemMasterVO present;
    // Reaches the request as unit_present_item_code. The table checks that the key holds an
    // integer; the value 3 itself is not compared.
    present.code = 3;
    VO::ItemVO dye;
    // The hair colour row expects item_code, the code of the kind of item, and no other key.
    // Sending the id of an owned item under another name would fail it.
    dye.item_code = 10001;

    // An empty map on a POST row is a real expectation: the operation may add no keys of its own.
    // The kinds are as strict as the names. Numbers passed to the market's exhibit, buy and cancel
    // calls must arrive as strings, and so must Forge's target_ids, although recipe_code and count
    // stay integers. TutorialGacha is given no code by the caller, yet tutorial_code is expected,
    // so the proxy has to supply it.
    const std::vector<Wire> table = {
        {"LoadSelfUnits all", [] { UnitProxy().LoadSelfUnits(nullptr); }, "GET", "/api/units.json", "", {}},
        {"LoadSelfUnits ids", [] { UnitProxy().LoadSelfUnits(nullptr, {5, 12, 30}); }, "GET", "/api/units.json",
         "&ids[]=5&ids[]=12&ids[]=30", {}},
        {"LevelUpWithMoney", [&] { UnitProxy().LevelUpWithMoney(*unit(), 100, nullptr); }, "POST",
         "/api/units/5/level_up_with_money.json", "", {{"money", "int"}}},
        {"GradeUP", [&] { UnitProxy().GradeUP(*unit(), nullptr); }, "POST", "/api/units/5/grade_up.json", "", {}},
        {"PresentItem", [&] { UnitProxy().PresentItem(*unit(), present, nullptr); }, "POST",
         "/api/units/5/present_item.json", "", {{"unit_present_item_code", "int"}}},
        {"Enhancement", [&] { UnitProxy().Enhancement(*unit(), nullptr); }, "POST", "/api/units/5/enhancement.json",
         "", {}},
        {"AddAwakeAbility", [&] { UnitProxy().AddAwakeAbility(*unit(), 2, nullptr); }, "POST",
         "/api/units/5/add_awake_ability.json", "", {{"awake_ability_code", "int"}}},
        {"ChangeHairColor", [&] { UnitProxy().ChangeHairColor(unit(), dye, nullptr); }, "POST",
         "/api/units/5/change_hair_color.json", "", {{"item_code", "int"}}},
        {"SetActiveAbility", [&] { UnitProxy().SetActiveAbility(*unit(), ability(), 2, nullptr); }, "POST",
         "/api/units/5/set_active_ability.json", "", {{"active_ability_id", "int"}, {"slot_num", "int"}}},
        {"UnsetActiveAbility", [&] { UnitProxy().UnsetActiveAbility(*unit(), ability(), nullptr); }, "POST",
         "/api/units/5/unset_active_ability.json", "", {{"active_ability_id", "int"}}},
        {"SetPassiveAbility", [&] { UnitProxy().SetPassiveAbility(*unit(), passive(), 2, nullptr); }, "POST",
         "/api/units/5/set_passive_ability.json", "", {{"passive_ability_id", "int"}, {"slot_num", "int"}}},
        {"UnsetPassiveAbility", [&] { UnitProxy().UnsetPassiveAbility(*unit(), passive(), nullptr); }, "POST",
         "/api/units/5/unset_passive_ability.json", "", {{"passive_ability_id", "int"}}},
        {"Possession", [&] { UnitProxy().Possession(unit(), *VO::UnitVOs::FindById(9), nullptr); }, "POST",
         "/api/units/5/possession.json", "", {{"from_unit_id", "int"}}},
        {"Unpossession", [&] { UnitProxy().Unpossession(unit(), nullptr); }, "POST", "/api/units/5/unpossession.json",
         "", {}},
        {"ResetHairColor", [&] { UnitProxy().ResetHairColor(unit(), nullptr); }, "POST",
         "/api/units/5/reset_hair_color.json", "", {}},
        {"ChangeUnitBookmark", [&] { UnitProxy().ChangeUnitBookmark(unit(), nullptr); }, "POST",
         "/api/units/5/change_unit_bookmark.json", "", {}},
        {"Equip", [] { UnitProxy().Equip(1, 5, 103, nullptr); }, "POST", "/api/units/5/equip.json", "",
         {{"equipment_id", "int"}, {"position", "int"}}},
        {"AccessoryEquip", [] { UnitProxy().AccessoryEquip(3, 12, 103, nullptr); }, "POST",
         "/api/units/12/equip.json", "", {{"equipment_id", "int"}, {"position", "int"}}},
        {"Unequip", [] { UnitProxy().Unequip(9, 101, nullptr); }, "POST", "/api/units/9/unequip.json", "",
         {{"equipment_id", "int"}}},
        {"EquipRune", [] { UnitProxy().EquipRune(12, 202, nullptr); }, "POST", "/api/units/12/equip_rune.json", "",
         {{"rune_id", "int"}}},
        {"SellEquipments", [] { EquipmentProxy().SellEquipments({103}, nullptr); }, "POST",
         "/api/equipments/sell.json", "", {{"ids", "array"}}},
        {"Compose", [] { EquipmentProxy().Compose(102, {103}, nullptr); }, "POST", "/api/equipments/compose.json",
         "", {{"equipment_id", "int"}, {"material_equipment_ids", "array"}}},
        {"Expand", [] { EquipmentProxy().Expand(nullptr); }, "POST", "/api/equipments/expand.json", "", {}},
        {"Break", [] { RuneProxy().Break({202}, nullptr); }, "POST", "/api/runes/break.json", "", {{"ids", "array"}}},
        {"Levelup", [] { RuneProxy().Levelup(201, nullptr); }, "POST", "/api/runes/201/levelup.json", "", {}},
        {"SellItem", [] { ItemProxy().SellItem(10001, 2); }, "POST", "/api/items/sell.json", "",
         {{"item_code", "int"}, {"num", "int"}}},
        {"LoadSelfParties", [] { PartyProxy().LoadSelfParties(); }, "GET", "/api/parties.json", "", {}},
        {"UpdateAllParty", [] { PartyProxy().UpdateAllParty(0, {5, 9, 0, 0}, nullptr); }, "POST",
         "/api/parties/update_all.json", "", {{"kind", "int"}, {"unit_ids", "array"}}},
        {"NoticeIcon Load", [] { NoticeIconProxy().Load(); }, "GET", "/api/notice_icons.json", "", {}},
        {"Quest Load", [] { QuestProxy().Load(); }, "GET", "/api/quests.json", "", {}},
        {"StartField", [] { QuestProxy().StartField(2); }, "POST", "/api/quests/2/start_field.json", "", {}},
        {"JoinRaidField", [] { QuestProxy().JoinRaidField(2); }, "POST", "/api/quests/2/join_raid_field.json", "",
         {}},
        {"Quest Achieve", [] { QuestProxy().Achieve(2); }, "POST", "/api/quests/2/achieve.json", "", {}},
        {"Mission Load", [] { MissionProxy().Load(); }, "GET", "/api/missions.json", "", {}},
        {"Mission Accept", [] { MissionProxy().Accept(3); }, "POST", "/api/missions/3/accept.json", "", {}},
        {"Mission Achieve", [] { MissionProxy().Achieve(); }, "POST", "/api/missions/achieve.json", "", {}},
        {"Mission Cancel", [] { MissionProxy().Cancel(); }, "POST", "/api/missions/cancel.json", "", {}},
        {"WorldMap Load", [] { WorldMapProxy().Load(); }, "GET", "/api/world_maps.json", "", {}},
        {"JoinTown", [] { FieldProxy().JoinTown(); }, "POST", "/api/fields/join_town.json", "", {}},
        {"ListCh", [] { FieldProxy().ListCh(nullptr); }, "POST", "/api/fields/list_ch.json", "", {}},
        {"ChangeCh", [] { FieldProxy().ChangeCh("2", nullptr); }, "POST", "/api/fields/change_ch.json", "",
         {{"channel", "string"}}},
        {"Leave", [] { FieldProxy().Leave(); }, "POST", "/api/fields/leave.json", "", {}},
        {"Field Reload", [] { FieldProxy().Reload(); }, "POST", "/api/fields/reload.json", "", {}},
        {"Notifications", [] { (void)FieldProxy().LoadNotifications(); }, "GET", "/api/fields/notifications.json", "",
         {}},
        {"Standing", [] { FieldActionProxy().Standing(); }, "POST", "/api/field_actions/standing.json", "", {}},
        {"Cheering", [] { FieldActionProxy().Cheering(8); }, "POST", "/api/field_actions/cheering.json", "",
         {{"player_id", "int"}}},
        {"Cheered", [] { FieldActionProxy().Cheered(); }, "POST", "/api/field_actions/cheered.json", "", {}},
        {"TreasureBox", [] { FieldActionProxy().TreasureBox(1001); }, "POST", "/api/field_actions/treasure_box.json",
         "", {{"code", "int"}}},
        {"Mining", [] { FieldActionProxy().Mining(1002); }, "POST", "/api/field_actions/mining.json", "",
         {{"code", "int"}}},
        {"Harvesting", [] { FieldActionProxy().Harvesting(1002); }, "POST", "/api/field_actions/harvesting.json",
         "", {{"code", "int"}}},
        {"Felling", [] { FieldActionProxy().Felling(1002); }, "POST", "/api/field_actions/felling.json", "",
         {{"code", "int"}}},
        {"Fishing", [] { FieldActionProxy().Fishing(1002); }, "POST", "/api/field_actions/fishing.json", "",
         {{"code", "int"}}},
        {"LoadMission", [] { FieldActionProxy().LoadMission(2001); }, "POST", "/api/field_actions/load_mission.json",
         "", {{"code", "int"}}},
        {"Gimmick", [] { FieldActionProxy().Gimmick(1001); }, "POST", "/api/field_actions/gimmick.json", "",
         {{"code", "int"}}},
        {"Goal", [] { FieldActionProxy().Goal(1003); }, "POST", "/api/field_actions/goal.json", "",
         {{"code", "int"}}},
        {"EnemySymbol", [] { FieldActionProxy().EnemySymbol(1001); }, "POST", "/api/field_actions/enemy_symbol.json",
         "", {{"code", "int"}}},
        {"EnemyPop", [] { FieldActionProxy().EnemyPop(1001); }, "POST", "/api/field_actions/enemy_pop.json", "",
         {{"code", "int"}}},
        {"FieldEncount", [] {
             // Built inside the lambda because this row alone needs it. The operation takes the
             // whole object, but the expected body holds a single key taken from it.
             VO::FieldEncountMasterVO encount;
             // The only field set here, and the one that must come out as the integer
             // field_encount_code.
             encount.code = 77;
             BattleProxy().FieldEncount(encount);
         }, "POST", "/api/battles/field_encount.json", "", {{"field_encount_code", "int"}}},
        {"JoinFieldEncount", [] { BattleProxy().JoinFieldEncount(42); }, "POST",
         "/api/battles/join_field_encount.json", "", {{"battle_id", "int"}}},
        {"Battle Reload", [] { BattleProxy().Reload(); }, "POST", "/api/battles/reload.json", "", {}},
        {"TutorialEncount", [] { BattleProxy().TutorialEncount(7); }, "POST", "/api/battles/tutorial_encount.json",
         "", {{"tutorial_code", "int"}}},
        {"BattleSkip", [] { BattleProxy().BattleSkip(3); }, "POST", "/api/battles/battle_skip.json", "",
         {{"battle_count", "int"}}},
        {"Finish", [] { BattleProxy().Finish(nullptr); }, "POST", "/api/battles/finish.json", "", {}},
        {"Matching Load", [] { MatchingProxy().Load(); }, "GET", "/api/matchings.json", "", {}},
        {"LoadInventory", [] { InventoryProxy().LoadInventory(); }, "GET", "/api/inventories.json", "", {}},
        {"Forge", [] { RecipeProxy().Forge(70001, 2, {4, 5}, nullptr); }, "POST", "/api/recipes/forge.json", "",
         {{"recipe_code", "int"}, {"count", "int"}, {"target_ids", "string"}}},
        {"LoadShop", [] { ShopProxy().LoadShop(101); }, "GET", "/api/shops.json", "field_object_code=101", {}},
        {"Shop Buy", [] { ShopProxy().Buy(1, 2, nullptr); }, "POST", "/api/shops/buy.json", "",
         {{"shop_item_code", "int"}, {"count", "int"}}},
        {"BuyAp", [] { ShopProxy().BuyAp(); }, "POST", "/api/shops/buy_ap.json", "", {}},
        {"UpdateMarketLists", [] { MarketProxy().UpdateMarketLists(12); }, "GET", "/api/markets/lists.json",
         "item_kind=12", {}},
        {"LoadMarketItems", [] { (void)MarketProxy().LoadMarketItems(1); }, "GET", "/api/markets/listed_items.json",
         "list_id=1", {}},
        {"Exhibit", [] { (void)MarketProxy().Exhibit(10001, 30, 3, 1); }, "POST", "/api/markets/exhibit.json", "",
         {{"item_code", "string"}, {"price", "string"}, {"num", "string"}, {"target_id", "string"}}},
        {"Market Buy", [] { (void)MarketProxy().Buy(901, 3); }, "POST", "/api/markets/buy.json", "",
         {{"market_item_id", "string"}, {"num", "string"}}},
        {"Market Cancel", [] { (void)MarketProxy().Cancel(901); }, "POST", "/api/markets/cancel.json", "",
         {{"market_item_id", "string"}}},
        {"LoadAvailables", [] { GachaProxy().LoadAvailables(nullptr); }, "GET", "/api/gachas.json", "", {}},
        {"DrawGacha", [] { GachaProxy().DrawGacha(1, 2, nullptr); }, "POST", "/api/gachas/draw_gacha.json", "",
         {{"gacha_code", "int"}, {"draw_kind", "int"}}},
        {"TutorialGacha", [] { GachaProxy().TutorialGacha(nullptr); }, "POST", "/api/gachas/tutorial_gacha.json", "",
         {{"tutorial_code", "int"}}},
        {"LoginBonus Load", [] { LoginBonusProxy().Load(); }, "GET", "/api/login_bonuses.json", "", {}},
        {"ReceiveLoginBonus", [] { LoginBonusProxy().ReceiveLoginBonus(); }, "POST", "/api/login_bonuses/receive.json",
         "", {}},
        {"Achievement Load", [] { AchievementProxy().Load(nullptr); }, "GET", "/api/achievements.json", "", {}},
        {"Complete", [] { AchievementProxy().Complete(1, nullptr); }, "POST", "/api/achievements/1/complete.json", "",
         {}},
        {"CompleteAll", [] { AchievementProxy().CompleteAll(3, nullptr); }, "POST",
         "/api/achievements/complete_all.json", "", {{"group_code", "int"}}},
        {"UpdateDailyAchievements", [] { AchievementProxy().UpdateDailyAchievements(nullptr); }, "POST",
         "/api/achievements/update_daily_achievements.json", "", {}},
        {"Present Load", [] { PresentBoxProxy().Load(nullptr); }, "GET", "/api/present_boxes.json", "", {}},
        {"ReceivePresent", [] {
             // A default-built present is enough for this row: nothing is looked up or loaded
             // beforehand, and only the id has to be known to form the request.
             VO::PresentVO gift;
             // The id travels in the path, giving /api/present_boxes/12/receive.json, and the
             // expected body stays empty. ReceiveAllPresent has no such id and uses a fixed path.
             gift.id = 12;
             PresentBoxProxy().ReceivePresent(gift, nullptr);
         }, "POST", "/api/present_boxes/12/receive.json", "", {}},
        {"ReceiveAllPresent", [] { PresentBoxProxy().ReceiveAllPresent(nullptr); }, "POST",
         "/api/present_boxes/receive_all.json", "", {}},
        {"Catalog Load", [] { CatalogProxy().Load(nullptr); }, "GET", "/api/catalogs.json", "", {}},
        {"ReceiveUnitReward", [] { CatalogProxy().ReceiveUnitReward(1010, 1, nullptr); }, "POST",
         "/api/catalogs/receive_unit_reward.json", "", {{"catalog_code", "int"}, {"reward_code", "int"}}},
        {"ReceiveEnemyReward", [] { CatalogProxy().ReceiveEnemyReward(501, 1, nullptr); }, "POST",
         "/api/catalogs/receive_enemy_reward.json", "", {{"catalog_code", "int"}, {"reward_code", "int"}}},
        {"ReceiveAllUnitReward", [] { CatalogProxy().ReceiveAllUnitReward(nullptr); }, "POST",
         "/api/catalogs/receive_all_unit_reward.json", "", {}},
        {"ReceiveAllEnemyReward", [] { CatalogProxy().ReceiveAllEnemyReward(nullptr); }, "POST",
         "/api/catalogs/receive_all_enemy_reward.json", "", {}},
        {"Catalog ReceiveAll", [] { CatalogProxy().ReceiveAll(nullptr); }, "POST", "/api/catalogs/receive_all.json",
         "", {}},
        {"Recruit", [] { MatchingProxy().Recruit(VO::MatchingVO::RECRUIT_TYPE::guild, 3); }, "POST",
         "/api/matchings/recruit.json", "", {{"recruit_type", "int"}, {"required_player_rank", "int"}}},
        {"Kick", [] { MatchingProxy().Kick(8); }, "POST", "/api/matchings/kick.json", "", {{"player_id", "int"}}},
        {"Entry", [] { MatchingProxy().Entry(VO::MatchingVO::RECRUIT_TYPE::all, 2); }, "POST",
         "/api/matchings/entry.json", "", {{"recruit_type", "int"}, {"quest_code", "int"}}},
    };

    // Rows are sent strictly one at a time, each waiting for its own request, so a failure belongs
    // to the row named in the trace and not to a neighbour still in flight.
    for (const auto& w : table) {
        // The assertions below sit on the same lines for all rows, so without the label a failure
        // would not say which operation broke.
        SCOPED_TRACE(w.label);
        // Taken before the send, since earlier rows may have used the same path. If nothing else
        // asks for units.json, the first LoadSelfUnits row sees 0 and reads entry 0, and the
        // second sees 1 and reads entry 1. Counting after the send could already include the new
        // request and make the wait below expect one too many.
        const size_t before = RequestsTo(w.path).size();
        w.send();
        auto got = Await(w.path, before + 1);
        // Guards the index two lines down. Being an ASSERT, it leaves the whole test when no new
        // request was recorded, so the rows after the failing one are not tried.
        ASSERT_GT(got.size(), before);
        const auto& r = got[before];
        EXPECT_EQ(r.method, w.method);
        // Checked for POST rows as well, where the expected text is empty: a parameter that slips
        // into the URL instead of the body is caught here.
        EXPECT_EQ(r.query, w.query);
        if (w.method == "GET") {
            // A GET has to carry its parameters in the query, so a body of any kind is an error.
            // The row then ends, as there is nothing to parse.
            EXPECT_TRUE(r.body.empty());
            continue;
        }
        auto body = BodyOf(r);
        // Reduces the body to key and kind so that one map comparison covers both. For Forge this
        // gives count and recipe_code as "int" and target_ids as "string".
        std::map<std::string, std::string> own;
        for (const auto& key : OwnKeys(body)) own[key] = JsonRead::KindName(body.at(key));
        // Exact in both directions: a missing key, an additional key reported by OwnKeys and a
        // changed kind all fail. It does not stop the test, so the following rows still run.
        EXPECT_EQ(own, w.body);
        // Lists of ids go as arrays of integers.
        for (const auto& [key, kind] : w.body)
            if (kind == "array") {
                // KindName says only "array" for a list, so ids sent as strings would pass the map
                // comparison. This loop looks at the elements; an empty list would pass it, and
                // the rows with arrays therefore send at least one id.
                for (const auto& e : body.at(key).as_array()) EXPECT_TRUE(JsonRead::IsInt(e)) << key;
            }
    }
}

// Complements the table, which never looks at values. The lists must go out exactly as given,
// without sorting, removing duplicates or dropping zeros.
TEST_F(ProxyRequestsTest, IdListsKeepTheirOrderAndRepeats) {
    // 104 appears on both sides of 103, so sorting would give 103, 104, 104 and removing
    // duplicates would leave two entries. Either change breaks the comparison below.
    EquipmentProxy().Compose(102, {104, 103, 104}, nullptr);
    // Twelve positions with units at the first, third and fifth. The zeros keep the later units in
    // place: without them 9 would move from the third position to the second.
    PartyProxy().UpdateAllParty(0, {5, 0, 9, 0, 12, 0, 0, 0, 0, 0, 0, 0}, nullptr);
    auto compose = BodyOf(Await("/api/equipments/compose.json").at(0));
    // The additional parentheses are needed because the preprocessor would otherwise split the
    // braced list at its commas and hand the macro too many arguments.
    EXPECT_EQ(compose.at("material_equipment_ids"), (boost::json::array{104, 103, 104}));
    EXPECT_EQ(compose.at("equipment_id"), 102);
    auto party = BodyOf(Await("/api/parties/update_all.json").at(0));
    EXPECT_EQ(party.at("unit_ids"), (boost::json::array{5, 0, 9, 0, 12, 0, 0, 0, 0, 0, 0, 0}));
    // Zero is a real value here and must be written out; leaving the key out for a zero kind would
    // make this lookup fail.
    EXPECT_EQ(party.at("kind"), 0);
}

}  // namespace
