/*
 * Checks the battle and matching proxies: what a battle start, finish, skip or matching entry does
 * to the shared player, battle and list state. The fixture puts recording sockets and push objects
 * into NetEnvironment, so a test can count the calls that leaving a battle makes. Some tests go
 * through the server and wait on a promise or callback, while others hand JSON straight to
 * ParseBattleStart or FinishProcess. The current battle lives in CurrentData, so the order of
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "model/battle/BattlePartyVO.h"
#include "model/battle/EnemyBattleUnitVO.h"
#include "model/field/QuestVO.h"
#include "model/social/MatchingVO.h"
#include "net/proxies/BattleProxy.h"
#include "net/proxies/CurrentData.h"
#include "net/proxies/MatchingProxy.h"
#include "net/support/ProxyFixture.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2::Proxy;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::NetEnvironment;

namespace {

// Reports its socket as open and ignores requests to open one, so code that asks first goes on to
// finish it, and the counter shows how often.
class RecordingSockets : public Quillmere::Voranth2::NetFieldSockets {
public:
    int finished = 0;
    void OpenFieldSocket(const std::string&) override {}
    bool IsFieldSocketOpen() override { return true; }
    void FinishFieldSocket() override { ++finished; }
};

class RecordingPush : public Quillmere::Voranth2::NetPush {
public:
    // Counts calls to ReturnToTitle, the one push operation recorded here.
    int unsubscribed = 0;
    void ReturnToTitle() override { ++unsubscribed; }
};

class BattleProxiesTest : public ProxyTest {
protected:
    void SetUp() override {
        ProxyTest::SetUp();
        sockets = std::make_shared<RecordingSockets>();
        push = std::make_shared<RecordingPush>();
        // Installed after the base SetUp and before any proxy call; the fixture keeps its own
        // pointers so that tests can read the counters.
        NetEnvironment::Instance().fieldSockets = sockets;
        NetEnvironment::Instance().push = push;
        VO::QuestVOs::Update(scenario.at("quests"));
    }
    // Builds the smallest start reply these tests need: one battle, one own unit and one enemy at
    // battle_index 1. The mode and id are parameters, so Start(3, 43) gives battle 43 in mode 3.
    static boost::json::object Start(int mode, int id) {
        return boost::json::parse(R"({"battle": {"id": )" + std::to_string(id) +
                                  R"(, "enemy_group_code": 1001, "ws_url": "ws://127.0.0.1/battle"},
            "mode": )" + std::to_string(mode) + R"(,
            "my_units": [{"id": 101, "party_index": 0, "unit_code": 1010, "real_hp": 300}],
            "enemies": [{"id": 501, "battle_index": 1, "code": 501, "name": "苔玉"}]})")
            .as_object();
    }
    std::shared_ptr<RecordingSockets> sockets;
    std::shared_ptr<RecordingPush> push;
};

TEST_F(BattleProxiesTest, ABattleStartReplacesTheCurrentBattleOnlyForItsRunningModes) {
    struct Case {
        int mode;
        bool replaces;
    } cases[] = {{0, true}, {1, true}, {3, true}, {10, true}, {100, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new object for each case makes the pointer comparison below tell a replaced battle
        // from one left alone.
        auto before = std::make_shared<VO::BattleVO>();
        CurrentData::CurrentBattleVO() = before;
        VO::BattlePartyVOs::Clear();
        VO::EnemyNameVOs::Clear();
        // The id follows the mode, 43 for mode 3 and 50 for mode 10, so a battle left by an
        // earlier case cannot pass for this one.
        BattleProxy::ParseBattleStart(Start(c.mode, 40 + c.mode));
        // The parties and the enemy names are filled either way.
        EXPECT_EQ(VO::BattlePartyVOs::Count(), 1);
        EXPECT_EQ(VO::EnemyNameVOs::FindByBattleIndex(1), std::optional<std::string>("苔玉"));
        if (c.replaces) {
            // An ASSERT, so the checks on the new battle's fields do not run against the old one.
            ASSERT_NE(CurrentData::CurrentBattleVO(), before);
            EXPECT_EQ(CurrentData::CurrentBattleVO()->id, 40 + c.mode);
            EXPECT_EQ(static_cast<int>(CurrentData::CurrentBattleVO()->mode), c.mode);
            EXPECT_TRUE(CurrentData::CurrentBattleVO()->IsRaidBattle());
        } else {
            EXPECT_EQ(CurrentData::CurrentBattleVO(), before);
        }
    }
    // Without "battle" nothing changes.
    auto held = CurrentData::CurrentBattleVO();
    // Mode 1 does replace the battle in the loop above, so the absent battle block is what holds
    // this one back.
    BattleProxy::ParseBattleStart(boost::json::object{{"mode", 1}});
    EXPECT_EQ(CurrentData::CurrentBattleVO(), held);
}

TEST_F(BattleProxiesTest, EncountersStartTheBattleAndTheFinishGoesHomeOnlyWhenTold) {
    auto encount = BattleProxy().JoinFieldEncount(42);
    ASSERT_TRUE(PumpUntil([&] { return !encount.IsPending(); }));
    // A promise stops pending when it is rejected too, so success is checked separately before the
    // battle is read.
    ASSERT_TRUE(encount.IsResolved());
    EXPECT_EQ(CurrentData::CurrentBattleVO()->id, 42);
    EXPECT_EQ(BodyOf(RequestsTo("/api/battles/join_field_encount.json").at(0)).at("battle_id"), 42);

    // back_to field: the socket and the quest code stay; the result and AP arrive.
    VO::PlayerState::MyPlayer()->current_quest_code = 1;
    // Taken before the finish so that the reward can be checked as a difference of 50, whatever
    // the player started with.
    const int money = VO::PlayerState::MyPlayer()->money;
    bool finished = false;
    BattleProxy().Finish([&] { finished = true; });
    ASSERT_TRUE(PumpUntil([&] { return finished; }));
    EXPECT_TRUE(CurrentData::CurrentBattleVO()->battleResultVO->won);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->ap, 8);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->money, money + 50);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->current_quest_code, 1);
    EXPECT_EQ(sockets->finished, 0);

    bool home = false;
    // The nulls for achievement, ap and quest are accepted, and a null ap leaves the 8 from the
    // finish before. With back_to set to 1 the quest code is cleared and the field socket
    // finished.
    BattleProxy::FinishProcess(boost::json::parse(R"({"battle_result": {"won": true, "back_to": 1,
        "achievement": null}, "apply_units": [], "ap": null, "quest": null})"),
                               [&] { home = true; });
    // Nothing is pumped in between, so FinishProcess has to run its callback before it returns.
    EXPECT_TRUE(home);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->current_quest_code, 0);
    EXPECT_EQ(sockets->finished, 1);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->ap, 8);
}

TEST_F(BattleProxiesTest, AFailedFinishUnsubscribesThePushChannelsAndNeverCallsBack) {
    Envelope({{"path", "/api/battles/finish.json"}, {"status", 1}, {"message", "終了済み"}});
    bool called = false;
    BattleProxy().Finish([&] { called = true; });
    ASSERT_TRUE(PumpUntilWindow());
    windows->Yes();
    // The failed finish goes through the push object's ReturnToTitle exactly once, by the time its
    // window has been answered.
    EXPECT_EQ(push->unsubscribed, 1);
    EXPECT_FALSE(called);
}

TEST_F(BattleProxiesTest, BattleSkipAppliesItemsAndUnitsWithoutACallback) {
    auto skip = BattleProxy().BattleSkip(2);
    // With no callback to wait for, the promise is the signal that items and money can be read.
    ASSERT_TRUE(PumpUntil([&] { return !skip.IsPending(); }));
    ASSERT_TRUE(skip.IsResolved());
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10004)->num, 5);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->money, 520);  // each result's own rewards
}

TEST_F(BattleProxiesTest, MatchingListAndEntry) {
    auto load = MatchingProxy().Load();
    ASSERT_TRUE(PumpUntil([&] { return !load.IsPending(); }));
    EXPECT_EQ(VO::MatchingVOs::Count(), 2);

    // The first load left two matchings, so the zero below shows that an empty reply replaces the
    // list instead of adding to it. The derived item list has to empty along with it.
    Envelope({{"path", "/api/matchings.json"}, {"body", {{"matchings", boost::json::array{}}}}});
    auto empty = MatchingProxy().Load();
    ASSERT_TRUE(PumpUntil([&] { return !empty.IsPending(); }));
    EXPECT_EQ(VO::MatchingVOs::Count(), 0);
    EXPECT_EQ(VO::MatchingListItemVOs::List().Count(), 0);

    // Set to a value other than 0 so that the 0 checked after the entry proves the call cleared
    // it.
    VO::PlayerState::MyPlayer()->current_quest_code = 1;
    auto entry = MatchingProxy().Entry(VO::MatchingVO::RECRUIT_TYPE::all, 2);
    ASSERT_TRUE(PumpUntil([&] { return !entry.IsPending(); }));
    ASSERT_TRUE(entry.IsResolved());
    // The quest code 2 goes out as quest_code, and the promise's value carries it back as
    // quest_id; RECRUIT_TYPE::all is sent as the number 1.
    EXPECT_EQ(entry.Value().at("quest_id"), 2);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->current_quest_code, 0);
    auto body = BodyOf(RequestsTo("/api/matchings/entry.json").at(0));
    EXPECT_EQ(body.at("recruit_type"), 1);
    EXPECT_EQ(body.at("quest_code"), 2);
}

}  // namespace
