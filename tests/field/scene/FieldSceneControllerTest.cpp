/*
 * Drives the field scene controller through whole visits against a test server and checks the
 * order of its states, the requests it sends and what it leaves behind. A test prepares player and
 * quest data, starts a field or brings one to Ready through the fixture, then pumps the loop until
 * a state, a request or a window shows up. The evidence is the trace of scene object names, the
 * server's record of requests and the input lock. Player, quest and auto battle settings outlive a
 * single case, so tests that loop over cases put them back. The failure suites script a bad reply
 * for one path, answer the resulting window and follow the way out.
 */
#include "field/FieldFixture.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "scenes/BattleStart.h"
#include "home/CanvasManager.h"
#include "scenes/SceneLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/render/SeeThrough.h"
#include "model/player/PlayerState.h"
#include "field/ChaiseController.h"
#include "field/FieldUIManager.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/EnemySymbolManager.h"
#include "field/ui/MiniMap.h"
#include "field/TemplateCatalog.h"
#include "model/social/MatchingVO.h"
#include "home/HeaderManager.h"
#include "home/DownloadFiles.h"
#include "scenes/FailingReplies.h"
#include "home/HomeSceneController.h"
#include "home/MainMenuScreenController.h"
#include "units/PartyOrganizationController.h"
#include "home/RaidListWindow.h"
#include "windows/core/ReadyContentController.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/SmallDialogs.h"
#include "social/ChatController.h"

using namespace FieldTest;

namespace {

using FieldSceneControllerTest = FieldFixture;

TEST_F(FieldSceneControllerTest, ATownVisitRunsFromTheJoinToReadyAndAcceptsAvatarsFromAfterTheEnterStory) {
    int entered = 0;
    // Subscribed before the field starts, so an enter event raised at any point of the visit is
    // counted.
    auto sub = FieldSceneController::OnEnterFieldAsObservable().Subscribe([&](const auto&) { ++entered; });
    auto field = Start(State::TownStart);
    ASSERT_EQ(FieldSceneController::Instance(), field);
    std::vector<std::pair<State, bool>> entries;
    // The condition also records: each time it sees a new state it stores that state with the
    // accept flag read at the same moment. A state that begins and ends between two polls is
    // missed here, which is why the full order is checked on the trace at the end.
    ASSERT_TRUE(PumpUntil([&] {
        const auto s = field->CurrentState();
        if (entries.empty() || entries.back().first != s)
            entries.emplace_back(s, FieldSceneController::CanFieldPlayersUpdateEntry());
        return s == State::AfterEnterFieldStory;
    }));
    // The rule hangs on the numbers of the State enum: values up to 10 refuse avatars, greater
    // ones accept them. Renumbering the states or inserting one near 10 moves this border.
    for (const auto& [state, can] : entries)
        EXPECT_EQ(can, static_cast<int>(state) > 10) << FieldSceneController::StateName(state);
    EXPECT_TRUE(FieldSceneController::CanFieldPlayersUpdateEntry());
    EXPECT_EQ(RequestsTo("/api/fields/join_town.json").size(), 1u);
    ASSERT_NE(AppMain::CurrentFieldVO(), nullptr);
    EXPECT_EQ(AppMain::CurrentFieldVO()->id, 30);
    ASSERT_NE(field->FootprintPlaneTemplate, nullptr);
    EXPECT_EQ(field->FootprintPlaneTemplate->name(), "FootPrintPlane");
    ASSERT_NE(field->FieldCamera, nullptr);
    ASSERT_TRUE(PumpUntil([&] {
        auto c = FieldCommands();
        return std::find(c.begin(), c.end(), "sync_start") != c.end();
    }));

    // The own avatar is made from the join's own row, without waiting for a sync; nothing
    // moves on until it has popped.
    auto me = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(me, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() != State::AfterEnterFieldStory; }));
    EXPECT_TRUE(me->IsReady());
    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
    EXPECT_EQ(FieldPlayers::List().size(), 1u);
    EXPECT_EQ(field->object()->name(), "Field(Ready)");
    EXPECT_EQ(entered, 1);
    // The whole trace is compared, so a state that is skipped, repeated or added fails the test as
    // much as a wrong order does.
    EXPECT_EQ(Trace(), (std::vector<std::string>{
                           "Field(TownStart)", "Field(FieldInitialize)", "Field(LoadAddressedAsset)",
                           "Field(CreateFieldObject)", "Field(SetupUI)", "Field(BeforeEnterFieldStory)",
                           "Field(AfterEnterFieldStory)", "Field(BeforeReadyStory)", "Field(LoginMenu)",
                           "Field(Ready)"}));
}

TEST_F(FieldSceneControllerTest, ASyncThatComesBeforeTheEnterStoryEndsStillMakesTheAvatarsOnce) {
    // The stand-in answers "sync_start" at once, while the story before entering still plays:
    // the rows are in the registry before the field accepts avatars.
    server->Control("POST", "field",
                    boost::json::serialize(boost::json::object{
                        {"players", boost::json::array{Row(7, 0, 0), Row(8, 2, 0)}}}));
    // No story is marked as seen below, so the field has to fetch this one. Its 1.5 second delay
    // holds the field in BeforeEnterFieldStory long enough for the sync to arrive first.
    Envelope({{"path", "/api/stories/1001.json"}, {"delayMs", 1500}});
    VO::PlayerState::MyPlayer()->seen_story_codes = {};
    auto field = Start(State::QuestStart, 1);
    ASSERT_TRUE(PumpUntil([&] { return VO::FieldPlayerVOs::Exists(7) && VO::FieldPlayerVOs::Exists(8); }));
    ASSERT_EQ(field->CurrentState(), State::BeforeEnterFieldStory);
    // The registry already holds rows 7 and 8, but the rows alone make no avatars in this state.
    EXPECT_TRUE(FieldPlayers::List().empty());

    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }))
        << FieldSceneController::StateName(field->CurrentState());
    ASSERT_NE(FieldPlayers::GetMyFieldPlayer(), nullptr);
    ASSERT_NE(FieldPlayers::FindById(8), nullptr);
    // Two rows give two avatars, although both arrived before avatars were accepted: the early
    // rows are caught up with, and not made twice.
    EXPECT_EQ(FieldPlayers::List().size(), 2u);

    // The same rows again add nobody.
    Sync({Row(7, 0, 0), Row(8, 2, 0)});
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(FieldPlayers::List().size(), 2u);
    EXPECT_EQ(field->CurrentState(), State::Ready);
}

TEST_F(FieldSceneControllerTest, ALeavedFieldFinishesOnceAndNeverStartsTheQuestAchieveInThatFrame) {
    // The current quest may be achieved: a "leaved" in the same frame still wins alone.
    auto quest = VO::QuestVOs::List().front();
    quest->can_achieve = true;
    quest->achieved_flg = false;
    VO::PlayerState::MyPlayer()->current_quest_code = quest->quest_code;
    VO::PlayerState::MyPlayer()->auto_battle_flg = true;  // keeps Ready from achieving before the leave
    auto field = ReadyField(State::TownStart);
    int leaves = 0, exits = 0;
    field->afterLeavedCallback = [&] { ++leaves; };
    auto sub = FieldSceneController::OnExitFieldAsObservable().Subscribe([&](const auto&) { ++exits; });
    VO::PlayerState::MyPlayer()->auto_battle_flg = false;
    // No loop step runs between clearing the auto battle flag and setting Leaved, so the next
    // update finds the achievable quest and the leave together. A step in between would let the
    // quest start first.
    field->Leaved = true;
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Finish; }));
    // Finish has been reached already; the extra time lets a second leave callback or exit event
    // show itself before the counts are read.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(exits, 1);
    auto t = Trace();
    EXPECT_EQ(std::count(t.begin(), t.end(), "Field(QuestAchieve)"), 0);
    EXPECT_EQ(t.back(), "Field(Finish)");
    EXPECT_TRUE(input->IsLocked());
    EXPECT_FALSE(FieldSceneController::TransitionToBattle());
}

TEST_F(FieldSceneControllerTest, AMapThatCannotLoadEndsInErrorThenFinish) {
    // Both places a map can come from are emptied before the start: the scenes registered with the
    // manager here, and the asset catalogue on the next line.
    Platform::SceneManager::Reset();
    Platform::AssetSystem::Reset();  // nor a map in the catalogue
    int leaves = 0;
    auto field = Start(State::TownStart);
    field->afterLeavedCallback = [&] { ++leaves; };
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Finish; }));
    auto t = Trace();
    ASSERT_GE(t.size(), 2u);
    // Finish is the last entry, so the state that led to it is the one before the last.
    EXPECT_EQ(t[t.size() - 2], "Field(Error)");
    EXPECT_EQ(leaves, 1);
    // The accept flag follows the state's number and not the success of the visit, so it is true
    // even in a field that ended through Error.
    EXPECT_TRUE(FieldSceneController::CanFieldPlayersUpdateEntry());
}

TEST_F(FieldSceneControllerTest, AnEncounterInReadyLocksTheInputAndHandsOverToTheBattle) {
    auto field = ReadyField(State::QuestStart, 1);
    auto encount = std::make_shared<VO::FieldEncountMasterVO>();
    encount->code = 501;
    field->ChangeStateEncount(encount);
    // Read before the loop is pumped again: the lock is taken inside ChangeStateEncount itself and
    // does not wait for the reply or for the state change.
    EXPECT_EQ(input->locks(), 1);
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Encount; }));
    auto sent = RequestsTo("/api/battles/field_encount.json");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::parse(sent[0].body).at("field_encount_code"), 501);
    ASSERT_NE(AppMain::CurrentBattleVO(), nullptr);
    // The encounter cover closes in its battle mode before the battle scene is asked for.
    auto transition = Scenes::CanvasManager::Instance()->Transition();
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->currentMode, Scenes::Transition::Mode::Battle);
    // Being in Encount is not enough for the hand-over. The flag turns true only later, and the
    // Battle scene is not current before that.
    EXPECT_FALSE(FieldSceneController::TransitionToBattle());
    EXPECT_NE(Scenes::SceneLoader::Instance()->currentSceneName, "Battle");
    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::TransitionToBattle(); }));
    EXPECT_TRUE(PumpUntil([&] { return Scenes::SceneLoader::Instance()->currentSceneName == "Battle"; }));
    // The encounter's own lock is given back; the battle's hand-over keeps its own.
    EXPECT_EQ(input->locks(), 1);
}

TEST_F(FieldSceneControllerTest, AFailedEncounterGivesBackItsLockAndTheAvatarWalksAgain) {
    auto field = ReadyField(State::QuestStart, 1);
    // The scripted reply has status 1 and a message, which the game shows in a window that the
    // player must close.
    Envelope({{"path", "/api/battles/field_encount.json"}, {"status", 1}, {"message", "失敗"}});
    auto avatar = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(avatar, nullptr);
    // The avatar has an encounter state of its own beside the field's. The failure has to bring
    // back both, as the last two checks show.
    ASSERT_TRUE(avatar->ChangeStateEncount());  // the avatar stops for the encounter
    auto encount = std::make_shared<VO::FieldEncountMasterVO>();
    encount->code = 501;
    field->ChangeStateEncount(encount);
    ASSERT_TRUE(PumpUntil([&] { return !Windows().empty(); }));
    Platform::Loop::Instance().Advance(0.2);
    // The lock lasts as long as the window is open; it goes only after the button has been tapped.
    EXPECT_TRUE(input->IsLocked());
    auto window = Windows().front();
    auto button = SceneObjectExtensions::FindDeep(window->object(), "CloseButton", true);
    // The window may carry either of two buttons, so the second is tried when the first is not
    // found.
    if (!button) button = SceneObjectExtensions::FindDeep(window->object(), "YesButton", true);
    ASSERT_NE(button, nullptr);
    Platform::Tap(button);
    ASSERT_TRUE(PumpUntil([&] { return !input->IsLocked(); }));
    EXPECT_EQ(field->CurrentState(), State::Ready);
    EXPECT_TRUE(avatar->IsReady());
}

// The battle's request is answered only after a "leaved" has ended the field: the answer is
// kept, and the finished field does not turn into an encounter.
TEST_F(FieldSceneControllerTest, ALeavedDuringADelayedBattleRequestEndsTheFieldWithoutTheBattle) {
    // The same race is run for both ways into a battle: an encounter of one's own, and joining the
    // battle another player is in.
    struct Case {
        const char* path;
        bool join;
    };
    for (const Case& c : {Case{"/api/battles/field_encount.json", false}, Case{"/api/battles/join_field_encount.json", true}}) {
        SCOPED_TRACE(c.path);
        server->Control("POST", "reset");
        {
            // The trace is shared under this mutex. Clearing it keeps the count of Encount and the
            // last entry read below about this case alone.
            std::lock_guard lock(mutex);
            trace.clear();
        }
        AppMain::CurrentBattleVO() = nullptr;
        // The fourth value of the row, 42, is the battle that player 8 is in. It puts the avatar
        // in its Battle state, which JoinBattle asks for.
        auto field = ReadyField(State::QuestStart, 1, {Row(8, 2, 0, 42)});
        int leaves = 0;
        field->afterLeavedCallback = [&] { ++leaves; };
        // The 400 ms delay opens the gap in which the leave can arrive between the request and its
        // answer.
        Envelope({{"path", c.path}, {"delayMs", 400}});
        if (c.join) {
            std::shared_ptr<Avatar> target;
            ASSERT_TRUE(PumpUntil([&] {
                target = FieldPlayers::FindById(8);
                return target && target->CurrentState() == Avatar::State::Battle;
            }));
            ASSERT_TRUE(field->JoinBattle(target, FieldPlayers::GetMyFieldPlayer()));
        } else {
            auto encount = std::make_shared<VO::FieldEncountMasterVO>();
            encount->code = 501;
            field->ChangeStateEncount(encount);
        }
        // The request has to be on record before the leave is sent. Otherwise the field could
        // finish before it asks for a battle, and the late answer would not be tested.
        ASSERT_TRUE(PumpUntil([&] { return !RequestsTo(c.path).empty(); }));
        FieldEvent("leaved", boost::json::object{});
        ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Finish; }));
        // The answer is waited for after Finish, so the checks below run when the late battle data
        // has really arrived.
        ASSERT_TRUE(PumpUntil([&] { return AppMain::CurrentBattleVO() != nullptr; }));
        PumpFor(std::chrono::milliseconds(100));
        auto t = Trace();
        EXPECT_EQ(std::count(t.begin(), t.end(), "Field(Encount)"), 0);
        EXPECT_EQ(t.back(), "Field(Finish)");
        EXPECT_EQ(leaves, 1);
        EXPECT_FALSE(FieldSceneController::TransitionToBattle());
        EXPECT_NE(Scenes::SceneLoader::Instance()->currentSceneName, "Battle");
        // Only the leave's own lock is left.
        EXPECT_EQ(input->locks(), 1);
        // The old field is destroyed and one step is run before the remaining locks are given
        // back, so that the second case begins with a count of zero.
        Platform::DestroyImmediate(field->object());
        Platform::Loop::Instance().Step(1);
        while (input->locks() > 0) input->UnLock();
    }
}

TEST_F(FieldSceneControllerTest, EncountersAndJoinsOutsideReadySendNothing) {
    auto field = Start(State::QuestStart, 1);
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
    auto encount = std::make_shared<VO::FieldEncountMasterVO>();
    encount->code = 501;
    // Called in AfterEnterFieldStory, before Ready: the call must have no effect, neither now nor
    // later when the field gets ready.
    field->ChangeStateEncount(encount);
    // Row 8 is in battle 42 and row 9 in none, which gives one player who can be joined and one
    // who cannot.
    Sync({Row(7, 0, 0), Row(8, 2, 0, 42), Row(9, 3, 0)});
    ASSERT_TRUE(PumpUntil([&] {
        auto t = FieldPlayers::FindById(8);
        return t && t->CurrentState() == Avatar::State::Battle;
    }));
    auto target = FieldPlayers::FindById(8);
    auto idle = FieldPlayers::FindById(9);
    auto avatar = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(idle, nullptr);
    // A guard for the next check: if the field were Ready by now, the refusal would not be due to
    // the state.
    ASSERT_FALSE(FieldSceneController::IsReady());
    EXPECT_FALSE(field->JoinBattle(target, avatar));
    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
    // A chased player without an avatar, or one not in a battle, cannot be joined.
    EXPECT_FALSE(field->JoinBattle(nullptr, avatar));
    EXPECT_FALSE(field->JoinBattle(idle, avatar));
    // That no request was sent cannot be waited for, so the loop runs for a fixed time in which a
    // wrong one would show.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(RequestsTo("/api/battles/field_encount.json").empty());
    EXPECT_TRUE(RequestsTo("/api/battles/join_field_encount.json").empty());
    EXPECT_FALSE(input->IsLocked());

    // The same target and avatar that were refused before are accepted now; the field's state is
    // what has changed.
    EXPECT_TRUE(field->JoinBattle(target, avatar));
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Encount; }));
    auto sent = RequestsTo("/api/battles/join_field_encount.json");
    ASSERT_EQ(sent.size(), 1u);
    // The battle id comes from the target's row, Row(8, 2, 0, 42), and not from the player's own
    // data.
    EXPECT_EQ(boost::json::parse(sent[0].body).at("battle_id"), 42);
}

TEST_F(FieldSceneControllerTest, TheSocketsEventsReachTheRunningField) {
    struct Case {
        State start;
        int quest_id;
        size_t cheeredPosts;
    };
    // The town must send no post for a cheer, the quest field exactly one. The expected number
    // also decides how the test waits.
    for (const Case& c : {Case{State::TownStart, 0, 0u}, Case{State::QuestStart, 1, 1u}}) {
        SCOPED_TRACE(FieldSceneController::StateName(c.start));
        server->Control("POST", "reset");
        auto field = ReadyField(c.start, c.quest_id);
        int leaves = 0;
        field->afterLeavedCallback = [&] { ++leaves; };
        FieldEvent("cheered", {{"player_id", 9}});
        // One expected post can be waited for. Zero posts cannot, so the town case pumps for 100
        // ms and then counts.
        if (c.cheeredPosts) ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/field_actions/cheered.json").empty(); }));
        else PumpFor(std::chrono::milliseconds(100));
        EXPECT_EQ(RequestsTo("/api/field_actions/cheered.json").size(), c.cheeredPosts);
        FieldEvent("leaved", boost::json::object{});
        ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Finish; }));
        EXPECT_EQ(leaves, 1);
        Platform::DestroyImmediate(field->object());
    }
}

}  // namespace

namespace {

using FieldWindowsTest = FieldFixture;

std::string TextOf(const std::shared_ptr<Scenes::Shared::Window::WindowBase>& w, const std::string& name) {
    auto part = SceneObjectExtensions::FindDeep(w->object(), name, true);
    if (!part) return "<none>";
    auto text = part->GetComponent<Platform::Text>();
    if (!text) text = SceneObjectExtensions::FindDeep<Platform::Text>(part, "Text", true);
    return text ? text->text : std::string("<none>");
}

TEST_F(FieldWindowsTest, GoingBackToTheTownFromTheTownOnlyRunsTheCallback) {
    auto field = ReadyField(State::TownStart);
    int yes = 0;
    FieldSceneController::OpenConfirmGoTownField([&] { ++yes; });
    ASSERT_TRUE(PumpUntil([&] { return !Windows().empty(); }));
    Platform::Loop::Instance().Advance(0.3);
    auto window = Windows().back();
    EXPECT_EQ(TextOf(window, "TitleText"), "確認");
    EXPECT_EQ(TextOf(window, "MainText"), "街へ戻りますか？");
    EXPECT_EQ(TextOf(window, "YesButton"), "はい");
    EXPECT_EQ(TextOf(window, "NoButton"), "いいえ");
    Platform::Tap(SceneObjectExtensions::FindDeep(window->object(), "YesButton", true));
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_EQ(yes, 1);
    // Time for a leave request to show if one were sent. The callback has already run once, and
    // the field must simply stay Ready.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(RequestsTo("/api/fields/leave.json").empty());
    EXPECT_EQ(field->CurrentState(), State::Ready);
}

TEST_F(FieldWindowsTest, LostNetworkAsksOnceAndAClosedSocketOnResumeOffersTheReload) {
    auto field = ReadyField(State::TownStart);
    // An open socket on resume: nothing.
    field->OnPause(false);
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_TRUE(Windows().empty());

    Platform::Device::Mutable().reachability = Platform::NetworkReachability::NotReachable;
    // Half a second goes by without a network, and there must still be only one window: the loss
    // is reported once and not again on later frames.
    Platform::Loop::Instance().Advance(0.5);
    // Windows that have been destroyed but are still listed are left out, so the count covers only
    // those that still exist.
    auto texts = [&] {
        std::vector<std::string> found;
        for (const auto& w : Windows())
            if (!w->destroyed()) found.push_back(TextOf(w, "MainText"));
        return found;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"ネットワークが切断されたため、タイトルに戻ります。"}));
    // Without network a pause offers nothing.
    field->OnPause(true);
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_EQ(texts().size(), 1u);
    Platform::Device::Mutable().reachability = Platform::NetworkReachability::ReachableViaLocalAreaNetwork;

    // The network is back and only the socket is closed, so the resume below meets a different
    // fault from the one before.
    AppMain::FieldWSProxy().Finish();
    field->OnPause(false);
    Platform::Loop::Instance().Advance(0.3);
    // The first window was not answered and still counts; the reload offer is the second and
    // newest.
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts().back(), "フィールドの接続が切れたため、リロードします");
}

}  // namespace

namespace {

// The raid list's entry through the real menu services, the field's leave and the stand-in.
class FieldTravelTest : public FieldFixture {
protected:
    // Counts the join commands of the fields entered so far, not those of the current one, so the
    // expected number grows by one with each new field.
    size_t Joins() {
        auto c = FieldCommands();
        return static_cast<size_t>(std::count(c.begin(), c.end(), "join"));
    }
    // The field that replaced `old`, once its socket has joined, made Ready with the own row.
    std::shared_ptr<FieldSceneController> Arrive(const std::shared_ptr<FieldSceneController>& old, size_t joins) {
        std::shared_ptr<FieldSceneController> next;
        EXPECT_TRUE(PumpUntil([&] {
            // The instance may be null or still the old field while scenes change, so both are
            // ruled out. The number of joins must also have grown: the town's own join is already
            // there, which is why the raid field waits for 2 and the way back for 3.
            next = FieldSceneController::Instance();
            return next && next != old && next->CurrentState() == State::AfterEnterFieldStory && Joins() >= joins;
        }));
        if (!next) return nullptr;
        PumpFor(std::chrono::milliseconds(20));
        FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0)}}});
        EXPECT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
        return next;
    }
    // The stand-in ends the visit once the leave has been posted: it sends "leaved" itself.
    void LeaveAnswered(size_t leaves) {
        // The record of requests adds up over the test, so the caller passes the total: 1 for the
        // first leave, 2 for the second. A failed assertion ends only this helper, and the test
        // itself goes on.
        ASSERT_TRUE(PumpUntil([&] { return RequestsTo("/api/fields/leave.json").size() >= leaves; }));
    }
};

TEST_F(FieldTravelTest, TheRaidListsEntryGoesToTheRaidFieldAndTheWayBackLeadsToTheTown) {
    auto town = ReadyField(State::TownStart);
    auto header = Menu::HeaderManager::Instance();
    ASSERT_NE(header, nullptr);
    Platform::Tap(header->raidIcon);
    std::shared_ptr<Menu::RaidListWindow> list;
    ASSERT_TRUE(PumpUntil([&] {
        // The list window and its items arrive at different times, so the search is repeated until
        // a list exists and has at least one entry to tap.
        auto all = Scenes::Shared::Window::WindowManager::instance()->object()->GetComponentsInChildren<Menu::RaidListWindow>();
        if (!all.empty()) list = all.front();
        return list && !list->listItems().empty();
    }));
    Platform::Loop::Instance().Advance(0.3);
    Platform::Tap(list->listItems().front()->GetComponent<Menu::RaidListItem>()->entryButton->object());
    Platform::Loop::Instance().Advance(0.3);
    auto questions = Scenes::Shared::Window::WindowManager::instance()->object()
                         ->GetComponentsInChildren<Scenes::Shared::Window::YesNoWindow>();
    ASSERT_FALSE(questions.empty());
    Platform::Tap(SceneObjectExtensions::FindDeep(questions.back()->object(), "YesButton", true));

    // The own avatar leaves the town first; the stand-in's "leaved" ends the visit.
    ASSERT_TRUE(PumpUntil([&] { return RequestsTo("/api/matchings/entry.json").size() == 1u; }));
    LeaveAnswered(1);
    ASSERT_TRUE(PumpUntil([&] { return RequestsTo("/api/quests/2/join_raid_field.json").size() == 1u; }));
    auto raid = Arrive(town, 2);
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->object()->name(), "Field(Ready)");
    // Still one town join, the one that started the test: the raid was reached without passing
    // through a new town.
    EXPECT_TRUE(RequestsTo("/api/fields/join_town.json").size() == 1u);

    // The way back starts from the raid field and needs a leave of its own, the second of the
    // test.
    FieldSceneController::GoTownField();
    LeaveAnswered(2);
    ASSERT_TRUE(PumpUntil([&] { return RequestsTo("/api/fields/join_town.json").size() == 2u; }));
    auto back = Arrive(raid, 3);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(AppMain::CurrentFieldVO()->IsTown());
}

}  // namespace

namespace {

using FieldStoryTest = FieldFixture;

// Keeps the paths that begin with /api/stories/, in the order they were received. For example,
// /api/stories/1001.json stays and /api/quests/1/achieve.json is dropped. Using rfind from
// position 0 looks only at the beginning of the path.
std::vector<std::string> StoryPaths(const std::vector<VoranthTest::ReceivedRequest>& requests) {
    std::vector<std::string> paths;
    for (const auto& r : requests)
        if (r.path.rfind("/api/stories/", 0) == 0) paths.push_back(r.path);
    return paths;
}

TEST_F(FieldStoryTest, TheQuestsUnseenStoriesPlayWithTheInputLockedAndChooseTheNextState) {
    struct Case {
        const char* name;
        std::vector<int> seen;
        int fieldStory;
        bool autoBattle;
        std::vector<std::string> stories;
        const char* afterReadyStory;
    };
    // Story 1001 plays before entering and 1003 in the field. In the last row the field story and
    // auto battle both apply: the story is still fetched, but the state after BeforeReadyStory is
    // AutoBattleStart and not Ready.
    const std::vector<Case> cases{
        {"unseen before-story", {}, 0, false, {"/api/stories/1001.json"}, "Field(LoginMenu)"},
        {"seen before-story", {1001}, 0, false, {}, "Field(LoginMenu)"},
        {"unseen field story goes straight to Ready", {1001}, 1003, false, {"/api/stories/1003.json"}, "Field(Ready)"},
        {"auto battle wins over the field story", {1001}, 1003, true, {"/api/stories/1003.json"},
         "Field(AutoBattleStart)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->Control("POST", "reset");
        {
            std::lock_guard lock(mutex);
            trace.clear();
        }
        auto& me = VO::PlayerState::MyPlayer();
        me->seen_story_codes = c.seen;
        me->auto_battle_flg = c.autoBattle;
        auto quest = VO::QuestVOs::FindByQuestCode(1);
        ASSERT_TRUE(quest && quest->master());
        // This changes quest data shared by all cases, so the end of the loop sets the code back
        // to 0.
        quest->master()->field_story_code = c.fieldStory;

        auto field = Start(State::QuestStart, 1);
        // While the story before entering plays, the field waits with its input locked.
        if (!c.seen.empty()) {
            // A story that has been seen is not fetched, so there is no waiting phase to look at,
            // and the test goes directly to the state after it.
            ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
        } else {
            ASSERT_TRUE(PumpUntil([&] { return !StoryPaths(server->Requests()).empty(); }));
            // The request is on record but the story has not ended, so the field must still be in
            // the state before entering.
            EXPECT_EQ(field->CurrentState(), State::BeforeEnterFieldStory);
            EXPECT_TRUE(input->IsLocked());
            ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
            EXPECT_FALSE(input->IsLocked());
        }
        Sync({Row(7, 0, 0)});
        ASSERT_TRUE(PumpUntil([&] {
            auto t = Trace();
            return std::find(t.begin(), t.end(), "Field(BeforeReadyStory)") != t.end() && FieldSceneController::IsReady();
        }));
        auto t = Trace();
        auto at = std::find(t.begin(), t.end(), "Field(BeforeReadyStory)");
        // The wait above has already found the entry, so forming at + 1 is valid. This check makes
        // sure there is a following entry before it is read.
        ASSERT_NE(at + 1, t.end());
        EXPECT_EQ(*(at + 1), c.afterReadyStory);
        // The field story is not waited for; its lock goes once it ends.
        if (c.fieldStory) {
            EXPECT_TRUE(PumpUntil([&] { return !input->IsLocked(); }));
        }
        // The full list is compared: a story that was seen must not be asked for, and one that was
        // not must be asked for once.
        EXPECT_EQ(StoryPaths(server->Requests()), c.stories);
        // The flag and the quest's master outlive the field; left as they are, they would choose
        // the next case's states.
        me->auto_battle_flg = false;
        quest->master()->field_story_code = 0;
        Platform::DestroyImmediate(field->object());
        Platform::Loop::Instance().Step(1);
    }
}

TEST_F(FieldStoryTest, TheMinimapAndTheNoticeFollowTheQuestOutsideTheHome) {
    // The goal band shows with the minimap, but only when there is a clear condition to read.
    struct Case {
        int code;
        bool clearText;
        bool minimap, notice;
    } cases[] = {{1, true, true, true}, {2, true, false, false}, {1, false, true, false}};
    // Quest 2 has a clear condition but no minimap, and its notice stays hidden too. Quest 1
    // without the text shows the minimap alone. The notice therefore needs both the minimap and
    // the text.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << (c.clearText ? " with" : " without") << " a clear condition");
        server->Control("POST", "reset");
        VO::PlayerState::MyPlayer()->seen_story_codes = {1001};
        auto field = Start(State::QuestStart, c.code);
        // The minimap and the notice are made by hand and attached before the field is pumped on
        // towards Ready, where their visibility is read.
        field->miniMap = Platform::SceneObject::Create("MiniMap", field->object())->AddComponent<Scenes::Field::MiniMap>();
        field->notice = Platform::SceneObject::Create("Notice", field->object());
        ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
        auto quest = VO::QuestVOs::FindByQuestCode(VO::PlayerState::MyPlayer()->current_quest_code);
        ASSERT_TRUE(quest && quest->master());
        // A copy of the text, taken before the case may clear it. The master is shared with the
        // cases that follow, so the copy is put back at the end.
        const std::string text = quest->master()->clear_condition_text;
        ASSERT_FALSE(text.empty());
        // Cleared while the field still waits for the own row, so the text is gone before the
        // field goes on to Ready.
        if (!c.clearText) quest->master()->clear_condition_text.clear();
        Sync({Row(7, 0, 0)});
        ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
        EXPECT_EQ(field->miniMap->IsShown(), c.minimap);
        EXPECT_EQ(field->notice->activeSelf(), c.notice);
        quest->master()->clear_condition_text = text;
        Platform::DestroyImmediate(field->object());
        Platform::Loop::Instance().Step(1);
    }
}

struct AchieveCase {
    State start;
    int quest_id;
    // The request that shows where the player went after the quest: the home's entry or the town's
    // join.
    const char* nextJoin;
};

class FieldQuestAchieveTest : public FieldFixture, public testing::WithParamInterface<AchieveCase> {};

// A quest achieved in the town leaves for the home; one achieved in a quest field goes to
// the town. Either way after its story, with the input given back.
TEST_P(FieldQuestAchieveTest, AnAchievedQuestPlaysItsStoryReportsItAndLeavesByTheFieldKind) {
    const auto& c = GetParam();
    auto& me = VO::PlayerState::MyPlayer();
    me->seen_story_codes = {1001};
    auto field = ReadyField(c.start, c.quest_id);
    // The way out is recognised by this number growing, so requests for the same path made while
    // entering the field do not count.
    const size_t joinsBefore = RequestsTo(c.nextJoin).size();
    auto quest = VO::QuestVOs::FindByQuestCode(1);
    ASSERT_NE(quest, nullptr);
    // These three settings make quest 1 the current quest, achievable and not yet achieved. They
    // are set once the field is Ready, and the running field has to notice them by itself.
    me->current_quest_code = 1;
    quest->can_achieve = true;
    quest->achieved_flg = false;
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/quests/1/achieve.json").empty(); }));
    // The story after the quest comes first.
    auto requests = server->Requests();
    auto story = std::find_if(requests.begin(), requests.end(),
                              [](const auto& r) { return r.path == "/api/stories/1002.json"; });
    auto achieve = std::find_if(requests.begin(), requests.end(),
                                [](const auto& r) { return r.path == "/api/quests/1/achieve.json"; });
    // Compares positions in the server's record. If the story was not asked for at all, the search
    // gives the end of the list, whose position is greater than the report's, so the check fails
    // in that case too.
    EXPECT_LT(story - requests.begin(), achieve - requests.begin());
    // The field is ready again, with the input given back, until the leave's reply ends it;
    // that reply can be in before the stand-in's record of the request is read.
    ASSERT_TRUE(PumpUntil([&] {
        // The input is checked only while this field is still the current one and Ready. Once the
        // leave's reply has ended it, the lock belongs to the way out.
        if (FieldSceneController::Instance() == field && field->CurrentState() == State::Ready) {
            EXPECT_FALSE(input->IsLocked());
        }
        return !RequestsTo("/api/fields/leave.json").empty();
    }));
    const auto states = Trace();
    const auto achieving = std::find(states.begin(), states.end(), "Field(QuestAchieve)");
    ASSERT_NE(achieving, states.end());
    // The search starts at QuestAchieve, so the Ready from before the quest does not count: the
    // field must have come back to it afterwards.
    EXPECT_NE(std::find(achieving, states.end(), "Field(Ready)"), states.end());
    EXPECT_EQ(RequestsTo("/api/quests/1/achieve.json").size(), 1u);
    EXPECT_TRUE(PumpUntil([&] { return RequestsTo(c.nextJoin).size() > joinsBefore; }));
    // The visit must end in another controller, and the gap in which there is none does not count
    // as an arrival.
    EXPECT_TRUE(PumpUntil([&] { return FieldSceneController::Instance() && FieldSceneController::Instance() != field; }));
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldQuestAchieveTest,
                         testing::Values(AchieveCase{State::TownStart, 0, "/api/homes/enter.json"},
                                         AchieveCase{State::QuestStart, 1, "/api/fields/join_town.json"}));

struct AchieveFailure {
    const char* name;
    // The request whose reply fails. It is the report itself in all rows but the last, where it is
    // the story before the report.
    const char* path;
    boost::json::object envelope;
    size_t achieves;  // achieve requests sent
};

class FieldAchieveFailureTest : public FieldFixture, public testing::WithParamInterface<AchieveFailure> {};

// A report that fails, however it fails, gives the input back and leaves the player in
// Ready, and the field does not send it again on its own.
TEST_P(FieldAchieveFailureTest, AFailedReportReturnsToReadyWithTheInputFree) {
    const auto& c = GetParam();
    auto& me = VO::PlayerState::MyPlayer();
    me->seen_story_codes = {1001};
    auto field = ReadyField(State::QuestStart, 1);
    // The parameter cannot be changed, so the envelope is copied before the path is added to it.
    auto scripted = c.envelope;
    scripted["path"] = c.path;
    Envelope(scripted);
    auto quest = VO::QuestVOs::FindByQuestCode(1);
    ASSERT_NE(quest, nullptr);
    me->current_quest_code = 1;
    quest->can_achieve = true;
    quest->achieved_flg = false;
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo(c.path).empty(); }));
    // Ready alone is not enough to wait for: the field could still be in the Ready from before the
    // report, or be back in it with the lock still held.
    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady() && !input->IsLocked(); }));
    auto t = Trace();
    EXPECT_EQ(t.back(), "Field(Ready)");
    EXPECT_NE(std::find(t.begin(), t.end(), "Field(QuestAchieve)"), t.end());
    // Leaves time for the field to send the report a second time or to start the achievement again
    // before the counts are read.
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(FieldSceneController::IsReady());
    EXPECT_FALSE(input->IsLocked());
    EXPECT_EQ(RequestsTo("/api/quests/1/achieve.json").size(), c.achieves);
    EXPECT_EQ(RequestsTo(c.path).size(), 1u);
    // Trace() gave a copy earlier, so it is read again to include what happened during the wait.
    t = Trace();
    EXPECT_EQ(std::count(t.begin(), t.end(), "Field(QuestAchieve)"), 1);
}

// The first five rows break the report, so one report is sent. The last breaks story 1002, which
// comes before the report, so none is sent. The name of each row becomes part of the test's name,
// where only letters, digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(
    Failures, FieldAchieveFailureTest,
    testing::Values(
        AchieveFailure{"PlayerError", "/api/quests/1/achieve.json", {{"status", 1}, {"message", "失敗"}}, 1},
        AchieveFailure{"UnknownStatus", "/api/quests/1/achieve.json", {{"status", 500}}, 1},
        AchieveFailure{"UnreadableReply", "/api/quests/1/achieve.json", {{"body", boost::json::object{}}}, 1},
        AchieveFailure{"NotJson", "/api/quests/1/achieve.json", {{"raw", "<html>busy</html>"}}, 1},
        AchieveFailure{"NoBody", "/api/quests/1/achieve.json", {{"omitBody", true}}, 1},
        AchieveFailure{"StoryFails", "/api/stories/1002.json", {{"status", 500}}, 0}),
    [](const testing::TestParamInfo<AchieveFailure>& info) { return std::string(info.param.name); });

struct StartFailure {
    const char* name;
    boost::json::object envelope;  // the quest start's one failing answer
};

class FieldStartFailureTest : public FieldFixture, public testing::WithParamInterface<StartFailure> {
protected:
    // The next answer of `path` (the quest start's by default) fails as the row says.
    void Fail(const char* path = "/api/quests/1/start_field.json") {
        auto scripted = GetParam().envelope;
        scripted["path"] = path;
        // The failure is used up by one request. The next request for the same path gets the
        // ordinary answer, which the second tries in these tests depend on.
        scripted["times"] = 1;
        scripted["unchanged"] = true;
        Envelope(scripted);
    }
};

// A start refused, unreadable or short of a key takes the loading screen away and goes back
// to the formation at the home; deciding again there starts the quest.
TEST_P(FieldStartFailureTest, AFailedStartFromTheHomeGoesBackToTheFormation) {
    Fail();
    // The first download was decided long ago: the home opens on its menu.
    Scenes::FirstDownload::DownloadFiles::DownloadInfo::Instance().made_decision = true;
    AppMain::CurrentFieldVO() = Scenes::HomeSceneController::BuildHomeField();
    auto canvas = Scenes::CanvasManager::Instance();
    FieldSceneController::LoadQuestField(1);
    ASSERT_TRUE(ConfirmFailureWindow());
    ASSERT_TRUE(PumpUntil([] { return Scenes::SceneLoader::Instance()->currentSceneName == "Home"; }));
    auto menu = Scenes::MainMenuScreenController::Instance();
    ASSERT_TRUE(menu && menu->partyOrganize());
    ASSERT_TRUE(PumpUntil([&] { return menu->partyOrganize()->object()->activeInHierarchy(); }));
    // The formation must still know which quest was chosen, so that deciding again starts quest 1.
    EXPECT_EQ(Scenes::Party::PartyOrganizationController::QuestCode(), 1);
    EXPECT_TRUE(PumpUntil([&] { return !canvas->loadingScene()->object()->activeInHierarchy(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());

    // The second start gets the good answer.
    FieldSceneController::LoadQuestField(1);
    ASSERT_TRUE(PumpUntil([] {
        auto field = AppMain::CurrentFieldVO();
        // The home is the current field until the start has succeeded, so the wait asks for a
        // field that is not the home as well as for Ready.
        return field && !field->IsHome() && FieldSceneController::IsReady();
    }));
    // One request that failed and one that went through; the game sends no further try on its own.
    EXPECT_EQ(server->CountHttp("/api/quests/1/start_field.json"), 2);
}

// From a field (left for the start) the way back is the town.
TEST_P(FieldStartFailureTest, AFailedStartFromAFieldGoesBackToTheTown) {
    auto town = ReadyField(State::TownStart);
    ASSERT_TRUE(town);
    Fail();
    FieldSceneController::LoadQuestField(1);
    ASSERT_TRUE(ConfirmFailureWindow());
    ASSERT_TRUE(PumpUntil([&] {
        // The first town join belongs to the visit that opened the test, so the return is the
        // second. The old town was Ready as well, so the instance must also have changed.
        return server->CountHttp("/api/fields/join_town.json") == 2 && FieldSceneController::Instance() != town &&
               FieldSceneController::IsReady();
    }));
    EXPECT_TRUE(AppMain::CurrentFieldVO()->IsTown());
    EXPECT_TRUE(PumpUntil([] { return !Scenes::CanvasManager::Instance()->loadingScene()->object()->activeInHierarchy(); }));
    EXPECT_FALSE(InputController::Instance()->IsLocked());
}

// A raid's field that cannot be joined leads back the same ways: to the town from a field,
// to the home (without a formation) from the home.
TEST_P(FieldStartFailureTest, AFailedRaidJoinGoesBackToTheTownOrTheHome) {
    // Scripts the raid's join in place of the quest start, which Fail takes by default. It is
    // called once for each half, as each script serves a single request.
    auto fail = [&] { Fail("/api/quests/2/join_raid_field.json"); };
    auto town = ReadyField(State::TownStart);
    ASSERT_TRUE(town);
    fail();
    FieldSceneController::LoadJoinRaidField(2);
    ASSERT_TRUE(ConfirmFailureWindow());
    ASSERT_TRUE(PumpUntil([&] {
        return server->CountHttp("/api/fields/join_town.json") == 2 && FieldSceneController::Instance() != town &&
               FieldSceneController::IsReady();
    }));
    EXPECT_TRUE(AppMain::CurrentFieldVO()->IsTown());
    EXPECT_TRUE(PumpUntil([] { return !Scenes::CanvasManager::Instance()->loadingScene()->object()->activeInHierarchy(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());

    Scenes::FirstDownload::DownloadFiles::DownloadInfo::Instance().made_decision = true;
    // The second half begins at the home simply by making the home's data the current field. The
    // way back is chosen by what the current field is.
    AppMain::CurrentFieldVO() = Scenes::HomeSceneController::BuildHomeField();
    fail();
    FieldSceneController::LoadJoinRaidField(2);
    ASSERT_TRUE(ConfirmFailureWindow());
    ASSERT_TRUE(PumpUntil([] { return Scenes::SceneLoader::Instance()->currentSceneName == "Home"; }));
    ASSERT_TRUE(PumpUntil([] { return AppMain::CurrentFieldVO() && AppMain::CurrentFieldVO()->IsHome(); }));
    EXPECT_TRUE(PumpUntil([] { return !Scenes::CanvasManager::Instance()->loadingScene()->object()->activeInHierarchy(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    auto menu = Scenes::MainMenuScreenController::Instance();
    ASSERT_TRUE(menu && menu->partyOrganize());
    // A quest start that fails at the home opens the formation; a raid join that fails must not.
    EXPECT_FALSE(menu->partyOrganize()->object()->activeInHierarchy());
    // One failed join from the town and one from the home.
    EXPECT_EQ(server->CountHttp("/api/quests/2/join_raid_field.json"), 2);
}

// Each way a field's start can fail once.
std::vector<StartFailure> StartFailures() {
    // The four rows cover a refusal with a message, a reply that is not JSON, a reply without a
    // body, and a readable body that holds a quest but no field.
    return {StartFailure{"Refused", {{"status", 1}, {"message", "出発できません"}}},
            StartFailure{"NotJson", {{"raw", "<html>busy</html>"}}}, StartFailure{"NoBody", {{"omitBody", true}}},
            StartFailure{"NoFieldInfo", {{"body", boost::json::object{{"quest", boost::json::object{}}}}}}};
}
std::string StartFailureName(const testing::TestParamInfo<StartFailure>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Failures, FieldStartFailureTest, testing::ValuesIn(StartFailures()), StartFailureName);

// The town join and the field's reload, failing once in each way.
class FieldJoinFailureTest : public FieldFixture, public testing::WithParamInterface<StartFailure> {
protected:
    void Fail(const char* path) {
        auto scripted = GetParam().envelope;
        // A body short of the field's block, in the form these replies take.
        if (scripted.contains("body")) scripted["body"] = boost::json::object{{"units", boost::json::array{}}};
        scripted["path"] = path;
        scripted["times"] = 1;
        scripted["unchanged"] = true;
        Envelope(scripted);
    }
    // A static function without arguments, so it can be handed to PumpUntil as it is.
    static bool LoadingGone() { return !Scenes::CanvasManager::Instance()->loadingScene()->object()->activeInHierarchy(); }
};

// The town refused: the window, then the home again, with nothing over it; the next try joins.
TEST_P(FieldJoinFailureTest, ARefusedTownGoesBackToTheHome) {
    Scenes::FirstDownload::DownloadFiles::DownloadInfo::Instance().made_decision = true;
    AppMain::CurrentFieldVO() = Scenes::HomeSceneController::BuildHomeField();
    Fail("/api/fields/join_town.json");
    FieldSceneController::LoadTownField();
    ASSERT_TRUE(ConfirmFailureWindow());
    ASSERT_TRUE(PumpUntil([] { return Scenes::SceneLoader::Instance()->currentSceneName == "Home"; }));
    // The Home scene can be current before its field data is set, so the data is awaited
    // separately.
    ASSERT_TRUE(PumpUntil([] { return AppMain::CurrentFieldVO() && AppMain::CurrentFieldVO()->IsHome(); }));
    EXPECT_TRUE(PumpUntil(LoadingGone));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());

    FieldSceneController::LoadTownField();
    ASSERT_TRUE(PumpUntil([] { return AppMain::CurrentFieldVO() && AppMain::CurrentFieldVO()->IsTown(); }));
    // The refused join and the one that went through.
    EXPECT_EQ(server->CountHttp("/api/fields/join_town.json"), 2);
}

// The field could not be loaded again (after a battle, or at sign-in): the window, then the town.
TEST_P(FieldJoinFailureTest, ARefusedReloadGoesToTheTown) {
    auto quest = ReadyField(State::QuestStart, 1);
    ASSERT_TRUE(quest);
    Fail("/api/fields/reload.json");
    FieldSceneController::FieldReloadScene();
    ASSERT_TRUE(ConfirmFailureWindow());
    ASSERT_TRUE(PumpUntil([&] {
        // This visit began in a quest field, so the single town join is the way back itself. In
        // the tests that start from a town the same number is 2.
        return server->CountHttp("/api/fields/join_town.json") == 1 && FieldSceneController::Instance() != quest &&
               FieldSceneController::IsReady();
    }));
    EXPECT_EQ(server->CountHttp("/api/fields/reload.json"), 1);
    EXPECT_TRUE(AppMain::CurrentFieldVO()->IsTown());
    EXPECT_TRUE(PumpUntil(LoadingGone));
    EXPECT_FALSE(InputController::Instance()->IsLocked());
}

INSTANTIATE_TEST_SUITE_P(Failures, FieldJoinFailureTest, testing::ValuesIn(StartFailures()), StartFailureName);

// The ways a leave can be refused. Every key of its reply is optional, so a body short of
// keys is a leave that went through.
std::vector<FailingReplies::Failure> LeaveFailures() {
    // Keeps the replies that the game treats as refusals. Those marked unusable are left out,
    // because for a leave they count as success and would not lead to a reload.
    std::vector<FailingReplies::Failure> rows;
    for (const auto& f : FailingReplies::All())
        if (!f.unusable) rows.push_back(f);
    return rows;
}

class FieldLeaveFailureTest : public FieldFixture, public testing::WithParamInterface<FailingReplies::Failure> {};

// The own avatar is gone before the leave is sent and no "leaved" follows a refusal: the
// field is loaded again with the player in it, and the way out can be taken once more.
TEST_P(FieldLeaveFailureTest, ARefusedLeaveLoadsTheFieldAgainAndTheWayOutWorksNext) {
    auto quest = ReadyField(State::QuestStart, 1);
    ASSERT_TRUE(quest);
    // Kept from before the leave, so that the reloaded field can be compared by id with the one
    // the player was in.
    const auto questField = AppMain::CurrentFieldVO();
    FailingReplies::Script(*server, "/api/fields/leave.json", GetParam());
    FieldSceneController::GoTownField();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    ASSERT_TRUE(PumpUntil([&] {
        auto now = FieldSceneController::Instance();
        return now && now != quest && FieldSceneController::IsReady();
    }));
    EXPECT_EQ(server->CountHttp("/api/fields/leave.json"), 1);
    EXPECT_EQ(server->CountHttp("/api/fields/reload.json"), 1);
    // The reload must bring back the quest field directly, without going through the town.
    EXPECT_EQ(server->CountHttp("/api/fields/join_town.json"), 0);
    ASSERT_TRUE(AppMain::CurrentFieldVO());
    EXPECT_EQ(AppMain::CurrentFieldVO()->id, questField->id);
    // The new field must have its own avatar again, since the old one was removed for the leave.
    EXPECT_TRUE(PumpUntil([] { return FieldPlayers::GetMyFieldPlayer() != nullptr; }));
    EXPECT_TRUE(PumpUntil(
        [] { return !Scenes::CanvasManager::Instance()->loadingScene()->object()->activeInHierarchy(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_FALSE(InputController::Instance()->IsLocked());

    // Chosen again, the way out goes through to the town.
    auto reloaded = FieldSceneController::Instance();
    FieldSceneController::GoTownField();
    ASSERT_TRUE(PumpUntil([&] {
        auto now = FieldSceneController::Instance();
        return now && now != reloaded && FieldSceneController::IsReady() && AppMain::CurrentFieldVO()->IsTown();
    }));
    // The refused leave and the accepted one. The script was not set again, so the second leave
    // got the ordinary answer.
    EXPECT_EQ(server->CountHttp("/api/fields/leave.json"), 2);
    EXPECT_EQ(server->CountHttp("/api/fields/join_town.json"), 1);
}

// The town's leave for the home after a quest reported there, refused: the town is loaded
// again instead of the home, and the quest is not reported twice.
TEST_P(FieldLeaveFailureTest, ARefusedLeaveAfterAQuestReportedInTheTownLoadsTheTownAgain) {
    auto& me = VO::PlayerState::MyPlayer();
    // Both of the quest's stories are marked as seen, so no story is fetched between Ready and the
    // report, and the only scripted failure is the leave's.
    me->seen_story_codes = {1001, 1002};
    auto town = ReadyField(State::TownStart);
    ASSERT_TRUE(town);
    FailingReplies::Script(*server, "/api/fields/leave.json", GetParam());
    auto quest = VO::QuestVOs::FindByQuestCode(1);
    ASSERT_NE(quest, nullptr);
    me->current_quest_code = 1;
    quest->can_achieve = true;
    quest->achieved_flg = false;
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    ASSERT_TRUE(PumpUntil([&] {
        auto now = FieldSceneController::Instance();
        return now && now != town && FieldSceneController::IsReady();
    }));
    EXPECT_TRUE(AppMain::CurrentFieldVO()->IsTown());
    // The field gets Ready twice in this test, before the report and after the reload, but the
    // quest is reported only the first time.
    EXPECT_EQ(server->CountHttp("/api/quests/1/achieve.json"), 1);
    EXPECT_EQ(server->CountHttp("/api/fields/leave.json"), 1);
    EXPECT_EQ(server->CountHttp("/api/fields/reload.json"), 1);
    // The way out that was chosen, the home, must not be entered once the leave has been refused.
    EXPECT_EQ(server->CountHttp("/api/homes/enter.json"), 0);
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_FALSE(InputController::Instance()->IsLocked());
}

INSTANTIATE_TEST_SUITE_P(Failures, FieldLeaveFailureTest, testing::ValuesIn(LeaveFailures()), FailingReplies::Name);

// A leave answered with success whose reply cannot be read: the server has let the player go
// and says "leaved" as after any leave, so the field ends by the chosen way, not reloaded.
TEST_F(FieldSceneControllerTest, ALeaveWhoseSuccessCannotBeReadStillEndsByTheChosenWay) {
    auto quest = ReadyField(State::QuestStart, 1);
    ASSERT_TRUE(quest);
    // Only the body is scripted, with no failing status: its quest is the bare number 5, which
    // cannot be read as a quest. The window therefore comes from reading the reply and not from a
    // refusal.
    Envelope({{"path", "/api/fields/leave.json"}, {"body", {{"quest", 5}}}, {"times", 1}, {"unchanged", true}});
    FieldSceneController::GoTownField();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    ASSERT_TRUE(PumpUntil([&] {
        auto now = FieldSceneController::Instance();
        return now && now != quest && FieldSceneController::IsReady() && AppMain::CurrentFieldVO()->IsTown();
    }));
    EXPECT_EQ(server->CountHttp("/api/fields/leave.json"), 1);
    // This is the difference from a refused leave, which reloads the field once and does not join
    // the town.
    EXPECT_EQ(server->CountHttp("/api/fields/reload.json"), 0);
    EXPECT_EQ(server->CountHttp("/api/fields/join_town.json"), 1);
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
}

struct StoryFailure {
    FailingReplies::Failure failure;
    bool fieldStory;  // the story played in the field, not the one before entering
};

class FieldStoryFailureTest : public FieldFixture, public testing::WithParamInterface<StoryFailure> {};

// A quest's story that cannot be fetched is passed over: after the sender's window the field
// goes on to Ready with the input free, and nothing is left over it.
TEST_P(FieldStoryFailureTest, AStoryThatCannotBeFetchedIsPassedOverAndTheFieldGetsReady) {
    const auto& c = GetParam();
    auto& me = VO::PlayerState::MyPlayer();
    auto quest = VO::QuestVOs::FindByQuestCode(1);
    ASSERT_TRUE(quest && quest->master());
    // The settings leave exactly one story to play. With 1001 seen, only the field story 1003
    // remains; with nothing seen and the field story's code at 0, only 1001 does.
    me->seen_story_codes = c.fieldStory ? std::vector<int>{1001} : std::vector<int>{};
    quest->master()->field_story_code = c.fieldStory ? 1003 : 0;
    const char* path = c.fieldStory ? "/api/stories/1003.json" : "/api/stories/1001.json";
    FailingReplies::Script(*server, path, c.failure);
    // A story reply without its story reads as none to play: no window, the field goes on.
    const bool windowed = !c.failure.unusable;
    auto field = Start(State::QuestStart, 1);
    // The two stories fail at different times. The one before entering fails before avatars are
    // accepted, so its window is answered here; the field story's window comes only after the
    // sync.
    if (!c.fieldStory) {
        ASSERT_TRUE(FailingReplies::AnswerWindow(windowed));
    }
    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::CanFieldPlayersUpdateEntry(); }));
    Sync({Row(7, 0, 0)});
    if (c.fieldStory) {
        ASSERT_TRUE(FailingReplies::AnswerWindow(windowed));
    }
    ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady() && !input->IsLocked(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    // The failed story is not asked for a second time.
    EXPECT_EQ(RequestsTo(path).size(), 1u);
    EXPECT_EQ(FieldSceneController::Instance(), field);
    // The quest's master is shared with the tests that run afterwards, so the code goes back to 0.
    quest->master()->field_story_code = 0;
}

// Pairs each failure with both stories: all rows for the story before entering, then the same rows
// for the field story. Five failures, for example, would give ten rows.
std::vector<StoryFailure> StoryFailures() {
    std::vector<StoryFailure> rows;
    for (bool fieldStory : {false, true})
        for (const auto& f : FailingReplies::All()) rows.push_back({f, fieldStory});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Failures, FieldStoryFailureTest, testing::ValuesIn(StoryFailures()),
                         [](const testing::TestParamInfo<StoryFailure>& info) {
                             // Each failure occurs twice in the rows, so the story's name is put
                             // in front; without it two tests of the suite would have the same
                             // name.
                             return std::string(info.param.fieldStory ? "FieldStory" : "EnterStory") +
                                    info.param.failure.name;
                         });

class FieldOwnAvatarTest : public FieldFixture {
protected:
    // The connection-error windows on show.
    static int ConnectionErrors() {
        // Only windows that are visible count, and the text must match in full, including its line
        // break, so other error windows are not taken for this one.
        int n = 0;
        for (const auto& w : Windows())
            if (w->object()->activeInHierarchy() &&
                TextOf(w, "MainText") == "通信エラーが発生しました。\n通信状況の良い所でお試し下さい。")
                ++n;
        return n;
    }
};

// A field whose sync does not carry the own row ends its wait with the connection-error
// window, whose answer goes back to the title.
TEST_F(FieldOwnAvatarTest, AFieldWithoutTheOwnRowEndsItsWaitWithTheConnectionErrorWindow) {
    // The bound is set to 3 seconds. The check for at least 2.9 seconds and the 8 second limit on
    // the wait further down both go with this value.
    FieldSceneController::ownAvatarWaitSeconds() = 3.0;
    // The server's own sync carries player 8 alone, so the field waits for a row 7 that does not
    // come.
    server->Control("POST", "field", boost::json::serialize(boost::json::object{{"players", boost::json::array{Row(8, 2, 0)}}}));
    // The story before entering comes late, so the first sync (without the own row) is in
    // before the field accepts avatars.
    Envelope({{"path", "/api/stories/1001.json"}, {"delayMs", 1500}});
    VO::PlayerState::MyPlayer()->seen_story_codes = {};
    auto field = Start(State::QuestStart, 1);
    ASSERT_TRUE(PumpUntil([] { return VO::FieldPlayerVOs::Exists(8) && !VO::FieldPlayerVOs::Exists(7); }));
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
    auto& loop = Platform::Loop::Instance();
    // The clock is read when the test first sees the new state, a little after the field has
    // entered it. The measured time can therefore fall slightly short of 3 seconds, which the 2.9
    // allows for.
    const double entered = loop.realtimeSinceStartup();
    ASSERT_TRUE(PumpUntil([] { return ConnectionErrors() == 1; }, std::chrono::seconds(8)));
    EXPECT_GE(loop.realtimeSinceStartup() - entered, 2.9) << "not before the bound";
    // The wait ends with a window and not with a change of state: the field does not go on without
    // its own avatar.
    EXPECT_EQ(field->CurrentState(), State::AfterEnterFieldStory);
    PumpFor(std::chrono::milliseconds(300));
    for (const auto& w : Windows()) {
        // Skips hidden windows and those whose text does not begin with the connection error, so
        // the tap goes only to the right window.
        if (!w->object()->activeInHierarchy() || TextOf(w, "MainText").rfind("通信エラー", 0) != 0) continue;
        // Delivered means that the tap reached the button. A lock or a cover over the window would
        // leave the player with no way out.
        ASSERT_EQ(Platform::Tap(SceneObjectExtensions::FindDeep(w->object(), "CloseButton", true)),
                  Platform::PointerResult::Delivered);
    }
    EXPECT_TRUE(PumpUntil([&] { return app->returnToTitle == 1; }));
}

// A field whose own avatar comes in time shows nothing at the bound.
TEST_F(FieldOwnAvatarTest, AnOwnAvatarInTimeEndsTheWaitQuietly) {
    FieldSceneController::ownAvatarWaitSeconds() = 4.0;
    auto field = ReadyField(State::TownStart);
    ASSERT_TRUE(field);
    // Pumps for 4.5 seconds after Ready, longer than the 4 second bound, so a wait that was not
    // ended by the avatar would have run out by now.
    PumpFor(std::chrono::milliseconds(4500));
    EXPECT_EQ(ConnectionErrors(), 0);
}

using FieldMapTest = FieldFixture;

TEST_F(FieldMapTest, TheLoadedMapGetsFreshCameraCollidersAndTheFieldCameraLosesItsPasses) {
    // Registers a small map under the town map's address, with the parts this test looks at: the
    // footprint plane, a tagged wall, and a tagged camera with two passes.
    Platform::SceneManager::Instance().Register(
        Quillmere::Core::AssetAddressPaths::GetFieldSceneAssetAddress("bg_02002_d"), [](Platform::Scene&) {
            Platform::SceneObject::Create("FootPrintPlane");
            auto wall = Platform::SceneObject::Create("Wall");
            wall->setTag("CameraCollider");
            // The three points mark this collider as the map's own; a fresh one has none, which is
            // how the two are told apart later.
            wall->AddComponent<Platform::MeshCollider>()->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
            auto camera = Platform::SceneObject::Create("FieldCamera");
            camera->setTag("FieldCamera");
            camera->AddComponent<Platform::PostProcessLayer>();
            camera->AddComponent<Platform::SeeThrough>();
        });
    auto field = Start(State::TownStart);
    // The UI camera is attached by hand with an enabled listener, which the field has to switch
    // off while it sets up.
    field->uiCamera = Platform::SceneObject::Create("UICamera", field->object());
    auto listener = field->uiCamera->AddComponent<Platform::AudioListener>();
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
    EXPECT_FALSE(listener->enabled());
    auto wall = Platform::SceneManager::Instance().Find("Wall");
    ASSERT_NE(wall, nullptr);
    auto colliders = wall->GetComponents<Platform::MeshCollider>();
    // Exactly one collider: the old one must be gone and a single new one added. Two would mean
    // that the map's own was kept.
    ASSERT_EQ(colliders.size(), 1u);
    EXPECT_TRUE(colliders[0]->vertices.empty());  // a new one, not the map's own
    ASSERT_NE(field->FieldCamera, nullptr);
    // The two passes stay on the camera and are only disabled, so GetComponent still finds them
    // here.
    EXPECT_FALSE(field->FieldCamera->GetComponent<Platform::PostProcessLayer>()->enabled());
    EXPECT_FALSE(field->FieldCamera->GetComponent<Platform::SeeThrough>()->enabled());
}

TEST_F(FieldMapTest, TheLoaderShowsTheLoadingScreenAndStartsTheFieldSceneInItsState) {
    struct Case {
        // A plain function pointer is enough, because the lambdas in the rows capture nothing. It
        // hides that LoadTownField takes no quest while the other two do.
        void (*load)();
        State start;
        int quest_id;
        const char* join;
    };
    for (const auto& c : {Case{[] { FieldSceneController::LoadTownField(); }, State::TownStart, 0,
                                "/api/fields/join_town.json"},
                          Case{[] { FieldSceneController::LoadQuestField(2); }, State::QuestStart, 2,
                                "/api/quests/2/start_field.json"},
                          Case{[] { FieldSceneController::LoadJoinRaidField(2); }, State::JoinRaidField, 2,
                                "/api/quests/2/join_raid_field.json"}}) {
        SCOPED_TRACE(FieldSceneController::StateName(c.start));
        server->Control("POST", "reset");
        auto canvas = Scenes::CanvasManager::Instance();
        c.load();
        // Read before the loop is pumped: the loading screen, the hidden overlay, the start state
        // and the quest id are all set inside the load call itself.
        EXPECT_TRUE(canvas->loadingScene()->object()->activeSelf());
        EXPECT_FALSE(canvas->mainOverlayGO()->activeSelf());
        EXPECT_EQ(FieldSceneController::_initState(), c.start);
        EXPECT_EQ(FieldSceneController::_quest_id(), c.quest_id);
        // Each start state sends a different join request, so its arrival shows that the new scene
        // really started in the state that was set.
        ASSERT_TRUE(PumpUntil([&] { return !RequestsTo(c.join).empty(); }));
        ASSERT_NE(FieldSceneController::Instance(), nullptr);
        EXPECT_EQ(Scenes::SceneLoader::Instance()->currentSceneName, "Field");
        // The overlay is back once the black layer has faded.
        EXPECT_TRUE(PumpUntil([&] { return canvas->mainOverlayGO()->activeSelf(); }));
        EXPECT_TRUE(canvas->mainUIContentGO()->activeSelf());
    }
}

}  // namespace

namespace {

using FieldGoTownTest = FieldFixture;

TEST_F(FieldGoTownTest, FromTheHomeTheTownLoadsAtOnceWithoutALeave) {
    AppMain::CurrentFieldVO() = Scenes::HomeSceneController::BuildHomeField();
    ASSERT_NE(AppMain::CurrentFieldVO(), nullptr);
    // The start state is static and has to be set before the controller is created on the next
    // line.
    FieldSceneController::_initState() = State::HomeStart;
    auto home = Platform::SceneObject::Create("Home")->AddComponent<Scenes::HomeSceneController>();
    // The home's controller is also the current field controller, so the static GoTownField below
    // finds it as the place the player is in.
    ASSERT_EQ(FieldSceneController::Instance(), home);
    FieldSceneController::GoTownField();
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/fields/join_town.json").empty(); }));
    // The town's join is already on record here, so a leave sent before it would have been
    // recorded too.
    EXPECT_TRUE(RequestsTo("/api/fields/leave.json").empty());
    EXPECT_TRUE(PumpUntil([&] { return AppMain::CurrentFieldVO() && AppMain::CurrentFieldVO()->IsTown(); }));
}

// A road that showed the loading screen and ended in the home (a tutorial field whose
// visit failed goes home) does not leave the home under it.
TEST_F(FieldGoTownTest, TheHomeIsNeverLeftUnderTheLoadingScreen) {
    auto canvas = Scenes::CanvasManager::Instance();
    ASSERT_NE(canvas, nullptr);
    FieldSceneController::ShowLoadingScene();
    auto loading = canvas->loadingScene();
    // Makes sure the loading screen is really showing; otherwise the last check would pass without
    // anything having been hidden.
    ASSERT_TRUE(loading && loading->object()->activeInHierarchy());
    AppMain::CurrentFieldVO() = Scenes::HomeSceneController::BuildHomeField();
    ASSERT_NE(AppMain::CurrentFieldVO(), nullptr);
    FieldSceneController::_initState() = State::HomeStart;
    auto home = Platform::SceneObject::Create("Home")->AddComponent<Scenes::HomeSceneController>();
    // Puts the home directly into SetupUI, without going through the states before it.
    home->ChangeState(State::SetupUI);
    // Any state with a greater number will do. The test relies on the order of the State enum and
    // not on one particular next state.
    ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(home->CurrentState()) > static_cast<int>(State::SetupUI); }));
    EXPECT_TRUE(PumpUntil([&] { return !loading->object()->activeInHierarchy(); }));
}

// The tutorial field hid the chat and stamp buttons and its boss battle's end brought back
// only the chat button: the tutorial's home shows both; outside the tutorial the home
// leaves them as they are.
TEST_F(FieldGoTownTest, TheTutorialsHomeShowsTheChatAndStampButtonsAgain) {
    auto chat = Scenes::CanvasManager::Instance()->chat();
    ASSERT_TRUE(chat && chat->_chatButton && chat->_stampButton);
    struct Case {
        int tutorialCode;
        bool stampShown;
    };
    for (const auto& c : {Case{9, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.tutorialCode);
        // Hiding the chat and then ending battle mode gives the situation described above: the
        // chat button is back, the stamp button is not. In the row with code -1 it must stay that
        // way.
        chat->HideChatButton();
        chat->SetBattleMode(false);
        AppMain::TutorialVO().UpdateTutorial(c.tutorialCode);
        AppMain::CurrentFieldVO() = Scenes::HomeSceneController::BuildHomeField();
        ASSERT_NE(AppMain::CurrentFieldVO(), nullptr);
        FieldSceneController::_initState() = State::HomeStart;
        auto home = Platform::SceneObject::Create("Home")->AddComponent<Scenes::HomeSceneController>();
        home->ChangeState(State::SetupUI);
        ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(home->CurrentState()) > static_cast<int>(State::SetupUI); }));
        EXPECT_TRUE(chat->_chatButton->object()->activeSelf());
        EXPECT_EQ(chat->_stampButton->object()->activeSelf(), c.stampShown);
        // The home may have opened windows, so they are closed before it is destroyed. The step
        // afterwards lets the destruction take effect before the next home is made.
        Scenes::Shared::Window::WindowManager::CloseAllWindow();
        Platform::DestroyImmediate(home->object());
        Platform::Loop::Instance().Step(1);
    }
    // The tutorial's state belongs to the whole application, so it is set back to -1, the value
    // that stands for no tutorial in the rows above.
    AppMain::TutorialVO().UpdateTutorial(-1);
}

TEST_F(FieldGoTownTest, YesInAQuestFieldClosesTheWorldMoveAndLeavesForTheTown) {
    auto field = ReadyField(State::QuestStart, 1);
    auto header = Menu::HeaderManager::Instance();
    ASSERT_NE(header, nullptr);
    // Hidden by hand to stand for an open world move. Closing the move shows it again, which is
    // checked after the tap.
    header->HidePlayerInfo();
    int yes = 0;
    FieldSceneController::OpenConfirmGoTownField([&] { ++yes; });
    ASSERT_TRUE(PumpUntil([&] { return !Windows().empty(); }));
    Platform::Loop::Instance().Advance(0.3);
    Platform::Tap(SceneObjectExtensions::FindDeep(Windows().back()->object(), "YesButton", true));
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(header->playerInfo->activeSelf());  // the world move is closed
    // The own avatar goes first, then the leave; the stand-in's "leaved" ends the visit.
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/fields/leave.json").empty(); }));
    // At the moment the leave is posted the town has not been joined yet: the join waits until the
    // visit has ended.
    EXPECT_TRUE(RequestsTo("/api/fields/join_town.json").empty());
    ASSERT_TRUE(PumpUntil([&] { return !RequestsTo("/api/fields/join_town.json").empty(); }));
    EXPECT_EQ(RequestsTo("/api/fields/leave.json").size(), 1u);
}

}  // namespace

namespace {

using FieldCompanionsTest = FieldFixture;

TEST_F(FieldCompanionsTest, AMissingSharedModelEndsTheVisitInErrorThoughTheMapLoaded) {
    // A catalogue with the effects' fallback alone: the enemy symbols' models are missing.
    FieldTest::TemplateCatalog catalog({Quillmere::Core::AssetAddressPaths::AssetRootPath() + "/Models/fx/NullEffect"});
    int leaves = 0;
    auto field = Start(State::TownStart);
    field->afterLeavedCallback = [&] { ++leaves; };
    ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::Finish; }));
    auto t = Trace();
    // The visit fails in the loading state: the trace goes to Error once and does not reach the
    // making of the field's objects.
    EXPECT_EQ(std::count(t.begin(), t.end(), "Field(CreateFieldObject)"), 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Field(Error)"), 1);
    EXPECT_NE(field->FootprintPlaneTemplate, nullptr);  // the map itself was there
    EXPECT_EQ(leaves, 1);
}

// Auto battle resumed on entering: switched on when off, and given up without AP.
TEST_F(FieldCompanionsTest, AutoBattleStartSwitchesAutoBattleOnOrGivesItUpWithoutAp) {
    struct Case {
        int ap;
        bool modeBefore;
        bool modeAfter;
        bool flagAfter;
    };
    // With 5 AP auto battle ends up on, whether the mode was off or on before. With 0 AP the mode
    // stays off, and the player's flag, set to true below, is cleared.
    for (const auto& c : {Case{5, false, true, true}, Case{5, true, true, true}, Case{0, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.ap) + (c.modeBefore ? " on" : " off"));
        server->Control("POST", "reset");
        auto& me = VO::PlayerState::MyPlayer();
        me->seen_story_codes = {1001};
        auto field = Start(State::QuestStart, 1);
        auto hud = Platform::SceneObject::Create("FieldUIManager")->AddComponent<Scenes::Field::FieldUIManager>();
        ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
        // Set while the field waits for its own row, so the values are in place when the sync lets
        // it go on to choose between Ready and AutoBattleStart.
        me->auto_battle_flg = true;
        me->ap = c.ap;
        Scenes::Field::AutoBattleController::AutoMode() = c.modeBefore;
        Sync({Row(7, 0, 0)});
        ASSERT_TRUE(PumpUntil([&] { return FieldSceneController::IsReady(); }));
        auto t = Trace();
        // The state is passed through in all three rows: running out of AP is found out inside
        // AutoBattleStart and does not keep the field from entering it.
        EXPECT_EQ(std::count(t.begin(), t.end(), "Field(AutoBattleStart)"), 1);
        EXPECT_EQ(Scenes::Field::AutoBattleController::AutoMode(), c.modeAfter);
        EXPECT_EQ(me->auto_battle_flg, c.flagAfter);
        EXPECT_FALSE(input->IsLocked());
        // The canvas's indicator says how auto battle stands.
        auto modal = Scenes::CanvasManager::Instance()->autoBattleModal();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->object()->activeSelf(), c.modeAfter);
        // The canvas, the mode, the flag and the trace outlive the field. The modal gets half a
        // second to go away, and the rest is reset so that the next row sees only its own values.
        modal->Hide();
        Platform::Loop::Instance().Advance(0.5);
        Scenes::Shared::Window::WindowManager::CloseAllWindow();
        Scenes::Field::AutoBattleController::AutoMode() = false;
        me->auto_battle_flg = false;
        Platform::DestroyImmediate(hud->object());
        Platform::DestroyImmediate(field->object());
        Platform::Loop::Instance().Step(1);
        std::lock_guard lock(mutex);
        trace.clear();
    }
}

TEST_F(FieldCompanionsTest, TheSymbolSpawnerStandsStillWhileTheOwnAvatarChases) {
    auto field = ReadyField(State::QuestStart, 1);
    // A plain pointer that does not keep the manager alive; it is valid only as long as the field
    // holds it.
    auto* symbols = field->enemySymbolManager.get();
    ASSERT_NE(symbols, nullptr);
    // A precondition: in a field without encounters the timer could stand still for another
    // reason.
    ASSERT_TRUE(AppMain::CurrentFieldVO()->Encoutable());
    // Out of the start point's safe area, where symbols wait.
    auto avatar = FieldPlayers::GetMyFieldPlayer();
    ASSERT_NE(avatar, nullptr);
    avatar->fieldActor->agent->Warp({0, 0, -9});
    Platform::Loop::Instance().Step(3);
    // What a walking own avatar calls every frame.
    auto walk = [&] {
        // The timer starts from 0 and gets ten frames with one update each, so a result above 0
        // means that the spawner counted and exactly 0 means that it stood still.
        symbols->ResetTimer(0);
        for (int i = 0; i < 10; ++i) {
            Platform::Loop::Instance().Step(1);
            field->UpdateEnemySymbolManager();
        }
        return symbols->passageTimer;
    };
    EXPECT_GT(walk(), 0.0f);
    // The only thing that changes between the two walks is that a chase of player 9 has begun.
    Scenes::Field::ChaiseController::Instance().SetChaise(9);
    EXPECT_EQ(walk(), 0.0f);
    // The chase is static and would hold back the spawner in later tests.
    Scenes::Field::ChaiseController::ResetStatics();
}

}  // namespace

namespace {

// Keeps the recruitment in a public member, so a test can put one in beforehand and see afterwards
// whether it was dropped. A null pointer means that there is none.
class RecordingMatching : public NetMatching {
public:
    std::shared_ptr<VO::MatchingVO> CurrentMatchingVO() override { return current; }
    void SetCurrentMatchingVO(std::shared_ptr<VO::MatchingVO> matching) override { current = std::move(matching); }
    std::shared_ptr<VO::MatchingVO> current;
};

using FieldEntryTest = FieldFixture;

// Joining a field drops a recruitment of another field, and the cover a battle left closed
// opens once the interface is set up.
TEST_F(FieldEntryTest, JoiningDropsAnotherFieldsRecruitmentAndOpensTheCoverAfterTheSetUp) {
    // The town joined here has id 30. A recruitment for 30 is therefore the field's own and stays,
    // while one for 99 belongs to another field and is dropped.
    for (int recruitedField : {30, 99}) {
        SCOPED_TRACE(recruitedField);
        server->Control("POST", "reset");
        auto matching = std::make_shared<RecordingMatching>();
        matching->current = std::make_shared<VO::MatchingVO>();
        matching->current->field_id = recruitedField;
        NetEnvironment::Instance().matching = matching;
        auto transition = Scenes::CanvasManager::Instance()->Transition();
        ASSERT_NE(transition, nullptr);
        // The mode is set by hand to Field, as if a battle had left the cover closed before this
        // visit.
        transition->currentMode = Scenes::Transition::Mode::Field;
        auto field = Start(State::TownStart);
        // Stops between the two effects: the join has been handled, so the recruitment is settled,
        // but the interface is not set up and the cover must still be closed.
        ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::LoadAddressedAsset; }));
        EXPECT_EQ(AppMain::CurrentFieldVO()->id, 30);
        EXPECT_EQ(matching->current != nullptr, recruitedField == 30);
        EXPECT_EQ(transition->currentMode, Scenes::Transition::Mode::Field);
        ASSERT_TRUE(PumpUntil([&] { return field->CurrentState() == State::AfterEnterFieldStory; }));
        EXPECT_TRUE(PumpUntil([&] { return transition->currentMode == Scenes::Transition::Mode::None; }));
        Platform::DestroyImmediate(field->object());
        Platform::Loop::Instance().Step(1);
    }
}

}  // namespace

namespace {

using FieldCanvasTest = FieldFixture;

// Looks at direct children only and skips destroyed ones that are still listed. Each comparison
// adds 1 or 0 to the count.
int ChildrenNamed(const std::shared_ptr<Platform::SceneObject>& parent, const std::string& name) {
    int n = 0;
    for (const auto& child : parent->children()) n += child->name() == name && !child->destroyed();
    return n;
}

// A field display brings the ready-content panel from the canvas's own template, hidden, and
// a second display neither makes another nor another main menu.
TEST_F(FieldCanvasTest, AFieldDisplayMakesTheReadyPanelOnceFromTheLayoutsTemplate) {
    auto canvas = Scenes::CanvasManager::Instance();
    ASSERT_TRUE(canvas);
    ASSERT_TRUE(canvas->_dummyObject);
    ASSERT_TRUE(canvas->_mainMenuObject);
    auto content = canvas->mainUIContentGO();
    // No panel exists before the first display, so the one found later was made by the field.
    EXPECT_EQ(canvas->dummy(), nullptr);

    FieldSceneController::LoadTownField();
    ASSERT_TRUE(PumpUntil([] { return FieldSceneController::IsReady(); }));
    auto first = FieldSceneController::Instance();
    auto panel = canvas->dummy();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->object()->parent(), content);
    EXPECT_FALSE(panel->object()->activeSelf());
    EXPECT_TRUE(panel->_backGround);
    EXPECT_NE(panel->_backGround, canvas->_dummyObject->FindChild("BackGround")) << "the copy's own background";

    // The reload shows a field a second time on the same canvas. A panel or main menu made for
    // each display would then be there twice.
    FieldSceneController::FieldReloadScene();
    ASSERT_TRUE(PumpUntil([&] {
        auto now = FieldSceneController::Instance();
        return now && now != first && FieldSceneController::IsReady();
    }));
    EXPECT_EQ(ChildrenNamed(content, canvas->_dummyObject->name()), 1);
    EXPECT_EQ(ChildrenNamed(content, canvas->_mainMenuObject->name()), 1);
    // The same object and not an equal one: the second display goes on using the panel made by the
    // first.
    EXPECT_EQ(canvas->dummy(), panel);
}

}  // namespace
