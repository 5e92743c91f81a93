/*
 * Checks that TutorialBattleServer can replay tutorial battles and record them. The server's state
 * is static (a mode of Off, Load or Save, the chosen battle and the lines recorded so far), so the
 * fixture resets it around each test. In Load mode a battle is picked by its code, its
 * placeholders are filled in for the current player, and its entries come out one at a time, held
 * back by waits and by a millisecond clock. In Save mode the encounter, the messages and the
 * finish reply are taken in that order and written to a text file, which Load can read back.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "model/player/PlayerState.h"
#include "net/sockets/TutorialBattleServer.h"
#include "platform/storage/UserDataFolder.h"
#include "support/RunCommand.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Voranth2::Proxy;
using Quillmere::Voranth2::VO::PlayerState;
using Quillmere::Voranth2::VO::ResetPlayerState;

namespace {

class TutorialBattleServerTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        TutorialBattleServer::Reset();
        ResetPlayerState();
        // The recorder swaps this id and name for placeholders and playback puts them back, so the
        // texts expected below depend on 42 and on this exact name.
        PlayerState::MyPlayer()->id = 42;
        PlayerState::MyPlayer()->name = "ゆき";
    }
    void TearDown() override {
        TutorialBattleServer::Reset();
        ResetPlayerState();
        // Some tests point the folder at a TempDir that lives only as long as the test body, so
        // the path must not carry over to the next test.
        Platform::UserDataFolder::Reset();
        LoopTest::TearDown();
    }
    // A recording of timed messages at the given times, after a wait for "sync_all".
    static BattleData Timed(std::vector<std::string> entries) {
        BattleData d;
        d.ws_msgs = std::move(entries);
        // Reset comes after the entries are in place, so that playback starts at the first of them
        // with the clock at 0.
        d.Reset();
        return d;
    }
    // Builds a minimal log message with its time in milliseconds; At(1000) ends in "time":1000}.
    static std::string At(int64_t time) {
        return R"({"data":{"info_type":"log","info":{"lines":[]}},"time":)" + std::to_string(time) + "}";
    }
};

TEST_F(TutorialBattleServerTest, RecordingsHaveTheRecordedShape) {
    struct Shape {
        int code;
        size_t entries;
        // Each wait is the index in ws_msgs, counting waits and messages alike, paired with the
        // full text of the entry.
        std::vector<std::pair<size_t, std::string>> waits;
        // Both limits are in seconds, while the recorded times are in milliseconds.
        double minSpan, maxSpan;
    } shapes[] = {
        {1, 45, {{0, "Wait:sync_all"}, {2, "Wait:start"}}, 10, 14},
        {1010, 101, {{0, "Wait:sync_all"}, {2, "Wait:start"}, {78, "Wait:ability_enemy"}}, 40, 48},
    };
    const std::set<std::string> kinds = {"sync_all",         "battle_info", "action",     "log",
                                         "next_auto_target", "buff_notify", "hot_or_dot", "stance_prepare",
                                         "battle_result",    "battle_finished"};
    const auto& all = TutorialBattleServer::battleDatas();
    // The loop pairs recordings with shapes by position, so a third recording would read past the
    // end of shapes; the assertion stops the test before that.
    ASSERT_EQ(all.size(), 2u);
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& d = *all[i];
        const auto& s = shapes[i];
        SCOPED_TRACE(s.code);
        EXPECT_EQ(d.enemy_group_code, s.code);
        // This has to be an assertion, because the indexing and the front() and back() calls below
        // rely on the entries being there.
        ASSERT_EQ(d.ws_msgs.size(), s.entries);
        std::vector<std::pair<size_t, std::string>> waits;
        std::vector<std::string> types;
        std::vector<int64_t> times;
        for (size_t k = 0; k < d.ws_msgs.size(); ++k) {
            // Placeholders are restored before parsing because (TempPlayerID) replaces a whole
            // "player_id":42 member, and the raw entry would not be valid JSON.
            const auto restored = BattleData::RestorePlayerInfo(d.ws_msgs[k]);
            // A wait is plain text without a time, so it is noted and skipped before the parser
            // sees it. From here on, types and times hold messages only and their indexes no
            // longer match ws_msgs.
            if (restored.rfind("Wait:", 0) == 0) {
                waits.push_back({k, restored});
                continue;
            }
            auto json = boost::json::parse(restored).as_object();
            types.push_back(std::string(json.at("data").at("info_type").as_string()));
            EXPECT_TRUE(kinds.contains(types.back())) << types.back();
            times.push_back(json.at("time").as_int64());
        }
        EXPECT_EQ(waits, s.waits);
        EXPECT_EQ(types.front(), "sync_all");
        EXPECT_EQ(types[types.size() - 2], "battle_result");
        EXPECT_EQ(types.back(), "battle_finished");
        // The entry before the last is the battle_result message in ws_msgs too, since the last
        // wait stands far earlier in both recordings; the tutorial must end in a win.
        EXPECT_TRUE(boost::json::parse(BattleData::RestorePlayerInfo(d.ws_msgs[d.ws_msgs.size() - 2]))
                        .at("data").at("info").at("won").as_bool());
        // The first and last message times give the length: times 12000 apart make 12.0 seconds,
        // which fits the 10 to 14 allowed for battle 1.
        const double span = static_cast<double>(times.back() - times.front()) / 1000.0;
        EXPECT_GE(span, s.minSpan);
        EXPECT_LE(span, s.maxSpan);
        // Equal neighbours pass, so several messages may share one time. A time that went
        // backwards would be released late, behind the entry in front of it.
        EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
        // The recorded player stands as placeholders; the encounter holds a battle start.
        EXPECT_NE(d.ws_msgs[1].find(BattleData::TempPlayerId), std::string::npos);
        auto encount = boost::json::parse(BattleData::RestorePlayerInfo(d.encount_msg));
        EXPECT_TRUE(encount.at("battle").as_object().contains("battle"));
        // GetResultMsg restores the placeholders itself, so its text is parsed without a call to
        // RestorePlayerInfo.
        EXPECT_TRUE(boost::json::parse(d.GetResultMsg()).as_object().contains("battle_result"));
    }
}

// Runs the generator with node and compares its standard output with the source file byte for
// byte, so a hand edit of the recordings, or a generator change without a new run, fails here.
// Node must be installed where the tests run.
TEST_F(TutorialBattleServerTest, TheRecordingsAreTheGeneratorsOutput) {
    const auto generated =
        VoranthTest::RunCommand("node '" + (VoranthTest::SourceDir() / "scripts/generate-tutorial-recordings").string() +
                                "' --stdout");
    ASSERT_EQ(generated.exitCode, 0);
    // Binary mode keeps line endings as they are stored, which an exact comparison needs.
    std::ifstream in(VoranthTest::SourceDir() / "src/net/sockets/TutorialBattleRecordings.cpp", std::ios::binary);
    std::ostringstream held;
    held << in.rdbuf();
    EXPECT_EQ(generated.output, held.str()) << "run scripts/generate-tutorial-recordings";
}

TEST_F(TutorialBattleServerTest, LoadSelectsOnlyInLoadModeAndFillsThePlayerOnce) {
    EXPECT_TRUE(TutorialBattleServer::IsOff());
    // Outside Load mode the call returns the current choice whatever code is asked for, and
    // nothing has been chosen yet.
    EXPECT_EQ(TutorialBattleServer::Load(1), nullptr);
    TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Load);
    // Load mode alone is not enough: a code without a recording gives null.
    EXPECT_EQ(TutorialBattleServer::Load(5), nullptr);
    auto first = TutorialBattleServer::Load(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, TutorialBattleServer::CurrentBattleData());
    EXPECT_EQ(first->ws_msg_index, 0);
    EXPECT_EQ(first->WaitCommand(), "sync_all");
    // Load writes the player into the stored messages themselves, so the placeholder is gone from
    // them afterwards.
    EXPECT_NE(first->ws_msgs[1].find("\"player_id\":42"), std::string::npos);
    EXPECT_EQ(first->ws_msgs[1].find(BattleData::TempPlayerId), std::string::npos);

    // Outside Load the last choice stays; a later Load keeps the first player's values.
    TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Off);
    // The code 1010 is ignored here, although a recording for it exists, because the mode is Off.
    EXPECT_EQ(TutorialBattleServer::Load(1010), first);
    PlayerState::MyPlayer()->id = 43;
    TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Load);
    // The id is now 43, but the messages have no placeholders left to fill, so they still say 42.
    EXPECT_EQ(TutorialBattleServer::Load(1), first);
    EXPECT_NE(first->ws_msgs[1].find("\"player_id\":42"), std::string::npos);
    // The finish reply is restored on each read from its placeholders.
    EXPECT_NE(first->GetResultMsg().find("\"player_id\":43"), std::string::npos);
}

// Follows one recording through waits and clock. An entry is released when its time is strictly
// below currentTimer, and UpdateTimer takes seconds and adds whole milliseconds. The clock goes 0,
// 1000, 1016, 1032, 2032 and finally 2532.
TEST_F(TutorialBattleServerTest, AMessageIsReleasedOnlyOnceTheClockHasPassedItsTime) {
    auto d = Timed({"Wait:sync_all", At(1000), At(1016), "Wait:start", At(1020)});
    // A wait holds playback until NextWsMsg steps past it; GetWsMsg does not consume it, however
    // often it is called.
    EXPECT_EQ(d.GetWsMsg(), std::nullopt);  // waiting
    EXPECT_EQ(d.currentTimer, 0);
    d.UpdateTimer(1.0);  // a stopped clock stays stopped
    EXPECT_EQ(d.currentTimer, 0);
    d.NextWsMsg();  // "sync_all" sent: the clock starts at the next message's time
    EXPECT_EQ(d.currentTimer, 1000);
    EXPECT_EQ(d.GetWsMsg(), std::nullopt);  // stamped T, clock at T
    d.UpdateTimer(0.0009);                  // 0.9 ms truncates to nothing
    EXPECT_EQ(d.currentTimer, 1000);
    d.UpdateTimer(0.016);
    // The clock is at 1016, so 1000 has passed. A successful GetWsMsg also moves on to the next
    // entry, which is why the same call then gives nothing.
    EXPECT_EQ(d.GetWsMsg(), At(1000));
    EXPECT_EQ(d.GetWsMsg(), std::nullopt);  // 1016 at 1016
    d.UpdateTimer(0.016);
    EXPECT_EQ(d.GetWsMsg(), At(1016));
    // Held at "Wait:start" although the clock runs on.
    d.UpdateTimer(1.0);
    EXPECT_EQ(d.WaitCommand(), "start");
    EXPECT_EQ(d.GetWsMsg(), std::nullopt);
    // Stepping past a later wait does not set the clock back: it stays at 2032, so the message for
    // 1020 comes out at once. A restart at 1020 would hold it.
    d.NextWsMsg();
    EXPECT_EQ(d.GetWsMsg(), At(1020));  // long due
    EXPECT_EQ(d.GetWsMsg(), std::nullopt);
    EXPECT_EQ(d.current_ws_msg, std::nullopt);
    const auto before = d.currentTimer;
    d.UpdateTimer(0.5);  // after the end the clock keeps running
    EXPECT_EQ(d.currentTimer, before + 500);
    d.ResetTimer();
    d.NextWsMsg();  // stepping past the end again stays there
    EXPECT_EQ(d.current_ws_msg, std::nullopt);
}

// Drives the recorder's low-level steps in the order a recording needs: encounter, open list,
// messages, close list, result. AppendEncount and AppendResult write only their label lines, not
// the text passed to them.
TEST_F(TutorialBattleServerTest, TheRecorderWritesItsLinesOnlyInSaveMode) {
    VoranthTest::TempDir dir;
    Platform::UserDataFolder::SetPath(dir.path());
    // The mode is still Off, so this call must leave no line behind.
    TutorialBattleServer::AppendEncount(1, "ignored");
    EXPECT_TRUE(TutorialBattleServer::texts().empty());
    TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Save);
    TutorialBattleServer::AppendEncount(1010, "ignored");
    TutorialBattleServer::OpenAppendWSMsg();
    // The delimiter j is needed because the text contains a closing parenthesis followed by a
    // quote, which would end a plain raw string early.
    TutorialBattleServer::AppendJson(R"j({"name":"灯火(ゆき)","player_id":42})j");
    TutorialBattleServer::CloseAppendWSMsg();
    TutorialBattleServer::AppendResult("ignored");
    // Labels are indented by 16 spaces and messages by 20. In a message each quote is doubled, the
    // player's name becomes TempPlayerName and the whole player_id member becomes (TempPlayerID).
    const std::vector<std::string> expected = {
        std::string(16, ' ') + "enemy_group_code = 1010,",
        std::string(16, ' ') + "encount_msg =",
        std::string(16, ' ') + "ws_msgs = new string[]",
        std::string(16, ' ') + "{",
        std::string(20, ' ') + R"j(@"{""name"":""灯火(TempPlayerName)"",(TempPlayerID)}",)j",
        std::string(16, ' ') + "},",
        std::string(16, ' ') + "result_msg =",
    };
    EXPECT_EQ(TutorialBattleServer::texts(), expected);
    // A name that leads out of the BattleData folder is refused, and the recorded lines stay so
    // that they can still be saved under another name.
    EXPECT_FALSE(TutorialBattleServer::Save("../outside"));
    EXPECT_EQ(TutorialBattleServer::texts().size(), expected.size());
    ASSERT_TRUE(TutorialBattleServer::Save("battle1"));
    // A successful save empties the recorder, so the next recording does not begin with old lines.
    EXPECT_TRUE(TutorialBattleServer::texts().empty());
    std::ifstream in(dir.path() / "BattleData/battle1.txt");
    std::ostringstream got;
    got << in.rdbuf();
    std::string joined;
    // Every line ends in a newline, the last one included.
    for (const auto& line : expected) joined += line + "\n";
    EXPECT_EQ(got.str(), joined);
}

// Covers the calls used during a real battle. RecordEncount opens a recording, RecordMessage adds
// to it, and RecordResult closes it and writes battle_<code>.txt. Unlike the Append calls above,
// these also store the encounter and result texts.
TEST_F(TutorialBattleServerTest, ARecordedBattleIsWrittenWhenItsFinishReplyComesAndOnlyInSaveMode) {
    VoranthTest::TempDir dir;
    Platform::UserDataFolder::SetPath(dir.path());
    const auto file = dir.path() / "BattleData/battle_101.txt";
    // With the mode Off the whole sequence must do nothing: no lines, no open recording and no
    // file.
    TutorialBattleServer::RecordEncount(101, R"({"battle":{}})");
    TutorialBattleServer::RecordMessage(R"({"data":{}})");
    EXPECT_FALSE(TutorialBattleServer::IsRecording());
    EXPECT_FALSE(TutorialBattleServer::RecordResult(R"({"battle_result":{}})"));
    EXPECT_TRUE(TutorialBattleServer::texts().empty());
    EXPECT_FALSE(std::filesystem::exists(file));

    TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Save);
    TutorialBattleServer::RecordMessage(R"({"before":1})");  // no battle yet: not kept
    TutorialBattleServer::RecordEncount(101, R"({"battle":{"player_id":42}})");
    EXPECT_TRUE(TutorialBattleServer::IsRecording());
    TutorialBattleServer::RecordMessage(R"({"data":{"info_type":"log"},"time":5})");
    ASSERT_TRUE(TutorialBattleServer::RecordResult(R"({"battle_result":{"won":true}})"));
    EXPECT_FALSE(TutorialBattleServer::IsRecording());
    EXPECT_TRUE(TutorialBattleServer::texts().empty());
    std::ifstream in(file);
    std::ostringstream got;
    got << in.rdbuf();
    const std::string i16(16, ' '), i20(20, ' ');
    // The newline stands in an ordinary literal next to each raw one, since a raw string would
    // keep the backslash and the n as two characters. The early "before" message must not appear
    // anywhere.
    EXPECT_EQ(got.str(), i16 + "enemy_group_code = 101,\n" + i16 + "encount_msg =\n" + i20 +
                             R"(@"{""battle"":{(TempPlayerID)}}",)" "\n" + i16 + "ws_msgs = new string[]\n" + i16 +
                             "{\n" + i20 + R"(@"{""data"":{""info_type"":""log""},""time"":5}",)" "\n" + i16 + "},\n" +
                             i16 + "result_msg =\n" + i20 + R"(@"{""battle_result"":{""won"":true}}",)" "\n");
    // A finish without a recording open writes nothing more.
    EXPECT_FALSE(TutorialBattleServer::RecordResult(R"({"battle_result":{}})"));
}

// A full round trip: record in Save mode, then switch to Load and get the same texts back. Code
// 101 is not among the two built-in battles, so the data has to come from the file.
TEST_F(TutorialBattleServerTest, ABattleRecordedOnTheDeviceIsReplayedWhenTheProgramCarriesNone) {
    VoranthTest::TempDir dir;
    Platform::UserDataFolder::SetPath(dir.path());
    TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Save);
    // The doubled quotes inside the text are deliberate input: doubling on write turns each pair
    // into four, and reading must halve them to exactly two again.
    TutorialBattleServer::RecordEncount(101, R"j({"battle":{"player_id":42,"name":"(ゆき)","say":"a ""quote"""}})j");
    TutorialBattleServer::RecordMessage(R"({"data":{"info_type":"log"},"time":5})");
    TutorialBattleServer::RecordMessage(R"({"data":{"info_type":"log"},"time":9})");
    ASSERT_TRUE(TutorialBattleServer::RecordResult(R"({"battle_result":{"won":true}})"));

    TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Load);
    auto data = TutorialBattleServer::Load(101);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->enemy_group_code, 101);
    EXPECT_EQ(data->encount_msg, R"j({"battle":{"player_id":42,"name":"(ゆき)","say":"a ""quote"""}})j");
    EXPECT_EQ(data->ws_msgs, (std::vector<std::string>{R"({"data":{"info_type":"log"},"time":5})",
                                                       R"({"data":{"info_type":"log"},"time":9})"}));
    EXPECT_EQ(data->GetResultMsg(), R"({"battle_result":{"won":true}})");
    EXPECT_FALSE(TutorialBattleServer::Load(102));  // nothing recorded for it

    // What is not a recording the recorder writes is no recording.
    const std::string i16(16, ' '), i20(20, ' ');
    // The smallest recording that is accepted, with an empty message list; the bad cases below are
    // mostly small changes to it.
    const std::string good = i16 + "enemy_group_code = 7,\n" + i16 + "encount_msg =\n" + i20 + "@\"{}\",\n" + i16 +
                             "ws_msgs = new string[]\n" + i16 + "{\n" + i16 + "},\n" + i16 + "result_msg =\n" + i20 +
                             "@\"{}\",\n";
    ASSERT_TRUE(TutorialBattleServer::ReadRecording(good));
    EXPECT_TRUE(TutorialBattleServer::ReadRecording(good)->ws_msgs.empty());
    // In order: empty text, no known label, a cut end, text after the end, a code that is not a
    // number, and a lone quote inside the encounter. Dropping 10 characters removes the 7 of the
    // result line's text and newline and 3 of its 20 spaces.
    for (const std::string& bad : {std::string(), std::string("garbage"), good.substr(0, good.size() - 10),
                                   good + "extra\n", std::string("enemy_group_code = x,\n"),
                                   [&] { auto t = good; t.replace(t.find("@\"{}\""), 5, "@\"{\"}\""); return t; }()}) {
        EXPECT_FALSE(TutorialBattleServer::ReadRecording(bad)) << bad;
    }
}

}  // namespace
