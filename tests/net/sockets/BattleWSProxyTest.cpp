/*
 * Checks the battle socket in both directions: commands against the exact text the server
 * receives, and incoming messages against the calls they cause on a recording battle scene. The
 * fixture puts that scene into the global NetEnvironment, where the socket's handlers find it.
 * Tests either connect to the server or feed text straight into the queue with Handle; in both
 * cases nothing reaches the scene until HandleMessage runs, and each run takes one message. The
 * later tests feed broken messages and require that neither the scene nor the stored parties
 * change.
 */
#include "net/sockets/BattleWSProxy.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/save/BattleConfig.h"
#include "model/battle/BattlePartyVO.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "model/master/MasterTestData.h"
#include "model/master/MasterVO.h"
#include "net/sockets/SocketFixture.h"

namespace VoranthTest {
namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;
using Quillmere::Voranth2::Proxy::WebSocket::BattleWSProxy;

// Records every call the battle socket makes on the battle scene, one line each.
class RecordingScene : public Quillmere::Voranth2::NetBattleScene {
public:
    std::vector<std::string> calls;
    std::vector<int64_t> times;
    // Both vectors grow together, so the same index means the same call in each. Calls that carry
    // no time record 0.
    void Add(const std::string& call, int64_t t = 0) {
        calls.push_back(call);
        times.push_back(t);
    }
    static std::string J(const value& v) { return boost::json::serialize(v); }
    void SyncAll(const array& p, int64_t t) override { Add("SyncAll " + J(p), t); }
    void SyncUnit(const value& u, int64_t t) override { Add("SyncUnit " + J(u), t); }
    void NextAutoTarget(const value& i) override { Add("NextAutoTarget " + J(i)); }
    void BattleFinished() override { Add("BattleFinished"); }
    void ModePsoss(int mode) override { Add("ModePsoss " + std::to_string(mode)); }
    void Action(const value& i, int64_t t) override { Add("Action " + J(i), t); }
    void StancePrepare(const value& i) override { Add("StancePrepare " + J(i)); }
    void HotOrDot(const value& i, int64_t t) override { Add("HotOrDot " + J(i), t); }
    void HpBurst(const value& i, int64_t t) override { Add("HpBurst " + J(i), t); }
    void BuffNotify(const value& i, int64_t t) override { Add("BuffNotify " + J(i), t); }
    // The three digits stand for won, time up and surrender in that order: won with a surrender
    // and no time up gives "BattleResult 101".
    void BattleResult(bool w, bool tu, bool s) override {
        Add(std::string("BattleResult ") + (w ? "1" : "0") + (tu ? "1" : "0") + (s ? "1" : "0"));
    }
    void ChangeMode(const array& p, int64_t t) override { Add("ChangeMode " + J(p), t); }
    void ShowSmokeMsg(const std::string& text) override { Add("ShowSmokeMsg " + text); }
    void GushEnemy(const value& u, int64_t t) override { Add("GushEnemy " + J(u), t); }
    void SetPause(bool pause, int type) override { Add(std::string("SetPause ") + (pause ? "1 " : "0 ") + std::to_string(type)); }
    void ChangeGameSpeed(bool fast) override { Add(std::string("ChangeGameSpeed ") + (fast ? "1" : "0")); }
    // Cast to int so that the expected text is a plain "120" and not a float with trailing zeros.
    void SetRemainSec(float s) override { Add("SetRemainSec " + std::to_string(static_cast<int>(s))); }
    void OpenAnnotation(const std::string& text) override { Add("OpenAnnotation " + text); }
    void ShowStamp(int id, const std::string& name) override { Add("ShowStamp " + std::to_string(id) + " " + name); }
    void AddBattleLog(const std::string& line) override { Add("AddBattleLog " + line); }
    void AddResultLog(const std::string& line) override { Add("AddResultLog " + line); }
};

// Switching current off makes currentBattle return null while the scene itself stays, so a test
// can still read that no call was recorded.
class RecordingBattle : public Quillmere::Voranth2::NetBattle {
public:
    std::shared_ptr<RecordingScene> scene = std::make_shared<RecordingScene>();
    bool current = true;
    std::shared_ptr<Quillmere::Voranth2::NetBattleScene> currentBattle() override {
        return current ? scene : nullptr;
    }
    // The same id as battle_id in BattleUrl and in the expected command frames.
    int64_t currentBattleId() override { return 42; }
};

class BattleWSProxyTest : public SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        battle = std::make_shared<RecordingBattle>();
        Quillmere::Voranth2::NetEnvironment::Instance().battle = battle;
        // The setting lives in a singleton and one test turns it on, so each test starts from a
        // known value.
        Quillmere::Core::LocalSaveData::BattleConfig::Instance().IsFast = false;
    }
    void TearDown() override {
        // The socket goes first, while the server and the environment set up by the base class are
        // still there.
        socket.reset();
        SocketTest::TearDown();
    }
    std::string BattleUrl() { return server->WsUrl("/battle") + "?player_id=7&battle_id=42"; }
    void Connect() {
        // A failed ASSERT in this helper leaves only the helper. The calling test goes on, so its
        // own checks have to notice a connection that was not made.
        auto promise = socket->Connect(BattleUrl());
        ASSERT_TRUE(PumpUntil([&] {
            socket->HandleMessage();
            return !promise.IsPending();
        }));
        // The wait above ends on a rejection as well, so success is checked separately.
        ASSERT_TRUE(promise.IsResolved());
    }
    // Hands one text to the socket as if received, and pumps it.
    std::vector<std::string> Handle(const std::string& text) {
        // Both vectors are cleared together to keep their indexes in step. The returned calls are
        // a copy, while the times are read from the scene afterwards.
        battle->scene->calls.clear();
        battle->scene->times.clear();
        socket->EnqueueMessage(text);
        // One call handles one queued message, so this handles the given text only if the queue
        // was empty before.
        socket->HandleMessage();
        return battle->scene->calls;
    }

    std::shared_ptr<RecordingBattle> battle;
    // Made with the fixture object, so the socket exists before SetUp installs the battle.
    std::unique_ptr<BattleWSProxy> socket = std::make_unique<BattleWSProxy>();
};

TEST_F(BattleWSProxyTest, CommandFramesMatchByteForByte) {
    Quillmere::Core::LocalSaveData::BattleConfig::Instance().IsFast = false;
    Connect();
    // The tail common to all command frames, closing brace included. Each head below therefore
    // ends with a comma and leaves its object open.
    const std::string ids = R"("player_id":7,"client_id":"c1","battle_id":42})";
    struct Case {
        std::function<void(BattleWSProxy&)> send;
        std::string head;
    };
    // The frames are compared as text, so the key order matters. The calls that address all
    // targets use the same command as their single form with index 0: ability 501 on all enemies
    // sends enemy_index 0. The order of arguments is not that of the keys:
    // SendAbilityEnemyOneCommand(1, 501, 7) writes enemy_index 7 before ability_code 501. For
    // SendManualCommand the flag chooses between two command types and is not sent as a field.
    const Case cases[] = {
        {[](auto& s) { s.SendStartCommand(1); }, R"({"command_type":"start","join_condition":1,"speed2x":false,)"},
        {[](auto& s) { s.SendHelpCommand(); }, R"({"command_type":"help",)"},
        {[](auto& s) { s.SendSyncAllCommand(); }, R"({"command_type":"sync_all",)"},
        {[](auto& s) { s.SendSyncUnitCommand(2, 5); }, R"({"command_type":"sync_unit","unit_type":2,"battle_index":5,)"},
        {[](auto& s) { s.SendSyncPlayersCommand({3, 4}); }, R"({"command_type":"sync_players","target_player_ids":[3,4],)"},
        {[](auto& s) { s.SendModeCommand(); }, R"({"command_type":"mode",)"},
        {[](auto& s) { s.SendBattleCommandCommand(1, 9); }, R"({"command_type":"battle_command","battle_index":1,"enemy_index":9,)"},
        {[](auto& s) { s.SendBattleSpeedCommand(true); }, R"({"command_type":"battle_speed","speed2x":true,)"},
        {[](auto& s) { s.SendBattleInfoCommand(); }, R"({"command_type":"battle_info",)"},
        {[](auto& s) { s.SendOperationCommand(1); }, R"({"command_type":"operation","operation":1,)"},
        {[](auto& s) { s.SendPauseCommand(true, 2, 3); }, R"({"command_type":"pause","pause":true,"pause_type":2,"battle_index":3,)"},
        {[](auto& s) { s.SendSurrenderCommand(); }, R"({"command_type":"surrender",)"},
        {[](auto& s) { s.SendFinishUnitPauseCommand(4); }, R"({"command_type":"finish_unit_pause","battle_index":4,)"},
        {[](auto& s) { s.SendAbilityEnemyOneCommand(1, 501, 7); }, R"({"command_type":"ability_enemy","battle_index":1,"enemy_index":7,"ability_code":501,)"},
        {[](auto& s) { s.SendAbilityEnemyAllCommand(1, 501); }, R"({"command_type":"ability_enemy","battle_index":1,"enemy_index":0,"ability_code":501,)"},
        {[](auto& s) { s.SendAbilityPlayerOneCommand(2, 601, 3); }, R"({"command_type":"ability_player","battle_index":2,"target_index":3,"ability_code":601,)"},
        {[](auto& s) { s.SendAbilityPartyAllCommand(2, 601); }, R"({"command_type":"ability_player","battle_index":2,"target_index":0,"ability_code":601,)"},
        {[](auto& s) { s.SendAbilityPlayerAllCommand(2, 601); }, R"({"command_type":"ability_player","battle_index":2,"target_index":0,"ability_code":601,)"},
        {[](auto& s) { s.SendSetAutoTargetCommand(8); }, R"({"command_type":"set_auto_target","target_index":8,)"},
        {[](auto& s) { s.SendStampCommand("stamp_01"); }, R"({"command_type":"stamp","stamp_name":"stamp_01",)"},
        {[](auto& s) { s.SendManualCommand(true, 2); }, R"({"command_type":"set_manual","battle_index":2,)"},
        {[](auto& s) { s.SendManualCommand(false, 2); }, R"({"command_type":"unset_manual","battle_index":2,)"},
        {[](auto& s) { s.SendForceWinCommand(); }, R"({"command_type":"force_win",)"},
    };
    for (const auto& c : cases) c.send(*socket);
    ASSERT_TRUE(PumpUntilReceived("/battle", std::size(cases)));
    auto texts = Received("/battle");
    // Comparing by index also checks that the frames arrive in the order they were sent.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(texts[i], cases[i].head + ids);
    EXPECT_TRUE(socket->resendCommands().empty()) << "no battle command waits";

    // Changed while the socket is connected and after a first start command, so the new frame
    // shows that speed2x is read from the setting when the command is sent.
    Quillmere::Core::LocalSaveData::BattleConfig::Instance().IsFast = true;
    socket->SendStartCommand(99);
    ASSERT_TRUE(PumpUntilReceived("/battle", std::size(cases) + 1));
    EXPECT_EQ(Received("/battle").back(), R"({"command_type":"start","join_condition":99,"speed2x":true,)" + ids);
}

TEST_F(BattleWSProxyTest, ConnectRejectsWhenTheSocketClosesBeforeItOpens) {
    // The server refuses the connection, so the promise must settle through the error path and not
    // stay pending.
    Sockets({{"path", "/battle"}, {"refuse", true}});
    auto promise = socket->Connect(BattleUrl());
    ASSERT_TRUE(PumpUntil([&] {
        socket->HandleMessage();
        return !promise.IsPending();
    }));
    EXPECT_TRUE(promise.IsRejected());
    EXPECT_FALSE(socket->IsOpen());
    EXPECT_TRUE(sink->Any("OnError error:"));
}

TEST_F(BattleWSProxyTest, ConnectRejectsWhenFinishedBeforeItOpens) {
    auto promise = socket->Connect(BattleUrl());
    // Finish has to reject the pending promise before it returns; the check follows without
    // pumping.
    socket->Finish();
    EXPECT_TRUE(promise.IsRejected());
    auto again = socket->Connect(BattleUrl());
    // Only one connect can be pending. Starting this one rejects the previous promise at once, and
    // this newest one is left to open.
    auto replaced = socket->Connect(BattleUrl());
    EXPECT_TRUE(again.IsRejected()) << "a new connect gives up on the earlier one";
    ASSERT_TRUE(PumpUntil([&] {
        socket->HandleMessage();
        return !replaced.IsPending();
    }));
    EXPECT_TRUE(replaced.IsResolved());
}

TEST_F(BattleWSProxyTest, DisconnectIsAlwaysSettled) {
    EXPECT_TRUE(socket->Disconnect().IsResolved()) << "nothing to disconnect";
    Connect();
    // Resolved on return, with no pumping in between, so callers need not run the loop to learn
    // that the socket is down.
    EXPECT_TRUE(socket->Disconnect().IsResolved());
    EXPECT_FALSE(socket->IsOpen());
}

TEST_F(BattleWSProxyTest, TwoFramesArrivingTogetherAreHandledInTwoFrames) {
    const object first{{"data", {{"info_type", "battle_finished"}}}, {"time", 1700000000000}};
    const object second{{"data", {{"info_type", "mode"}, {"info", {{"mode", 3}}}}}, {"time", 1700000000001}};
    Connect();
    SendFromServer({{"path", "/battle"}, {"messages", array{first, second}}});
    // Waits on the queue length without calling HandleMessage, so that both messages are queued
    // before the first is handled.
    ASSERT_TRUE(PumpUntil([&] { return socket->messageCount() == 2; }));
    socket->HandleMessage();
    EXPECT_EQ(battle->scene->calls, std::vector<std::string>{"BattleFinished"});
    // The second message stayed queued during the first call, and arrival order is kept.
    socket->HandleMessage();
    EXPECT_EQ(battle->scene->calls, (std::vector<std::string>{"BattleFinished", "ModePsoss 3"}));
}

TEST_F(BattleWSProxyTest, InfoTypesCallTheBattleScene) {
    const object bi{{"speed2x", true}, {"pause", false}, {"pause_type", 0}, {"remain_sec", 120}};
    // This info has speed2x set as well, but with the pause on it expects SetPause and
    // SetRemainSec and no ChangeGameSpeed. It runs on the same socket after a sync_all with the
    // same speed, so the order of these two cases should be kept.
    const object paused{{"speed2x", true}, {"pause", true}, {"pause_type", 2}, {"remain_sec", 90}};
    const object player{{"player_id", 8}, {"limit_point", 50}, {"name", "Mika"}, {"units", array{}}};
    const std::string playerText = boost::json::serialize(player);
    struct Case {
        const char* type;
        value info;
        std::vector<std::string> calls;
    };
    // Several types share a scene call. "failed" hands its actor to SyncUnit, and
    // "after_battle_recover" goes to Action. "joined" wraps the one player in an array for SyncAll
    // before announcing the name, and "log" writes each line to both logs before it takes the next
    // line.
    const Case cases[] = {
        {"sync_all", object{{"player_infos", array{player}}, {"battle_info", bi}},
         {"SyncAll [" + playerText + "]", "SetPause 0 0", "ChangeGameSpeed 1", "SetRemainSec 120"}},
        {"battle_info", object{{"battle_info", paused}}, {"SetPause 1 2", "SetRemainSec 90"}},
        {"sync_unit", object{{"a", 1}}, {R"(SyncUnit {"a":1})"}},
        {"failed", object{{"actor", {{"b", 2}}}}, {R"(SyncUnit {"b":2})"}},
        {"next_auto_target", object{{"target_index", 2}}, {R"(NextAutoTarget {"target_index":2})"}},
        {"action", object{{"c", 3}}, {R"(Action {"c":3})"}},
        {"after_battle_recover", object{{"c", 4}}, {R"(Action {"c":4})"}},
        {"stance_prepare", object{{"d", 1}}, {R"(StancePrepare {"d":1})"}},
        {"hot_or_dot", object{{"e", 1}}, {R"(HotOrDot {"e":1})"}},
        {"hp_burst", object{{"f", 1}}, {R"(HpBurst {"f":1})"}},
        {"buff_notify", object{{"g", 1}}, {R"(BuffNotify {"g":1})"}},
        {"battle_result", object{{"won", true}, {"timeup", false}, {"surrender", true}}, {"BattleResult 101"}},
        {"change_mode", array{player}, {"ChangeMode [" + playerText + "]"}},
        {"battle_message", "ボス出現", {"ShowSmokeMsg ボス出現"}},
        {"gush_enemy", object{{"h", 1}}, {R"(GushEnemy {"h":1})"}},
        {"joined", object{{"player", player}, {"out_party_units", array{}}},
         {"SyncAll [" + playerText + "]", "OpenAnnotation Mikaが参戦！"}},
        {"stamp", object{{"stamp_name", "hello"}, {"player_id", 9}}, {"ShowStamp 9 hello"}},
        {"log", object{{"lines", array{"a", "b"}}},
         {"AddBattleLog a", "AddResultLog a", "AddBattleLog b", "AddResultLog b"}},
        {"battle_finished", nullptr, {"BattleFinished"}},
        {"mode", object{{"mode", 2}}, {"ModePsoss 2"}},
    };
    // Ties the table to the handlers: adding a handler without a case here fails the test.
    EXPECT_EQ(socket->handlerDictionary().size(), std::size(cases));
    for (const auto& c : cases) {
        const object m{{"data", {{"info_type", c.type}, {"info", c.info}}}, {"time", 1700000000000}};
        EXPECT_EQ(Handle(boost::json::serialize(m)), c.calls) << c.type;
    }
}

TEST_F(BattleWSProxyTest, OnlyATimeThatNeedsSixtyFourBitsReachesTheHandlers) {
    struct Case {
        const char* time;
        int64_t expected;
    };
    // 1700000000123 does not fit in 32 bits and is passed on. 2147483647 is the largest signed
    // 32-bit value, so it arrives as 0, as do a fractional number and a missing time.
    const Case cases[] = {
        {"1700000000123", 1700000000123}, {"0", 0}, {"1700000000123.5", 0}, {"2147483647", 0}, {nullptr, 0},
    };
    for (const auto& c : cases) {
        // Built by hand so that the number reaches the parser exactly as spelled. The text leaves
        // the outer object open; the next line closes it, with or without a time.
        std::string text = R"({"data":{"info_type":"action","info":{}})";
        text += c.time ? std::string(",\"time\":") + c.time + "}" : "}";
        // An ASSERT, because times[0] below exists only if the scene was called.
        ASSERT_EQ(Handle(text).size(), 1u) << text;
        EXPECT_EQ(battle->scene->times[0], c.expected) << text;
    }
}

TEST_F(BattleWSProxyTest, EncipheredFramesAreHandledLikeTheirPlainText) {
    const object plain{{"data", {{"info_type", "action"}, {"info", {{"x", 1}}}}}, {"time", 1700000000999}};
    // The server sends the frame in enciphered form as soon as the socket opens.
    Sockets({{"path", "/battle"}, {"encipher", true}, {"onOpen", array{plain}}});
    Connect();
    // The frame may already have been handled while Connect was pumping. The recorded calls are
    // not cleared in between, so this wait holds in either case.
    ASSERT_TRUE(PumpUntil([&] {
        socket->HandleMessage();
        return !battle->scene->calls.empty();
    }));
    EXPECT_EQ(battle->scene->calls[0], R"(Action {"x":1})");
    EXPECT_EQ(battle->scene->times[0], 1700000000999);
}

TEST_F(BattleWSProxyTest, MessagesThatCannotBeHandledAreDropped) {
    struct Case {
        std::string text;
        const char* logged;
    };
    // A null in logged means that only the absence of scene calls is checked. The later cases name
    // known types with incomplete info: the stamp has no player_id, and one sync_all has a usable
    // empty player list but a battle_info without its other keys. That one must not call SyncAll
    // either, so the whole info has to be read before the first scene call.
    const Case cases[] = {
        {"not json", nullptr},
        {R"({"cdata":"@@","length":3})", nullptr},
        {R"({"time":1})", "not contain data."},
        {R"({"data":{}})", "not contain info_type."},
        {R"({"data":{"info_type":"dance"}})", "handlerDictionary, not contain: dance"},
        {R"({"data":{"info_type":"stamp","info":{"stamp_name":"x"}}})", "stamp dropped"},
        {R"({"data":{"info_type":"sync_all","info":{"player_infos":[null],"battle_info":{"speed2x":true,"pause":false,"pause_type":0,"remain_sec":1}}}})",
         "sync_all dropped"},
        {R"({"data":{"info_type":"sync_all","info":{"player_infos":[],"battle_info":{"pause":false}}}})", "sync_all dropped"},
        {R"({"data":{"info_type":"joined","info":{"player":{"name":"x"},"out_party_units":null}}})", "joined dropped"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Handle(c.text).empty()) << c.text;
        if (c.logged) {
            EXPECT_TRUE(sink->Any(c.logged)) << c.text;
        }
    }
    // The message itself is well formed; now the missing battle is the reason to drop it.
    battle->current = false;
    EXPECT_TRUE(Handle(R"({"data":{"info_type":"battle_finished"}})").empty());
    EXPECT_TRUE(sink->Any("currentBattle is null."));
    // Dropped messages are logged and must not open a window in front of the player.
    EXPECT_TRUE(windows->windows.empty());
}

// The parties and battle units as text, to compare before and after a message.
std::string Parties() {
    namespace VO = Quillmere::Voranth2::VO;
    // One line for each party and each unit. A party's line holds its name, position and unit
    // count, so a rename or an added unit changes the text.
    std::string text;
    for (const auto& party : VO::BattlePartyVOs::List())
        text += "party " + std::to_string(party->player_id) + " " + party->name + " at " +
                std::to_string(party->partyPosition) + " units " + std::to_string(party->unitVOs.size()) + "\n";
    for (const auto& unit : VO::PlayerBattleUnitVOs::List())
        text += "unit " + std::to_string(unit->id) + " of " + std::to_string(unit->player_id) + "\n";
    return text;
}

TEST_F(BattleWSProxyTest, AMessageBrokenInALaterPartChangesNoPartyAndCallsNoScene) {
    namespace VO = Quillmere::Voranth2::VO;
    // The units' roles come from their master rows.
    VO::MasterVO::ResetInstance();
    // Loaded before the first party is created, because creating its units looks up unit_code
    // 1010.
    VO::MasterVO::Instance()->BuildMasters(SampleMasters());
    // The destructor empties the master data again however the test is left, so later tests do not
    // see these rows.
    struct Unload {
        ~Unload() { Quillmere::Voranth2::VO::MasterVO::ResetInstance(); }
    } unload;
    const object unit{{"id", 201}, {"party_id", 1}, {"battle_index", 5}, {"party_index", 0}, {"unit_code", 1010}};
    const object held{{"player_id", 8}, {"name", "Mika"}, {"units", array{unit}}};
    const object other{{"player_id", 9}, {"name", "Sora"}, {"units", array{object{
                           {"id", 301}, {"party_id", 2}, {"battle_index", 6}, {"party_index", 0}, {"unit_code", 1010}}}}};
    // The unit has an id and none of the other keys, so reading this party fails after the one
    // before it in the array has been read.
    const object brokenOther{{"player_id", 9}, {"name", "Sora"}, {"units", array{object{{"id", 301}}}}};
    object renamed = held;
    // The valid first party differs from the stored one by name. If a handler stored it before
    // reading the second, Parties() would show "Mika II" where it had "Mika".
    renamed["name"] = "Mika II";
    const object bi{{"speed2x", false}, {"pause", false}, {"pause_type", 0}, {"remain_sec", 60}};
    struct Case {
        const char* what;
        const char* type;
        value info;
    };
    // Each case has exactly one broken part, and where possible it comes after a good one. In the
    // last case the joining player is complete and only the unit outside the party, whose id is
    // text, is wrong; the player still must not be added.
    const Case cases[] = {
        {"a second party without its unit keys", "sync_all",
         object{{"player_infos", array{renamed, brokenOther}}, {"battle_info", bi}}},
        {"a second party without its unit keys", "change_mode", array{renamed, brokenOther}},
        {"a joining player without a name", "joined",
         object{{"player", object{{"player_id", 9}, {"units", other.at("units")}}}, {"out_party_units", array{}}}},
        {"a bad unit outside the party", "joined",
         object{{"player", other}, {"out_party_units", array{object{{"id", "x"}}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + ": " + c.what);
        // Each case starts from the same state, with player 8 as the only party, so a change made
        // by one case cannot hide in the next.
        VO::BattlePartyVOs::Clear();
        VO::PlayerBattleUnitVOs::Clear();
        VO::BattlePartyVOs::CreateAndUpdate(held);
        const std::string before = Parties();
        const object m{{"data", {{"info_type", c.type}, {"info", c.info}}}, {"time", 1700000000000}};
        EXPECT_TRUE(Handle(boost::json::serialize(m)).empty());
        EXPECT_EQ(Parties(), before);
    }
    // Made whole, a joining player adds a party and is announced.
    const object joined{{"data", {{"info_type", "joined"}, {"info", {{"player", other}, {"out_party_units", array{}}}}}},
                        {"time", 1700000000000}};
    // Only the last call is compared, because SyncAll comes before the announcement.
    EXPECT_EQ(Handle(boost::json::serialize(joined)).back(), "OpenAnnotation Soraが参戦！");
    // Player 8, stored in the last round of the loop, and the newly joined player 9.
    EXPECT_EQ(VO::BattlePartyVOs::Count(), 2);
}

}  // namespace
}  // namespace VoranthTest
