/*
 * Runs the quest, field, field action, world map and mission proxies against the test server and
 * checks what each reply leaves in the shared model. A recording object takes the place of the
 * field's socket, so a test can see which URL was asked for and what was current at that moment.
 * Calls answer through promises, tasks or callbacks, so a test pumps until the answer is in before
 * it reads results. The model is reached through static accessors, so the steps inside one test
 * build on each other and cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "model/field/FieldNotificationVO.h"
#include "model/field/PlayerMissionVO.h"
#include "model/field/QuestVO.h"
#include "model/field/WorldMapVO.h"
#include "model/player/ItemVOs.h"
#include "net/proxies/CurrentData.h"
#include "net/proxies/FieldActionProxy.h"
#include "net/proxies/FieldProxy.h"
#include "net/proxies/MissionProxy.h"
#include "net/proxies/QuestProxy.h"
#include "net/proxies/WorldMapProxy.h"
#include "net/support/ProxyFixture.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2::Proxy;
namespace VO = Quillmere::Voranth2::VO;
using Quillmere::Voranth2::NetEnvironment;

namespace {

// Records what the proxies ask of the field's socket; `open` is what IsFieldSocketOpen says.
class RecordingFieldSockets : public Quillmere::Voranth2::NetFieldSockets {
public:
    // One entry per request to connect, in order, so the size counts connects and the content
    // shows the URL.
    std::vector<std::string> opened;
    int finished = 0;
    bool open = false;
    // Runs inside OpenFieldSocket, after the URL is recorded, so a test can sample the model at
    // the moment of the request. It may stay empty: the check before the call matters because
    // calling an empty std::function throws.
    std::function<void()> onOpen;
    void OpenFieldSocket(const std::string& wsUrl) override {
        opened.push_back(wsUrl);
        if (onOpen) onOpen();
    }
    // Opening does not change this answer. A test that wants the socket to count as connected sets
    // `open` itself.
    bool IsFieldSocketOpen() override { return open; }
    void FinishFieldSocket() override { ++finished; }
};

class FieldProxiesTest : public ProxyTest {
protected:
    // The base set-up comes first because the scenario is read after it. A new recorder for each
    // test starts the connect count at zero, and the quests are put in place here because tests
    // look them up by code without loading them.
    void SetUp() override {
        ProxyTest::SetUp();
        sockets = std::make_shared<RecordingFieldSockets>();
        NetEnvironment::Instance().fieldSockets = sockets;
        VO::QuestVOs::Update(scenario.at("quests"));
    }
    // True for a resolved and for a rejected promise alike, so callers still check which of the
    // two it was.
    template <class P>
    bool Settled(const P& p) {
        return PumpUntil([&] { return !p.IsPending(); });
    }
    std::string FieldSocketUrl(int fieldId) const {
        return server->HttpUrl("").replace(0, 4, "ws") + "/field?player_id=7&field_id=" + std::to_string(fieldId);
    }
    std::shared_ptr<RecordingFieldSockets> sockets;
};

TEST_F(FieldProxiesTest, AFieldStartPutsTheFieldInPlaceAndAsksTheSocketToConnectBeforeResolving) {
    // Both ways of starting a field must have the same effect, so they share every check and
    // differ only in the call and the path it requests.
    struct Case {
        const char* label;
        std::function<Platform::Promise<void>()> start;
        std::string path;
    } cases[] = {
        {"quest field", [] { return QuestProxy().StartField(1); }, "/api/quests/1/start_field.json"},
        {"raid field", [] { return QuestProxy().JoinRaidField(1); }, "/api/quests/1/join_raid_field.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        sockets->opened.clear();
        // The previous case leaves 1 here. Without the reset the second case would pass its quest
        // code check even if the call set nothing.
        VO::PlayerState::MyPlayer()->current_quest_code = 0;
        // What the socket sees when it is asked: the new field already current.
        std::shared_ptr<VO::FieldVO> fieldAtOpen;
        // The hook refers to a local of this loop pass, so each pass installs its own before
        // starting a field.
        sockets->onOpen = [&] { fieldAtOpen = CurrentData::CurrentFieldVO(); };
        bool resolvedBeforeOpen = false;
        auto promise = c.start();
        // Evaluated when the promise resolves, not after the pump. It stays false if resolving
        // came before the connect request, or if no field was current when the socket was asked.
        promise.Then([&] { resolvedBeforeOpen = sockets->opened.size() == 1 && fieldAtOpen; });
        ASSERT_TRUE(Settled(promise));
        ASSERT_TRUE(promise.IsResolved());
        EXPECT_TRUE(resolvedBeforeOpen);
        EXPECT_EQ(RequestsTo(c.path).size(), 1u);
        EXPECT_EQ(VO::PlayerState::MyPlayer()->current_quest_code, 1);
        ASSERT_TRUE(CurrentData::CurrentFieldVO());
        EXPECT_EQ(CurrentData::CurrentFieldVO()->id, 31);
        EXPECT_EQ(CurrentData::CurrentFieldVO()->field_objects.size(), 8u);
        EXPECT_EQ(sockets->opened, (std::vector<std::string>{FieldSocketUrl(31)}));
    }
}

TEST_F(FieldProxiesTest, ABadFieldStartLeavesTheFieldAndTheSocketAlone) {
    // The reply names quest 1 but carries no field. The quest code still being 0 afterwards shows
    // that the quest is not made current on its own when the start is rejected.
    Envelope({{"path", "/api/quests/1/start_field.json"},
              {"body", {{"quest", {{"id", 1}, {"quest_code", 1}}}, {"units", boost::json::array{}}}}});
    auto promise = QuestProxy().StartField(1);
    ASSERT_TRUE(Settled(promise));
    EXPECT_TRUE(promise.IsRejected());
    EXPECT_EQ(CurrentData::CurrentFieldVO(), nullptr);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->current_quest_code, 0);
    EXPECT_TRUE(sockets->opened.empty());
}

TEST_F(FieldProxiesTest, TownJoinReloadAndLeave) {
    // Starts from a quest code other than 0 so that the town join can be seen to clear it.
    VO::PlayerState::MyPlayer()->current_quest_code = 1;
    auto join = FieldProxy().JoinTown();
    ASSERT_TRUE(Settled(join));
    EXPECT_EQ(VO::PlayerState::MyPlayer()->current_quest_code, 0);
    EXPECT_EQ(CurrentData::CurrentFieldVO()->id, 30);
    EXPECT_EQ(sockets->opened.size(), 1u);

    // A reload while joined replaces the field but opens nothing.
    sockets->open = true;
    // Holding the old field keeps it alive, so the new one cannot reuse its address and the
    // pointer comparison below is meaningful.
    auto previous = CurrentData::CurrentFieldVO();
    auto reload = FieldProxy().Reload();
    ASSERT_TRUE(Settled(reload));
    EXPECT_NE(CurrentData::CurrentFieldVO(), previous);
    EXPECT_EQ(sockets->opened.size(), 1u);
    // With the socket reported closed, the same call must ask for a connect again: the count goes
    // from 1 to 2.
    sockets->open = false;
    auto again = FieldProxy().Reload();
    ASSERT_TRUE(Settled(again));
    EXPECT_EQ(sockets->opened.size(), 2u);

    // Leaving with no current quest takes nothing from the reply.
    auto quest = VO::QuestVOs::FindByQuestCode(1);
    // A marker value. It survives the first leave, made with quest code 0, and is overwritten with
    // 0 by the second, made with quest code 1.
    quest->goal_num = 5;
    auto leave = FieldProxy().Leave();
    ASSERT_TRUE(Settled(leave));
    EXPECT_EQ(quest->goal_num, 5);
    VO::PlayerState::MyPlayer()->current_quest_code = 1;
    auto leaveQuest = FieldProxy().Leave();
    ASSERT_TRUE(Settled(leaveQuest));
    EXPECT_EQ(quest->goal_num, 0);
    EXPECT_EQ(VO::PlayerState::MyPlayer()->current_quest_code, 0);

    std::vector<std::shared_ptr<VO::FieldChListVO>> channels;
    FieldProxy().ListCh([&](auto list) { channels = list; });
    // An empty channel list never ends this wait, so it fails here and not at the element access
    // below.
    ASSERT_TRUE(PumpUntil([&] { return !channels.empty(); }));
    EXPECT_EQ(channels[0]->channel, "1");
    EXPECT_EQ(channels[1]->max_player_num, 50);
    auto notices = FieldProxy().LoadNotifications();
    ASSERT_TRUE(PumpUntil([&] { return notices.IsCompleted(); }));
    EXPECT_TRUE(VO::FieldNotificationVOs::Any());
}

TEST_F(FieldProxiesTest, FieldActionsUpdateTheCurrentFieldsObjects) {
    // The actions work on the current field's objects, so a field has to be started first.
    auto start = QuestProxy().StartField(1);
    ASSERT_TRUE(Settled(start));
    auto mining = FieldActionProxy().Mining(1002);
    ASSERT_TRUE(Settled(mining));
    ASSERT_TRUE(mining.IsResolved());
    // Used as a lookup: an update that holds only an id returns the field's own object and leaves
    // its other values alone, so exec_count still shows what mining did.
    auto object = FieldActionProxy::UpdateFieldObjectVO(boost::json::object{{"id", 302}});
    ASSERT_TRUE(object);
    EXPECT_EQ(object->exec_count, 1);
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(70001)->num, 2);

    // The goal: the object, the gimmicks (none), the quest record of the current quest.
    auto goal = FieldActionProxy().Goal(1003);
    ASSERT_TRUE(Settled(goal));
    ASSERT_TRUE(goal.IsResolved());
    // `vo` is the object acted on, while `vos` holds the gimmick targets and is empty when the
    // reply has none.
    const auto& result = *goal.Value();
    ASSERT_TRUE(result.vo);
    EXPECT_EQ(result.vo->id, 303);
    EXPECT_TRUE(result.vos.empty());
    EXPECT_EQ(VO::QuestVOs::FindByQuestCode(1)->goal_num, 1);
    // Reaching the goal updates the quest record but does not end the quest. Leaving the field is
    // what clears the code.
    EXPECT_EQ(VO::PlayerState::MyPlayer()->current_quest_code, 1);

    // A gimmick moves every other object; an object the field lacks is null in its place.
    Envelope({{"path", "/api/field_actions/gimmick.json"},
              {"body", boost::json::parse(R"({"field_object": {"id": 301, "exec_count": 4},
                  "gimmick_target_objects": [{"id": 302, "active_flg": false}, {"id": 999}]})")}});
    auto gimmick = FieldActionProxy().Gimmick(1001);
    ASSERT_TRUE(Settled(gimmick));
    // The value follows the order of gimmick_target_objects and leaves out the acting object 301.
    // Targets 302 and 999 give two entries, the second null, so users of the list must check each
    // entry.
    ASSERT_EQ(gimmick.Value().size(), 2u);
    EXPECT_FALSE(gimmick.Value()[0]->active_flg);
    EXPECT_EQ(gimmick.Value()[1], nullptr);

    auto pop = FieldActionProxy().EnemyPop(1001);
    ASSERT_TRUE(Settled(pop));
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10004)->num, 4);
}

TEST_F(FieldProxiesTest, LoadsAndBoardMissions) {
    bool worlds = false, missions = false;
    WorldMapProxy().Load([&] { worlds = true; });
    MissionProxy().Load([&] { missions = true; });
    // Both loads are in flight together and may finish in either order, so the wait needs both
    // flags.
    ASSERT_TRUE(PumpUntil([&] { return worlds && missions; }));
    ASSERT_TRUE(VO::WorldMapVOs::Current());
    EXPECT_EQ(VO::WorldMapVOs::Current()->areas.size(), 3u);
    ASSERT_TRUE(VO::CurrentPlayerMissionVO::acceptedVO());
    EXPECT_EQ(VO::CurrentPlayerMissionVO::acceptedVO()->mission_code, 1);

    server->Control("POST", "mission", R"({"achieved": true})");  // the stand-in reports only an achieved mission
    // Achieving clears the accepted mission, which leaves room for the accept below. The cancel in
    // turn needs that accepted mission.
    auto achieve = MissionProxy().Achieve();
    ASSERT_TRUE(Settled(achieve));
    ASSERT_TRUE(achieve.IsResolved());
    EXPECT_EQ(achieve.Value()->fieldObjectVO, nullptr);  // no field is current
    EXPECT_EQ(VO::CurrentPlayerMissionVO::acceptedVO(), nullptr);
    EXPECT_EQ(VO::ItemVOs::FindByItemCode(10004)->num, 6);

    auto accept = MissionProxy().Accept(1);
    ASSERT_TRUE(Settled(accept));
    EXPECT_TRUE(VO::CurrentPlayerMissionVO::isExist());
    auto cancel = MissionProxy().Cancel();
    ASSERT_TRUE(Settled(cancel));
    EXPECT_FALSE(VO::CurrentPlayerMissionVO::isExist());

    auto quests = QuestProxy().LoadAsync();
    // Completed also covers a failed task, so the quest count below is what shows that the load
    // worked.
    ASSERT_TRUE(PumpUntil([&] { return quests.IsCompleted(); }));
    EXPECT_EQ(VO::QuestVOs::Count(), 4);
}

}  // namespace
