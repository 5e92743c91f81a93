// Replies that are good in their first section and broken in a later one, played against
// the stand-in server: every registry the handler touches stays as it was and the caller
// hears a failure; the same reply made whole applies completely.
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "model/battle/BattlePartyVO.h"
#include "model/battle/EnemyBattleUnitVO.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "model/field/PlayerMissionVO.h"
#include "model/field/QuestVO.h"
#include "model/field/RecipeVOs.h"
#include "model/gacha/PlayerGachaVOs.h"
#include "model/player/AchievementVOs.h"
#include "model/player/CatalogVOs.h"
#include "model/player/NoticeIconVO.h"
#include "model/social/GuildVO.h"
#include "net/proxies/AchievementProxy.h"
#include "net/proxies/BattleProxy.h"
#include "net/proxies/CatalogProxy.h"
#include "net/proxies/FieldActionProxy.h"
#include "net/proxies/GuildProxy.h"
#include "net/proxies/HomeProxy.h"
#include "net/proxies/InventoryProxy.h"
#include "net/proxies/MissionProxy.h"
#include "net/proxies/PlayerProxy.h"
#include "net/proxies/QuestProxy.h"
#include "net/proxies/UnitProxy.h"
#include "net/sockets/SocketFixture.h"
#include "net/support/ProxyFixture.h"
#include "platform/log/Log.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2::Proxy;
namespace VO = Quillmere::Voranth2::VO;
namespace json = boost::json;
using Quillmere::Voranth2::AppLoader;
using Quillmere::Voranth2::NetEnvironment;

namespace {

// The described scalar members of a record, as text.
template <class T>
std::string Described(const T& vo) {
    // Members of other types, such as lists and pointers, are left out of the text. A type without
    // Boost.Describe data gives "(record)", so for such rows a snapshot shows how many there are
    // but not what they hold.
    std::ostringstream out;
    if constexpr (boost::describe::has_describe_members<T>::value) {
        using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
        // Inherited members are asked for as well, so a record's text also covers what its base
        // classes describe.
        boost::mp11::mp_for_each<Members>([&](auto d) {
            using M = std::remove_cvref_t<decltype(vo.*d.pointer)>;
            // The choice is made at compile time because the streaming must compile for each
            // member's type. Enums go through int, since a scoped enum has no stream output of its
            // own.
            if constexpr (std::is_same_v<M, int> || std::is_same_v<M, bool> || std::is_same_v<M, std::string> ||
                          std::is_same_v<M, double>)
                out << d.name << "=" << vo.*d.pointer << " ";
            else if constexpr (std::is_enum_v<M>)
                out << d.name << "=" << static_cast<int>(vo.*d.pointer) << " ";
        });
    } else {
        out << "(record)";
    }
    return out.str();
}

template <class Rows>
std::string Listed(const char* name, const Rows& rows) {
    std::string text = std::string(name) + ":\n";
    // One line per row in list order, so a row added, removed or moved changes the text even where
    // its members are not shown. A null row is written as "null" rather than dereferenced.
    for (const auto& row : rows) text += "  " + (row ? Described(*row) : std::string("null")) + "\n";
    return text;
}

// Everything the handlers below may write.
std::string Snapshot() {
    // Text rather than copies of the registries: the records are shared objects changed in place,
    // so a kept pointer would show the new values on both sides of the comparison. A registry that
    // a new handler writes must be added here, or a partial change to it goes unnoticed.
    std::string text = "player: " + Described(*VO::PlayerState::MyPlayer()) + "\n";
    text += Listed("units", VO::UnitVOs::List());
    text += Listed("items", VO::ItemVOs::List());
    text += Listed("equipments", VO::EquipmentVOs::List());
    text += Listed("runes", VO::RuneVOs::List());
    text += Listed("quests", VO::QuestVOs::List());
    text += Listed("recipes", VO::RecipeVOs::List());
    text += Listed("gachas", VO::PlayerGachaVOs::List());
    text += Listed("achievements", VO::AchievementVOs::List());
    text += Listed("unit catalog rewards", VO::UnitCatalogRewardVOs::List());
    text += Listed("enemy catalog rewards", VO::EnemyCatalogRewardVOs::List());
    text += Listed("guilds", VO::GuildVOs::List());
    text += Listed("guild invites", VO::GuildInviteVOs::List());
    text += Listed("parties", VO::BattlePartyVOs::List());
    text += Listed("battle units", VO::PlayerBattleUnitVOs::List());
    text += Listed("enemy names", VO::EnemyNameVOs::List());
    // Without a current field the section is left out, so gaining or losing a field also changes
    // the text.
    if (auto field = CurrentData::CurrentFieldVO()) text += Listed("field objects", field->field_objects);
    const auto& battle = CurrentData::CurrentBattleVO();
    // Only the battle's id and whether it has a result are recorded, which is enough to catch a
    // battle created, replaced or finished by a broken reply.
    text += "battle: " + (battle ? std::to_string(battle->id) + (battle->battleResultVO ? " with result" : "")
                                 : std::string("none")) + "\n";
    auto mission = VO::CurrentPlayerMissionVO::acceptedVO();
    text += "mission: " + (mission ? std::to_string(mission->id) : std::string("none")) + "\n";
    text += "catalog flags: " + std::to_string(VO::NoticeIconVO::unit_catalog_can_receive_reward_flg) +
            std::to_string(VO::NoticeIconVO::enemy_catalog_can_receive_reward_flg) + "\n";
    return text;
}

// What the caller heard.
struct Heard {
    // Two flags rather than one state, so that a caller told both of success and of failure can be
    // caught. Both stay false while nothing has been heard.
    bool ok = false;
    bool failed = false;
    std::function<void()> poll;  // for a promise: reads its state
};
using HeardPtr = std::shared_ptr<Heard>;

template <class P>
void Watch(const P& promise, const HeardPtr& heard) {
    // The closure is stored inside the Heard it writes to, so it holds only a weak pointer; a
    // shared one would make the object own itself and never be freed. Nothing is recorded until
    // poll is called, and a pending promise leaves both flags alone.
    heard->poll = [promise, weak = std::weak_ptr<Heard>(heard)] {
        auto h = weak.lock();
        if (!h) return;
        if (promise.IsResolved()) h->ok = true;
        if (promise.IsRejected()) h->failed = true;
    };
}

// Turns the push channel's return to title into a heard failure. Finish is given only a success
// callback in these tests, so this is where its failure can be observed.
class NoticingPush : public Quillmere::Voranth2::NetPush {
public:
    explicit NoticingPush(HeardPtr h) : heard(std::move(h)) {}
    void ReturnToTitle() override { heard->failed = true; }
    HeardPtr heard;
};

// Money first, then a piece of equipment whose record a broken reply lacks.
json::value Rewards(bool whole) {
    // Starting from 500, the whole form leaves 600 money and piece 900. The broken form has the
    // same good money row first, so a handler that applies rows as it reads them would already
    // have paid out the 100 when it meets the null.
    json::value piece = whole ? json::value(json::object{{"id", 900}, {"equipment_code", 20001}, {"level", 1}})
                              : json::value(nullptr);
    return json::object{{"results", json::array{json::object{{"item_code", 1}, {"num", 100}, {"result", nullptr}},
                                                json::object{{"item_code", 20001}, {"num", 1}, {"result", piece}}}}};
}
// Has no broken form; it serves as a small good section beside one that may be broken.
json::value Money(int num) {
    return json::object{{"results", json::array{json::object{{"item_code", 1}, {"num", num}, {"result", nullptr}}}}};
}
// Five held dumplings more, and a new stack of horns.
json::value Items() {
    // The first row has no record and only adds its number to the stack already held, while the
    // second brings the record of a stack not yet held.
    return json::object{
        {"results", json::array{json::object{{"item_code", 10001}, {"num", 5}, {"result", nullptr}},
                                json::object{{"item_code", 10005},
                                             {"num", 2},
                                             {"result", {{"id", 77}, {"item_code", 10005}, {"num", 2}}}}}}};
}
json::object Unit5(int level) {
    // The level is the caller's choice, so each case can pick one that differs from the scenario's
    // 3 and tell its own reply from the starting state.
    return json::object{{"id", 5}, {"unit_code", 1010}, {"level", level}, {"exp", 0}, {"grade", 1}};
}
json::object FieldObject301(bool whole) {
    // The broken form lacks only the id, without which the object cannot be matched to one on the
    // field.
    json::object object{{"exec_count", 1}, {"active_flg", false}};
    if (whole) object["id"] = 301;
    return object;
}
json::object Guild() { return json::object{{"id", 3}, {"name", "紅組"}, {"level", 2}}; }

bool RewardsApplied() {
    // Both rows of Rewards must have landed: 500 + 100 = 600, and piece 900 in the registry. This
    // suits only replies whose sole money is that one row.
    return VO::PlayerState::MyPlayer()->money == 600 && VO::EquipmentVOs::FindByID(900) != nullptr;
}
bool FieldObjectMoved() {
    auto field = CurrentData::CurrentFieldVO();
    // Looks at the field's first object, which must be the one FieldObject301 names. The current
    // field is checked first because a handler could have cleared it.
    return field && field->field_objects.at(0)->exec_count == 1;
}

// Fixture whose state can be put back in the middle of a test, since one test here plays many
// replies one after another. It also captures the log, which for some requests is the only place a
// failure shows.
class WholeReplyTest : public ProxyTest {
protected:
    void SetUp() override {
        // The base comes first because Restore reads the scenario and the windows that the base
        // fixture provides.
        ProxyTest::SetUp();
        Restore();
    }
    void TearDown() override {
        // The log hook is let go before the base fixture is torn down, the reverse of the order in
        // SetUp.
        sinkHandle.Reset();
        ProxyTest::TearDown();
    }
    // The registries as the scenario has them, the current quest field, a fresh log.
    void Restore() {
        // Everything is emptied before anything is filled, so no record created by the previous
        // reply can survive into the next one and make it look applied.
        VO::ResetPlayerState();
        VO::GuildVOs::Clear();
        VO::GuildInviteVOs::Clear();
        VO::BattlePartyVOs::Clear();
        VO::PlayerBattleUnitVOs::Clear();
        VO::EnemyNameVOs::Clear();
        VO::UnitCatalogRewardVOs::Clear();
        VO::EnemyCatalogRewardVOs::Clear();
        VO::CurrentPlayerMissionVO::Reset();
        CurrentData::Reset();
        VO::UnitVOs::CreateAndUpdate(scenario.at("units"));
        VO::EquipmentVOs::Update(scenario.at("equipments"));
        VO::RuneVOs::Update(scenario.at("runes"));
        VO::ItemVOs::Update(scenario.at("items"));
        // The scenario's money is 500, the figure that all the expected balances below start from.
        // as_int64 throws if the scenario holds another kind of number.
        VO::PlayerState::MyPlayer()->money = static_cast<int>(scenario.at("money").as_int64());
        // Known values for replies to differ from: the home reply renames this player and the
        // login reply brings player 8.
        VO::PlayerState::MyPlayer()->id = 7;
        VO::PlayerState::MyPlayer()->name = "Tester";
        VO::QuestVOs::Update(scenario.at("quests"));
        VO::AchievementVOs::Update(scenario.at("achievements"));
        VO::CurrentPlayerMissionVO::Update(scenario.at("player_mission"));
        VO::PlayerState::MyPlayer()->current_quest_code = 1;
        // The battle finish reply carries 7, so a changed value is easy to tell from this one.
        VO::PlayerState::MyPlayer()->ap = 3;
        // A copy, so that setting field_player to null leaves the shared scenario as it was for
        // the next call.
        json::object fieldInfo = scenario.at("fields").at("quest").as_object();
        fieldInfo["field_player"] = nullptr;
        CurrentData::CurrentFieldVO() = VO::FieldVO::Create(fieldInfo);
        // Drops a NoticingPush left by an earlier reply, which would otherwise go on reporting to
        // that reply's Heard.
        NetEnvironment::Instance().push.reset();
        windows->windows.clear();
        // The old sink is detached before a new one takes its place. Starting with an empty one
        // matters to the check that a failure is logged exactly once: lines from earlier replies
        // would be counted too.
        sinkHandle.Reset();
        sink = std::make_shared<CapturingSink>();
        sinkHandle = Platform::Log::AddSink(sink);
    }
    bool Logged(const std::string& part) { return !sink->TimesOf(part).empty(); }

    std::shared_ptr<CapturingSink> sink = std::make_shared<CapturingSink>();
    Platform::HookHandle sinkHandle;
};

// One request with both forms of its reply. The body function builds the broken form for false and
// the whole one for true, alike but for the fault, so a difference in outcome comes from that
// fault alone. To cover another handler, add a row and make sure Snapshot covers what it writes.
struct Row {
    const char* name;
    std::string path;
    std::function<json::value(bool whole)> body;
    // Sends the request; tells `heard` of the outcome.
    std::function<void(const HeardPtr&)> send;
    // Whether the caller has a way to hear a failure (else only the log has it).
    bool errorPath;
    std::function<bool()> applied;
};

TEST_F(WholeReplyTest, AReplyBrokenInALaterSectionChangesNothingAndTheSameReplyWholeAppliesFully) {
    // In each row a good section stands before the broken one. A fault in the very first section
    // would prove little, as a handler working section by section would stop before changing
    // anything.
    const std::vector<Row> rows = {
        {"unit present item", "/api/units/5/present_item.json",
         [](bool whole) { return json::object{{"unit", Unit5(4)}, {"item_resource", Rewards(whole)}}; },
         [](const HeardPtr& h) {
             VO::UnitPresentItemMasterVO master;
             master.code = 1;
             UnitProxy().PresentItem(
                 *VO::UnitVOs::FindById(5), master, [h](auto) { h->ok = true; },
                 [h](const std::string&) { h->failed = true; });
         },
         true, [] { return VO::UnitVOs::FindById(5)->level == 4 && RewardsApplied(); }},
        {"unit enhancement", "/api/units/5/enhancement.json",
         [](bool whole) { return json::object{{"unit", Unit5(6)}, {"item_resource", Rewards(whole)}}; },
         [](const HeardPtr& h) { UnitProxy().Enhancement(*VO::UnitVOs::FindById(5), [h](auto) { h->ok = true; }); },
         false, [] { return VO::UnitVOs::FindById(5)->level == 6 && RewardsApplied(); }},
        {"unit hair colour", "/api/units/5/change_hair_color.json",
         [](bool whole) {
             // The level stays at the scenario's 3 here, so the hair colour is what shows whether
             // the unit section was applied.
             auto unit = Unit5(3);
             unit["unit_hair_color_code"] = 4;
             return json::object{{"unit", unit}, {"item_resource", Rewards(whole)}};
         },
         [](const HeardPtr& h) {
             UnitProxy().ChangeHairColor(
                 VO::UnitVOs::FindById(5), VO::ItemVO{}, [h] { h->ok = true; },
                 [h](const std::string&) { h->failed = true; });
         },
         true, [] { return VO::UnitVOs::FindById(5)->unit_hair_color_code == 4 && RewardsApplied(); }},
        {"inventory", "/api/inventories.json",
         [](bool whole) {
             // Four good sections come before the null gacha. If they were applied as they were
             // read, the items would show 9 instead of 5 and the equipments would already be gone.
             return json::object{{"items", json::array{json::object{{"id", 1}, {"item_code", 10001}, {"num", 9}}}},
                                 {"equipments", json::array{}},
                                 {"runes", json::array{}},
                                 {"recipes", json::array{}},
                                 {"gachas", whole ? json::array{json::object{{"id", 4},
                                                                             {"gacha_code", 1},
                                                                             {"draw_kind", 1},
                                                                             {"count", 2}}}
                                                  : json::array{nullptr}},
                                 {"achievements", json::array{}}};
         },
         [](const HeardPtr& h) { Watch(InventoryProxy().LoadInventoryAsync().AsPromise(), h); }, true,
         [] {
             // An empty list in this reply means the player has none, so the scenario's equipments
             // must be gone after the whole form.
             return VO::ItemVOs::FindByItemCode(10001)->num == 9 && VO::EquipmentVOs::Count() == 0 &&
                    VO::PlayerGachaVOs::Count() == 1;
         }},
        {"battle finish", "/api/battles/finish.json",
         [](bool whole) {
             // The fault sits deep inside battle_result, in its rewards, while the ap beside it is
             // good in both forms and must still not be applied alone.
             return json::object{{"battle_result", {{"item_resource", Rewards(whole)},
                                                    {"achievement", nullptr},
                                                    {"back_to", nullptr}}},
                                 {"ap", 7}};
         },
         [](const HeardPtr& h) {
             // Installed before the request is sent, so it is in place whenever the failure comes.
             NetEnvironment::Instance().push = std::make_shared<NoticingPush>(h);
             BattleProxy().Finish([h] { h->ok = true; });
         },
         true,
         [] {
             // Besides the rewards and the ap, the reply must leave a current battle that holds
             // its result.
             const auto& battle = CurrentData::CurrentBattleVO();
             return battle && battle->battleResultVO && VO::PlayerState::MyPlayer()->ap == 7 && RewardsApplied();
         }},
        {"achievement complete", "/api/achievements/1/complete.json",
         [](bool whole) {
             // Rewards, achievements and new rank are all good in both forms; only the old rank,
             // near the end, is text instead of a number. Reading values late, after applying the
             // rest, would show as 600 money on the broken run.
             return json::object{
                 {"item_resource", Rewards(true)},
                 {"achievements", json::array{json::object{
                                      {"id", 1}, {"achievement_code", 1}, {"status", 3}, {"kind_count", 1}}}},
                 {"rank", 4},
                 {"rank_exp", 10},
                 {"rank_was", whole ? json::value(3) : json::value("three")},
                 {"rank_exp_was", 40}};
         },
         [](const HeardPtr& h) { AchievementProxy().Complete(1, [h](auto, auto) { h->ok = true; }); }, false,
         [] {
             return VO::PlayerState::MyPlayer()->rank == 4 &&
                    VO::AchievementVOs::FindByAchievementCode(1)->isCompleted() && RewardsApplied();
         }},
        {"achievement complete all", "/api/achievements/complete_all.json",
         [](bool whole) {
             // Like the single completion, but the old rank is a boolean. It must be refused as
             // well, not read as 1.
             return json::object{
                 {"item_resource", Rewards(true)},
                 {"achievements", json::array{json::object{
                                      {"id", 1}, {"achievement_code", 1}, {"status", 3}, {"kind_count", 1}}}},
                 {"rank", 4},
                 {"rank_exp", 10},
                 {"rank_was", whole ? json::value(3) : json::value(true)},
                 {"rank_exp_was", 40}};
         },
         [](const HeardPtr& h) { AchievementProxy().CompleteAll(1, [h](auto, auto) { h->ok = true; }); }, false,
         [] {
             return VO::PlayerState::MyPlayer()->rank == 4 &&
                    VO::AchievementVOs::FindByAchievementCode(1)->isCompleted() && RewardsApplied();
         }},
        {"catalog reward", "/api/catalogs/receive_unit_reward.json",
         [](bool whole) {
             // The broken form is an array of the right type that is empty, so checking the type
             // alone is not enough to refuse it.
             return json::object{{"item_resource", Rewards(true)},
                                 {"reward_codes", whole ? json::array{3} : json::array{}},
                                 {"unit_catalog_can_receive_reward_flg", false}};
         },
         [](const HeardPtr& h) {
             // Raised before sending so that the reply's false is a visible change. The snapshot
             // is taken after this, so on the broken run the flag must still be up.
             VO::NoticeIconVO::unit_catalog_can_receive_reward_flg = true;
             CatalogProxy().ReceiveUnitReward(1, 3, [h] { h->ok = true; });
         },
         false,
         [] {
             return VO::UnitCatalogRewardVOs::Count() == 1 && !VO::NoticeIconVO::unit_catalog_can_receive_reward_flg &&
                    RewardsApplied();
         }},
        {"mission achieve", "/api/missions/achieve.json",
         [](bool whole) {
             // The null player_mission is valid in both forms and ends the current mission. Only
             // the field object's missing id breaks the reply, by which time the rewards and the
             // mission have been read.
             return json::object{
                 {"item_resource", Rewards(true)}, {"player_mission", nullptr}, {"field_object", FieldObject301(whole)}};
         },
         [](const HeardPtr& h) { Watch(MissionProxy().Achieve(), h); }, true,
         [] { return !VO::CurrentPlayerMissionVO::isExist() && FieldObjectMoved() && RewardsApplied(); }},
        {"battle skip", "/api/battles/battle_skip.json",
         [](bool whole) {
             // The fault is in the rewards of the second skip result, so the reply's own rewards
             // and the whole first result come before it.
             json::value second = whole ? Money(10) : Rewards(false);
             return json::object{{"item_resource", Rewards(true)},
                                 {"skip_results", json::array{json::object{{"unit_exp", 5}, {"item_resource", Money(10)}},
                                                              json::object{{"unit_exp", 5}, {"item_resource", second}}}},
                                 {"apply_units", json::array{Unit5(8)}}};
         },
         [](const HeardPtr& h) { Watch(BattleProxy().BattleSkip(2), h); }, true,
         [] {
             // The reply's own 100 and 10 from each of the two skip results: 500 + 100 + 10 + 10 =
             // 620, which is why RewardsApplied with its 600 is not used.
             return VO::PlayerState::MyPlayer()->money == 620 && VO::EquipmentVOs::FindByID(900) &&
                    VO::UnitVOs::FindById(5)->level == 8;
         }},
        {"quest achieve", "/api/quests/1/achieve.json",
         [](bool whole) {
             // The quest marked as achieved comes ahead of the rewards, so it must not be marked
             // when the rewards turn out to be broken.
             return json::object{{"quest", {{"id", 1}, {"quest_code", 1}, {"achieved_flg", true}}},
                                 {"item_resource", Rewards(whole)},
                                 {"new_quests", json::array{json::object{{"id", 3}, {"quest_code", 3}}}},
                                 {"new_areas", json::array{}}};
         },
         [](const HeardPtr& h) { Watch(QuestProxy().Achieve(1), h); }, true,
         [] {
             // Quest 3 is new with this reply, so finding it shows that the section after the
             // rewards was applied too.
             return VO::QuestVOs::FindByQuestCode(1)->achieved_flg && VO::QuestVOs::FindByQuestCode(3) &&
                    RewardsApplied();
         }},
        {"enemy pop", "/api/field_actions/enemy_pop.json",
         [](bool whole) { return json::object{{"field_object", FieldObject301(true)}, {"item_resource", Rewards(whole)}}; },
         [](const HeardPtr& h) { Watch(FieldActionProxy().EnemyPop(1001), h); }, true,
         [] { return FieldObjectMoved() && RewardsApplied(); }},
        {"guild load", "/api/guilds.json",
         [](bool whole) {
             // The broken list has a null as its second row, behind an ordinary object. Neither
             // the guild nor the first invite may be kept.
             return json::object{{"guilds", json::array{Guild()}},
                                 {"guild_invites", whole ? json::array{json::object{{"id", 9}, {"guild_id", 4}}}
                                                         : json::array{json::object{{"id", 9}}, nullptr}}};
         },
         [](const HeardPtr& h) { GuildProxy().Load([h] { h->ok = true; }); }, false,
         [] { return VO::GuildVOs::Count() == 1 && VO::GuildInviteVOs::Count() == 1; }},
        {"guild invite accepted", "/api/guilds/3/accept_guild_invite.json",
         [](bool whole) {
             // A number stands where the list of invites belongs. The whole form has an empty
             // list, which leaves nothing to look for, so the check rests on the guild.
             return json::object{{"guilds", json::array{Guild()}},
                                 {"guild_invites", whole ? json::value(json::array{}) : json::value(7)}};
         },
         [](const HeardPtr& h) { Watch(GuildProxy().AcceptGuildInvite(3, 9), h); }, true,
         [] { return VO::GuildVOs::Count() == 1; }},
        {"home enter", "/api/homes/enter.json",
         [](bool whole) {
             json::array units{Unit5(9)};
             // The second unit's level is text. By then the player's new name and money and unit
             // 5's level have been read, and none of them may stay.
             if (!whole) units.push_back(json::object{{"id", 12}, {"level", "high"}});
             return json::object{{"player", {{"id", 7}, {"name", "改名"}, {"money", 800}}}, {"units", units}};
         },
         [](const HeardPtr& h) { HomeProxy().Enter([h] { h->ok = true; }); }, false,
         [] { return VO::PlayerState::MyPlayer()->name == "改名" && VO::UnitVOs::FindById(5)->level == 9; }},
        {"battle start", "/api/battles/reload.json",
         [](bool whole) {
             // The enemies are the last section, so the battle, its mode and the player's own
             // units are all good before the null is met.
             json::array enemies{json::object{{"id", 501}, {"battle_index", 1}, {"code", 501}, {"name", "苔玉"}}};
             if (!whole) enemies.push_back(nullptr);
             return json::object{
                 {"battle",
                  {{"battle", {{"id", 42}, {"enemy_group_code", 1001}, {"ws_url", "ws://127.0.0.1/battle"}}},
                   {"mode", 1},
                   {"my_units", json::array{json::object{
                                    {"id", 101}, {"party_index", 0}, {"unit_code", 1010}, {"real_hp", 300}}}},
                   {"enemies", enemies}}}};
         },
         [](const HeardPtr& h) { Watch(BattleProxy().Reload(), h); }, true,
         [] {
             // Checks a record from each part: the battle itself, one party built from the
             // player's units and one enemy name.
             const auto& battle = CurrentData::CurrentBattleVO();
             return battle && battle->id == 42 && VO::BattlePartyVOs::Count() == 1 && VO::EnemyNameVOs::Count() == 1;
         }},
        {"login", "/api/players/login.json",
         [](bool whole) {
             // The name is a number in the broken form, after a good client id, state and player
             // id. On the whole form another player logs in, so the units of player 7 must be
             // gone.
             return json::object{{"client_id", "c-8"},
                                 {"current_state", 1},
                                 {"player", {{"id", 8}, {"name", whole ? json::value("別人") : json::value(8)}}}};
         },
         [](const HeardPtr& h) { PlayerProxy().Login([h](int) { h->ok = true; }); }, false,
         [] { return VO::PlayerState::MyPlayer()->id == 8 && VO::UnitVOs::Count() == 0; }},
    };
    // The five gathering actions answer with the same sections and the same promise type, so one
    // row is built for each from its name and call. The name serves both as the trace label and as
    // the last part of the path.
    struct Gather {
        const char* name;
        std::function<Platform::Promise<std::shared_ptr<VO::ItemResourceVO>>()> send;
    };
    const Gather gathers[] = {
        {"mining", [] { return FieldActionProxy().Mining(1001); }},
        {"treasure_box", [] { return FieldActionProxy().TreasureBox(1001); }},
        {"harvesting", [] { return FieldActionProxy().Harvesting(1001); }},
        {"felling", [] { return FieldActionProxy().Felling(1001); }},
        {"fishing", [] { return FieldActionProxy().Fishing(1001); }},
    };
    // The table above is const, so the generated rows are added to a copy.
    std::vector<Row> all = rows;
    for (const auto& g : gathers)
        all.push_back({g.name, std::string("/api/field_actions/") + g.name + ".json",
                       [](bool whole) {
                           return json::object{{"field_object", FieldObject301(true)}, {"item_resource", Rewards(whole)}};
                       },
                       [send = g.send](const HeardPtr& h) { Watch(send(), h); }, true,
                       [] { return FieldObjectMoved() && RewardsApplied(); }});

    for (const auto& row : all) {
        SCOPED_TRACE(row.name);
        // The broken form is played first, then the same reply made whole. The second run shows
        // that the first was refused for its fault and not because the test's reply could never be
        // applied.
        for (bool whole : {false, true}) {
            SCOPED_TRACE(whole ? "whole" : "broken");
            Restore();
            Envelope({{"path", row.path}, {"body", row.body(whole)}});
            auto heard = std::make_shared<Heard>();
            row.send(heard);
            // The reply is handled on a later frame: this is the state it meets.
            const std::string before = Snapshot();
            // For a row without an error path this log line is the only sign that the reply was
            // refused, so it also ends the wait below.
            const std::string trace = "reply to " + row.path + " not handled";
            ASSERT_TRUE(PumpUntil([&] {
                if (heard->poll) heard->poll();
                return heard->ok || heard->failed || Logged(trace);
            })) << "nothing heard";
            // A few more frames catch what comes late: a second callback, a repeated log line or a
            // registry changed after the failure was reported. The promise is then read once more
            // for the same reason.
            PumpFor(std::chrono::milliseconds(20));
            if (heard->poll) heard->poll();
            if (whole) {
                EXPECT_TRUE(heard->ok);
                EXPECT_FALSE(heard->failed);
                EXPECT_TRUE(row.applied()) << Snapshot();
            } else {
                EXPECT_FALSE(heard->ok);
                // Works both ways: a row with an error path must have heard the failure, and one
                // without, such as the unit enhancement, must not have its flag set at all.
                EXPECT_EQ(heard->failed, row.errorPath);
                // Twice would mean that two layers reported the same failure, and zero that the
                // reply was dropped in silence.
                EXPECT_EQ(sink->TimesOf(trace).size(), 1u) << "logged once with its path";
                EXPECT_EQ(Snapshot(), before);
            }
        }
    }
}

TEST_F(WholeReplyTest, AnUnreadableBattleResultIsStoredNowhereAndTakesThePlayerToTheTitle) {
    Envelope({{"path", "/api/battles/finish.json"},
              {"body", {{"battle_result", {{"item_resource", Rewards(false)}, {"achievement", nullptr}, {"back_to", 1}}}}}});
    auto heard = std::make_shared<Heard>();
    // The push object shares this Heard, so its flag is set by the push side alone; the success
    // callback has a separate flag.
    NetEnvironment::Instance().push = std::make_shared<NoticingPush>(heard);
    bool called = false;
    BattleProxy().Finish([&] { called = true; });
    ASSERT_TRUE(PumpUntil([&] { return heard->failed; })) << "the push channels are left as on any failure";
    ASSERT_TRUE(PumpUntilWindow());
    EXPECT_FALSE(called);
    // No battle with half a result may be left behind, as later code could take it for a finished
    // one.
    EXPECT_EQ(CurrentData::CurrentBattleVO(), nullptr);
    // The good money row ahead of the null piece was not paid out: 500, not 600.
    EXPECT_EQ(VO::PlayerState::MyPlayer()->money, 500);
    const auto& window = windows->windows.back();
    EXPECT_EQ(window.title, "エラー");
    EXPECT_EQ(window.text, "受信データが正しくありません。");
    // The push side has already been told, but the app goes to the title only after the player
    // answers the window.
    EXPECT_EQ(app->returnToTitle, 0);
    windows->Yes();
    EXPECT_EQ(app->returnToTitle, 1);
}

TEST_F(WholeReplyTest, RewardsOfSeveralSectionsShareOnePlanForTheirStacks) {
    // The skip's own rewards and each skip result add to the same new stack: one stack
    // holds their sum, rather than one stack per section.
    Envelope({{"path", "/api/battles/battle_skip.json"},
              {"body", {{"item_resource", Items()},
                        {"skip_results", json::array{json::object{{"unit_exp", 1}, {"item_resource", Items()}}}},
                        {"apply_units", json::array{}}}}});
    // One skip is asked for, matching the single entry in skip_results.
    auto promise = BattleProxy().BattleSkip(1);
    ASSERT_TRUE(PumpUntil([&] { return !promise.IsPending(); }));
    ASSERT_TRUE(promise.IsResolved());
    // The 5 held at the start, 5 from the reply's own rewards and 5 from the skip result.
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10001)->num, 15);
    int horns = 0;
    // Each comparison adds 0 or 1, so this counts the stacks of item 10005 rather than the items
    // in them.
    for (const auto& item : VO::ItemVOs::List()) horns += item->item_code == 10005;
    EXPECT_EQ(horns, 1);
    // Two from each section. Both carry the record with id 77 and num 2, so letting the second
    // record overwrite the first would leave 2.
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10005)->num, 4);
}

TEST_F(WholeReplyTest, AnOperationOnNoUnitSendsNothingAndAnswersWithAFailure) {
    struct Case {
        // Each send takes the error callback first and adapts the order and the success signature
        // to its own proxy call, so the loop below can treat the four alike.
        const char* name;
        std::function<void(AppLoader::ErrorCallback, std::function<void()>)> send;
    } cases[] = {
        {"possession",
         [](auto error, auto ok) { UnitProxy().Possession(nullptr, *VO::UnitVOs::FindById(9), ok, error); }},
        {"unpossession", [](auto error, auto ok) { UnitProxy().Unpossession(nullptr, ok, error); }},
        {"reset hair colour", [](auto error, auto ok) { UnitProxy().ResetHairColor(nullptr, ok, error); }},
        {"bookmark", [](auto error, auto ok) { UnitProxy().ChangeUnitBookmark(nullptr, [ok](auto) { ok(); }, error); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        bool ok = false;
        c.send([&](const std::string& e) { errors.push_back(e); }, [&] { ok = true; });
        // No frame has been pumped since the call, so the error callback must have run before the
        // call returned, and only once.
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(Logged("[UnitProxy] no unit"));
        // Nothing reaches the server, even given time.
        PumpFor(std::chrono::milliseconds(30));
        // The slash after units matters: it matches requests on a single unit, while a plain load
        // of /api/units.json would not count.
        for (const auto& line : Trace()) EXPECT_EQ(line.find("/api/units/"), std::string::npos) << line;
        // Without an error callback the call still returns quietly.
        c.send(nullptr, [&] { ok = true; });
        EXPECT_FALSE(ok);
    }
}

}  // namespace
