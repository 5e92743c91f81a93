/*
 * Checks which targets an ability offers, how they are named, and what is sent when one is chosen.
 * SkillTargetMaker takes an ability and its caster and fills TargetList. A SkillTarget, taken from
 * that list or built from the maker and a unit, checks the situation again before it sends its
 * command. The fixture loads small ability masters, fills the static unit lists and puts a
 * recording socket behind the tutorial replay, so commands can be compared as plain text. The
 * tests change the models in place, which is how a caster or a target can die after the maker was
 * built.
 */
#include "battle/units/SkillTarget.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleAlias.h"
#include "model/master/GameInfoVO.h"
#include "model/player/PlayerTest.h"

namespace {

using namespace Quillmere::Voranth2;
using Scenes::Battle::BattleAlias;
using Scenes::Battle::SkillTarget;
using Scenes::Battle::SkillTargetMaker;

// Takes the place of a connection: Connect succeeds at once, and each command is kept as one line
// of text in the order of sending.
class KeepingSocket : public Proxy::WebSocket::BattleWSProxy {
public:
    std::vector<std::string> sent;
    Platform::Promise<void> Connect(const std::string&) override { return Platform::Promise<void>::Resolved(); }
    void SendCommand(Faye::Message m, const std::optional<std::string>&) override {
        std::string line(m["command_type"].as_string());
        // The keys are written in this fixed order, whatever their order in the message, and
        // absent ones are left out. Presence decides and not the value, so an index of 0 is still
        // written, as in "ability_enemy battle_index=1 enemy_index=0 ability_code=11".
        for (const char* key : {"battle_index", "target_index", "enemy_index", "ability_code"})
            if (m.contains(key)) line += std::string(" ") + key + "=" + std::to_string(m[key].to_number<int>());
        sent.push_back(line);
    }
};

// Says that it is loaded, so commands go to its own socket. Sending a skill must get by without
// proxy(), which therefore ends the program if it is called.
class KeepingReplay : public Scenes::Battle::TutorialReplay {
public:
    KeepingSocket keeping;
    bool IsLoad() const override { return true; }
    Proxy::WebSocket::BattleWSProxy& socket() override { return keeping; }
    Scenes::Battle::BattleProxyPort& proxy() override { std::abort(); }
    bool CanTimeUpdate() const override { return true; }
    void Update(float) override {}
    void SetModeOff() override {}
};

// Ability code = target kind; 50 is a magic attack on one enemy, 51 a resurrection of one ally.
class SkillTargetTest : public VoranthTest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        std::string abilities = "[", effects = "[";
        // Each row holds the ability code, the ability kind of its effect and the magic flag.
        // Ability kind 11 is a resurrection; it is kept apart from the target kind, so 51 can be a
        // resurrection with the target kind of an ordinary ally ability.
        const int kinds[][3] = {{1, 1, 0},  {2, 10, 0}, {3, 10, 0}, {4, 10, 0}, {5, 10, 0},  {6, 11, 0},
                                {7, 11, 0}, {10, 1, 0}, {11, 1, 0}, {50, 1, 1}, {51, 11, 0}};
        for (const auto& k : kinds) {
            const int code = k[0];
            const int target = code == 50 ? 10 : code == 51 ? 1 : code;
            // The comma operator puts both additions under the one condition. The text is longer
            // than 1 as soon as an entry follows the opening bracket, so the first entry gets no
            // comma in front.
            if (abilities.size() > 1) abilities += ",", effects += ",";
            abilities += "{\"code\":" + std::to_string(code) + ",\"name\":\"a" + std::to_string(code) +
                         "\",\"mp\":10,\"motion_type\":1,\"action_type\":1,\"magic_flg\":" + (k[2] ? "true" : "false") + "}";
            effects += "{\"id\":" + std::to_string(code) + ",\"active_ability_code\":" + std::to_string(code) +
                       ",\"order\":1,\"ability_kind\":" + std::to_string(k[1]) +
                       ",\"target_kind\":" + std::to_string(target) +
                       ",\"bonus1_attrs\":[],\"bonus2_attrs\":[],\"bonus3_attrs\":[]}";
        }
        LoadMasters({{"active_ability_masters", abilities + "]"}, {"active_ability_effect_masters", effects + "]"}});
        VO::PlayerBattleUnitVOs::Clear();
        VO::EnemyBattleUnitVOs::Clear();
        // The caster has exactly the 10 MP that each ability costs. The units with 0 HP give the
        // lists something to leave out, or to pick for a resurrection.
        caster = Player(1, 100, 10);
        ally = Player(2, 50, 5);
        fallen = Player(3, 0, 0);
        enemy = Enemy(1, 300);
        gone = Enemy(2, 0);
        BattleAlias::tutorialReplay() = replay;
    }
    void TearDown() override {
        // BattleAlias and the unit lists are static, so without this the replay and the units
        // would reach the next test.
        BattleAlias::Reset();
        VO::PlayerBattleUnitVOs::Clear();
        VO::EnemyBattleUnitVOs::Clear();
        PlayerTest::TearDown();
    }
    static std::shared_ptr<VO::PlayerBattleUnitVO> Player(int index, int hp, int mp) {
        auto vo = std::make_shared<VO::PlayerBattleUnitVO>();
        vo->battle_index = index;
        vo->real_hp = hp;
        vo->real_mp = mp;
        vo->player_name = "p" + std::to_string(index);
        VO::PlayerBattleUnitVOs::List().push_back(vo);
        return vo;
    }
    static std::shared_ptr<VO::EnemyBattleUnitVO> Enemy(int index, int hp) {
        auto vo = std::make_shared<VO::EnemyBattleUnitVO>();
        vo->battle_index = index;
        vo->real_hp = hp;
        vo->active = true;
        VO::EnemyBattleUnitVOs::List().push_back(vo);
        return vo;
    }
    static std::shared_ptr<VO::BattleActiveAbilityVO> Ability(int code) {
        auto vo = std::make_shared<VO::BattleActiveAbilityVO>();
        vo->active_ability_code = code;
        return vo;
    }
    std::vector<std::string>& Sent() { return replay->keeping.sent; }

    std::shared_ptr<KeepingReplay> replay = std::make_shared<KeepingReplay>();
    std::shared_ptr<VO::PlayerBattleUnitVO> caster, ally, fallen;
    std::shared_ptr<VO::EnemyBattleUnitVO> enemy, gone;
};

// Kind 1 lists the living players 1 and 2, kind 4 just the caster, kind 6 the fallen player 3, and
// kind 10 the living enemy 1 without the dead 2. Kinds 2, 3, 7 and 11 make a single entry without
// a unit, which stands for the whole side and is sent as index 0.
TEST_F(SkillTargetTest, EachKindListsItsTargetsNamesThemAndSendsItsCommand) {
    struct Case {
        int kind;
        bool enabled;
        std::vector<int> targets;  // battle indexes; 0 for a whole side
        std::string name;          // of the first target
        std::string sent;          // choosing the first target
    };
    // An empty name means that the target's own name is expected. Player targets go out as
    // ability_player with target_index, enemies as ability_enemy with enemy_index.
    const Case cases[] = {
        {1, true, {1, 2}, "", "ability_player battle_index=1 target_index=1 ability_code=1"},
        {2, true, {0}, "パーティー全体", "ability_player battle_index=1 target_index=0 ability_code=2"},
        {3, true, {0}, "味方全体", "ability_player battle_index=1 target_index=0 ability_code=3"},
        {4, true, {1}, "", "ability_player battle_index=1 target_index=1 ability_code=4"},
        {6, true, {3}, "", "ability_player battle_index=1 target_index=3 ability_code=6"},
        {7, true, {0}, "味方全体", "ability_player battle_index=1 target_index=0 ability_code=7"},
        {10, true, {1}, "", "ability_enemy battle_index=1 enemy_index=1 ability_code=10"},
        {11, true, {0}, "敵全体", "ability_enemy battle_index=1 enemy_index=0 ability_code=11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The command of the case before used up the MP; without a refill this one would be
        // refused.
        caster->real_mp = 10;
        Sent().clear();
        SkillTargetMaker maker(Ability(c.kind), caster);
        EXPECT_EQ(maker.GetSkillTargetKind(), c.kind);
        EXPECT_EQ(maker.IsEnable(), c.enabled);
        ASSERT_TRUE(maker.MakeTargetList());
        std::vector<int> indexes;
        for (auto& t : maker.TargetList) indexes.push_back(t.targetUnitVO ? t.targetUnitVO->battle_index : 0);
        EXPECT_EQ(indexes, c.targets);
        const auto& first = maker.TargetList.front();
        EXPECT_EQ(first.targetName, c.name.empty() ? first.targetUnitVO->name() : c.name);
        first.SendSkillCommand();
        EXPECT_EQ(Sent(), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent});
        // The cost comes off the local model at the moment of sending, 10 - 10 = 0, with no answer
        // from the server.
        EXPECT_EQ(caster->real_mp, c.sent.empty() ? 10 : 0);
    }
}

TEST_F(SkillTargetTest, AKindWithoutTargetsMakesNoListAndIsNotEnabled) {
    // The caster is alive and has the MP, so it is the lack of targets that turns IsEnable off.
    SkillTargetMaker maker(Ability(5), caster);
    EXPECT_FALSE(maker.IsEnable());
    EXPECT_FALSE(maker.MakeTargetList());
    EXPECT_TRUE(maker.TargetList.empty());

    // A dead caster leaves the last list as it was.
    SkillTargetMaker enemies(Ability(10), caster);
    ASSERT_TRUE(enemies.MakeTargetList());
    caster->real_hp = 0;
    EXPECT_FALSE(enemies.IsEnable());
    EXPECT_FALSE(enemies.MakeTargetList());
    // The one entry is the living enemy from the call that succeeded; the failed call gave up
    // before it touched the list.
    EXPECT_EQ(enemies.TargetList.size(), 1u);
}

// SendSkillCommand makes the same check itself, so a choice that no longer holds costs no MP and
// sends nothing, even if the caller did not ask first.
TEST_F(SkillTargetTest, ChecksFailInOrderAndSendNothing) {
    struct Case {
        const char* what;
        int ability;
        // The target comes by reference, so the resurrection cases can put another player in place
        // of the enemy.
        std::function<void(SkillTargetMaker&, std::shared_ptr<VO::BattleUnitVO>&)> arrange;
        bool passes;
    };
    // A cost equal to the MP passes and 9 against 10 does not. Silence bars only magic, so 50
    // fails where 10 passes, while stun and berserker bar 10 as well. A resurrection turns the HP
    // rule for the target round: a dead one passes and a living one fails.
    const Case cases[] = {
        {"exact cost", 10, [](auto&, auto&) {}, true},
        {"dead caster", 10, [this](auto&, auto&) { caster->real_hp = 0; }, false},
        {"one point short", 10, [this](auto&, auto&) { caster->real_mp = 9; }, false},
        {"stun", 10, [this](auto&, auto&) { caster->hasStun = true; }, false},
        {"berserker", 10, [this](auto&, auto&) { caster->hasBerserker = true; }, false},
        {"silence, magic", 50, [this](auto&, auto&) { caster->hasSilence = true; }, false},
        {"silence, not magic", 10, [this](auto&, auto&) { caster->hasSilence = true; }, true},
        {"target died", 10, [this](auto&, auto&) { enemy->real_hp = 0; }, false},
        {"target left", 10, [this](auto&, auto&) { enemy->active = false; }, false},
        {"resurrect the dead", 51, [this](auto&, auto& t) { t = fallen; }, true},
        {"resurrect the living", 51, [this](auto&, auto& t) { t = ally; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the fixture's models, so every value that an arrange step may change is
        // set back first.
        caster->real_hp = 100;
        caster->real_mp = 10;
        caster->hasStun = caster->hasBerserker = caster->hasSilence = false;
        enemy->real_hp = 300;
        enemy->active = true;
        Sent().clear();
        SkillTargetMaker maker(Ability(c.ability), caster);
        std::shared_ptr<VO::BattleUnitVO> target = enemy;
        // The change comes after the maker was built, so the check has to read the models as they
        // are now and not as the maker found them.
        c.arrange(maker, target);
        // Read after the change, because one case lowers the MP to 9 and a refusal has to leave it
        // at 9.
        const int before = caster->real_mp;
        SkillTarget choice(maker, target);
        EXPECT_EQ(choice.CheckStatus(), c.passes);
        choice.SendSkillCommand();
        EXPECT_EQ(Sent().size(), c.passes ? 1u : 0u);
        EXPECT_EQ(caster->real_mp, c.passes ? before - 10 : before);
    }
}

}  // namespace
