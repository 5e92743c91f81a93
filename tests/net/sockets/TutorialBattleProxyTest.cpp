#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "net/proxies/CurrentData.h"
#include "net/sockets/TutorialBattleProxy.h"
#include "net/sockets/TutorialBattleServer.h"
#include "net/support/ProxyFixture.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2::Proxy;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::NetEnvironment;

namespace {

// Counts what the replay hands to the battle scene by info type, and the spotlight steps.
class ReplayScene : public Quillmere::Voranth2::NetBattleScene {
public:
    std::vector<std::string> handled;
    std::vector<std::vector<float>> masks;
    bool tutorial = false;
    void SyncAll(const boost::json::array&, int64_t) override { handled.push_back("sync_all"); }
    void SyncUnit(const boost::json::value&, int64_t) override {}
    void NextAutoTarget(const boost::json::value&) override { handled.push_back("next_auto_target"); }
    void BattleFinished() override { handled.push_back("battle_finished"); }
    void ModePsoss(int) override {}
    void Action(const boost::json::value&, int64_t) override { handled.push_back("action"); }
    void StancePrepare(const boost::json::value&) override { handled.push_back("stance_prepare"); }
    void HotOrDot(const boost::json::value&, int64_t) override { handled.push_back("hot_or_dot"); }
    void HpBurst(const boost::json::value&, int64_t) override {}
    void BuffNotify(const boost::json::value&, int64_t) override { handled.push_back("buff_notify"); }
    void BattleResult(bool, bool, bool) override { handled.push_back("battle_result"); }
    void ChangeMode(const boost::json::array&, int64_t) override {}
    void ShowSmokeMsg(const std::string&) override {}
    void GushEnemy(const boost::json::value&, int64_t) override {}
    void SetPause(bool, int) override {}
    void ChangeGameSpeed(bool) override {}
    void SetRemainSec(float) override {}
    void OpenAnnotation(const std::string&) override {}
    void ShowStamp(int, const std::string&) override {}
    void AddBattleLog(const std::string&) override { handled.push_back("log"); }
    void AddResultLog(const std::string&) override {}
    bool IsTutorial() override { return tutorial; }
    void SetTutorialMask(float x, float y, float r, float d) override { masks.push_back({x, y, r, d}); }
};

class ReplayBattle : public Quillmere::Voranth2::NetBattle {
public:
    std::shared_ptr<ReplayScene> scene = std::make_shared<ReplayScene>();
    std::shared_ptr<Quillmere::Voranth2::NetBattleScene> currentBattle() override { return scene; }
    int64_t currentBattleId() override { return 9001; }
};

class TutorialBattleProxyTest : public ProxyTest {
protected:
    void SetUp() override {
        ProxyTest::SetUp();
        TutorialBattleServer::Reset();
        VO::PlayerState::MyPlayer()->id = 42;
        battle = std::make_shared<ReplayBattle>();
        NetEnvironment::Instance().battle = battle;
        TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Load);
        TutorialBattleWSProxy::Instance().maskMode = 0;
    }
    void TearDown() override {
        TutorialBattleServer::Reset();
        ProxyTest::TearDown();
    }
    // Frames of 16 ms until the replay has handled `count` messages, or `limit` frames.
    void Play(size_t count, int limit = 10000) {
        auto& ws = TutorialBattleWSProxy::Instance();
        for (int i = 0; i < limit && battle->scene->handled.size() < count; ++i) ws.Update(0.016);
    }
    std::shared_ptr<ReplayBattle> battle;
};

TEST_F(TutorialBattleProxyTest, EncountersComeFromTheRecordingsWithoutTheServer) {
    auto start = TutorialBattleProxy::Instance().TutorialEncount(1);
    ASSERT_TRUE(start.IsResolved());
    ASSERT_TRUE(CurrentData::CurrentBattleVO());
    EXPECT_EQ(CurrentData::CurrentBattleVO()->id, 9001);
    EXPECT_EQ(CurrentData::CurrentBattleVO()->owner_id, 42);
    auto none = TutorialBattleProxy::Instance().TutorialEncount(5);
    ASSERT_TRUE(none.IsRejected());
    try {
        std::rethrow_exception(none.Error());
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "NoBattleData");
    }
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(TutorialBattleProxyTest, TheReplayWaitsForTheBattlesCommandsAndReleasesOnItsClock) {
    auto& ws = TutorialBattleWSProxy::Instance();
    ASSERT_TRUE(ws.Connect("ws://unused").IsResolved());
    ASSERT_TRUE(TutorialBattleProxy::Instance().TutorialEncount(1).IsResolved());
    ws.Update(0.016);
    EXPECT_TRUE(battle->scene->handled.empty());  // waiting for "sync_all"
    ws.SendStartCommand(1);                        // not what it waits for
    EXPECT_EQ(ws.currentBattleData()->ws_msg_index, 0);
    ws.SendSyncAllCommand();
    ws.Update(0.016);  // the clock stands at the message's time: nothing yet
    EXPECT_TRUE(battle->scene->handled.empty());
    ws.Update(0.016);
    EXPECT_EQ(battle->scene->handled, (std::vector<std::string>{"sync_all"}));
    // Held at "start" however long the frames run.
    Play(2, 2000);
    EXPECT_EQ(battle->scene->handled.size(), 1u);
    EXPECT_EQ(ws.currentBattleData()->WaitCommand(), "start");
    ws.SendStartCommand(1);
    // The story state holds the replay and its clock.
    battle->scene->tutorial = true;
    const auto clock = ws.currentBattleData()->currentTimer;
    Play(2, 100);
    EXPECT_EQ(battle->scene->handled.size(), 1u);
    EXPECT_EQ(ws.currentBattleData()->currentTimer, clock);
    battle->scene->tutorial = false;
    Play(1000);
    EXPECT_EQ(battle->scene->handled.back(), "battle_finished");
    EXPECT_NE(std::find(battle->scene->handled.begin(), battle->scene->handled.end(), "battle_result"),
              battle->scene->handled.end());

    bool finished = false;
    TutorialBattleProxy::Instance().Finish([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(CurrentData::CurrentBattleVO()->battleResultVO->won);
}

TEST_F(TutorialBattleProxyTest, TheLimitBreakWaitStopsTheClockAndMovesTheSpotlight) {
    auto& ws = TutorialBattleWSProxy::Instance();
    ASSERT_TRUE(TutorialBattleProxy::Instance().TutorialEncount(1010).IsResolved());
    ws.SendSyncAllCommand();
    Play(1);
    ws.SendStartCommand(1);
    EXPECT_TRUE(ws.CanTimeUpdate());
    for (int i = 0; i < 10000 && ws.currentBattleData()->WaitCommand() != "ability_enemy"; ++i) ws.Update(0.016);
    ASSERT_EQ(ws.currentBattleData()->WaitCommand(), "ability_enemy");
    EXPECT_FALSE(ws.CanTimeUpdate());
    const auto clock = ws.currentBattleData()->currentTimer;
    ws.Update(0.016);
    EXPECT_EQ(ws.currentBattleData()->currentTimer, clock);
    EXPECT_EQ(battle->scene->masks, (std::vector<std::vector<float>>{{374, -223, 200, 0.3f}}));
    EXPECT_EQ(ws.maskMode, 1);
    EXPECT_TRUE(ws.CanClick());  // the unit gauge tap
    ws.Update(0.016);
    ASSERT_EQ(battle->scene->masks.size(), 2u);
    EXPECT_EQ(battle->scene->masks[1], (std::vector<float>{95, -20, 200, 0.3f}));
    EXPECT_TRUE(ws.IsLimitBreakInvoked());
    // The limit break stops the clock and sends its command; the next timed message restarts it.
    ws.currentBattleData()->ResetTimer();
    ws.SendAbilityEnemyAllCommand(1, 901);
    EXPECT_TRUE(ws.CanTimeUpdate());
    EXPECT_FALSE(ws.CanClick());
    EXPECT_GT(ws.currentBattleData()->currentTimer, 0);
    Play(1000);
    EXPECT_EQ(battle->scene->handled.back(), "battle_finished");
}

}  // namespace

TEST_F(TutorialBattleProxyTest, ARecordingWithoutAReadableResultEndsAtTheTitleRatherThanWaiting) {
    // The battle waits in its result state for this callback: what cannot give it one opens
    // the error window, as an unreadable server result does.
    int cases = 0;
    for (const char* result : {"{not json", R"({"response": {}})", ""}) {
        SCOPED_TRACE(result);
        ASSERT_TRUE(TutorialBattleProxy::Instance().TutorialEncount(1010).IsResolved());
        if (*result) {
            TutorialBattleServer::CurrentBattleData()->result_msg = result;
        } else {
            TutorialBattleServer::Reset();  // no recording selected at all
        }
        bool finished = false;
        TutorialBattleProxy::Instance().Finish([&] { finished = true; });
        ++cases;
        EXPECT_FALSE(finished);
        ASSERT_EQ(windows->windows.size(), static_cast<size_t>(cases));
        EXPECT_EQ(windows->windows.back().text, "受信データが正しくありません。");
        EXPECT_EQ(app->returnToTitle, cases - 1);
        windows->Yes();
        EXPECT_EQ(app->returnToTitle, cases);
        TutorialBattleServer::SetMode(TutorialBattleServer::Mode::Load);
    }
}
