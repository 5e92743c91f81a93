#include "battle/flow/BattleSceneController.h"

#include <gtest/gtest.h>

#include "field/scene/FieldSceneController.h"
#include "model/field/QuestVO.h"

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "actors/Actor.h"
#include "battle/direction/Presentation.h"
#include "battle/flow/BattleAlias.h"
#include "battle/ui/MainPlayerUnitGauge.h"
#include "battle/ui/LimitBreakButton.h"
#include "battle/units/BattleUnitCore.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/flow/BattleUnitManager.h"
#include "battle/flow/CameraManager.h"
#include "core/save/BattleConfig.h"
#include "core/sound/BGMPlayer.h"
#include "core/ui/UiComBlankModal.h"
#include "platform/assets/Resources.h"
#include "core/util/SceneObjectExtensions.h"
#include "model/battle/BattlePartyVO.h"
#include "model/master/MasterVO.h"
#include "model/master/TutorialMasterVO.h"
#include "model/player/PlayerState.h"
#include "model/story/TutorialVO.h"
#include "net/http/AppLoader.h"
#include "net/http/ServerConfig.h"
#include "BuildSettings.h"
#include "platform/loop/Loop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BattleStart.h"
#include "scenes/CanvasLayers.h"
#include "scenes/FailingReplies.h"
#include "scenes/SceneTestSupport.h"
#include "net/sockets/SocketFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/dialogs/SmallDialogs.h"
#include "windows/core/YesNoWindow.h"
#include "platform/device/Device.h"

namespace {

using namespace Quillmere::Voranth2;
using Scenes::Battle::BattleAlias;
using Scenes::Battle::BattleSceneController;
using State = BattleSceneController::State;
namespace json = boost::json;

// Writes down the chosen exit instead of loading a scene. The order is kept, so a story told on
// the way out has to stand before the exit it leads to, as in "story:31" followed by
// "tutorialField".
class RecordingExits : public Scenes::Battle::BattleExits {
public:
    std::vector<std::string> calls;
    void LoadHome() override { calls.push_back("home"); }
    void GoTownField() override { calls.push_back("town"); }
    void FieldReload() override { calls.push_back("field"); }
    void LoadTutorialField() override { calls.push_back("tutorialField"); }
    // A story played under the battle's closing cover shows as "(covered)".
    void PlayStory(int story_code, std::function<void()> onComplete) override {
        auto canvas = Scenes::CanvasLayers::Instance();
        // Canvas, transition and cover are each tested before use, so a story played without a
        // canvas counts as not covered.
        auto transition = canvas ? canvas->Transition() : nullptr;
        const bool covered = transition && transition->battleEnd && transition->battleEnd->object()->activeInHierarchy();
        calls.push_back("story:" + std::to_string(story_code) + (covered ? " (covered)" : ""));
        // The story is over at once, which lets the battle go on to its exit without a player
        // watching.
        if (onComplete) onComplete();
    }
};

// Stores the result the test chose and answers at once.
class FakeBattleProxy : public Scenes::Battle::BattleProxyPort {
public:
    int finishes = 0;
    // With false the request is counted but its callback never runs, which leaves the battle
    // waiting for its result.
    bool answer = true;
    bool won = true;
    // The request is answered, but the battle is left without a result object. This differs from
    // `answer` being false, where nothing comes back at all.
    bool noResult = false;
    VO::BattleResultVO::BackTo backTo = VO::BattleResultVO::BackTo::home;
    void Finish(std::function<void()> callback) override {
        // Counted before the early return, so a request that gets no answer still shows in the
        // number.
        ++finishes;
        if (!answer) return;
        auto& battle = BattleAlias::currentBattleVO();
        if (noResult) {
            battle->battleResultVO = nullptr;
        } else {
            auto result = std::make_shared<VO::BattleResultVO>();
            result->won = won;
            result->back_to = backTo;
            battle->battleResultVO = result;
        }
        // Comes last, because the callback carries no result: whoever is called back has to find
        // it on the current battle.
        callback();
    }
};

class RecordingApp : public NetApplication {
public:
    int returns = 0;
    void StartRoutine(Platform::Routine routine) override { AppMain::Instance()->StartCoroutine(std::move(routine)); }
    // With `toTitle`, the application's own return to the title.
    bool toTitle = false;
    void ReturnToTitle() override {
        // Counted in both modes. Without `toTitle` the return ends here and the battle scene
        // stays, so a test can go on looking at it; with it the title scene really loads.
        ++returns;
        if (toTitle) AppMain::ReturnToTitle();
    }
    void LoadTitleScene() override {}
    void OpenBrowser(const std::string&) override {}
};

// Player 7 with client "c1" owns battle 42 against enemy group 5, and these values return in the
// expected command texts. Tests change single fields of this setup before they call LoadScene or
// ToBattleLoop.
class BattleSceneControllerTest : public ShellTest::SceneFixture {
protected:
    static void SetUpTestSuite() {
        // The server builds the body cipher from the same build settings as the client.
        setenv("VORANTH2_CDATA_KEY_OFFSET", std::to_string(BuildSettings::kCdataKeyOffset).c_str(), 1);
        setenv("VORANTH2_CDATA_IV_OFFSET", std::to_string(BuildSettings::kCdataIvOffset).c_str(), 1);
        // Created after the two variables are set, because the server takes its cipher settings
        // from the environment. One server serves the whole suite, so its record of requests is
        // cleared in SetUp.
        server = std::make_unique<VoranthTest::TestServer>();
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        SceneFixture::SetUp();
        sinkHandle = Platform::Log::AddSink(sink);
        // The battle's own music beside the shell's.
        catalog.reset();
        // The old catalog is released before this one is built. A plain assignment would build the
        // new one first and destroy the old one afterwards, so the old one's clean-up would run on
        // top of the new entries.
        catalog = std::make_unique<SoundTest::SoundTemplateCatalog>(std::vector<SoundTest::SoundTemplateCatalog::Entry>{
            {SoundTest::SoundTemplateCatalog::Address("BGM", "default"), "BGM default 2880000 1"},
            {SoundTest::SoundTemplateCatalog::Address("BGM", "bgm_battle_win_01"), "BGM bgm_battle_win_01 2880000 1"},
            {TipAddress(), "SE tip_a 100 1"},
        });
        server->Reset();
        // Tests push what the server says; the one that plays the scripted battle lets it answer.
        Answer(false);
        BattleAlias::Reset();
        BattleSceneController::debugBattle() = false;
        BattleSceneController::RegisterScene();
        VO::PlayerState::MyPlayer()->id = 7;
        AppLoader::Instance().client_id = "c1";
        // A finished tutorial is the normal case here: the result then names the way out.
        // GiveTutorial sets a running step for the tests that need one.
        VO::TutorialVO().UpdateTutorial(VO::TutorialCode::Finish);
        exits = std::make_shared<RecordingExits>();
        proxy = std::make_shared<FakeBattleProxy>();
        app = std::make_shared<RecordingApp>();
        BattleAlias::appExits() = exits;
        BattleAlias::appBattleProxy() = proxy;
        NetEnvironment::Instance().app = app;
        // Group 5 is the one the battle below names. Its help flag is what makes the owner's start
        // command carry join_condition 1.
        GiveEnemyGroup(5, true);
        // The background every battle falls back to.
        Platform::SceneManager::Instance().Register(
            Quillmere::Core::AssetAddressPaths::GetBattleSceneAssetAddress("default"), [](Platform::Scene&) {
                Platform::SceneObject::Create("Background");
            });
        auto battle = std::make_shared<VO::BattleVO>();
        battle->id = 42;
        // The same id as the player's, which makes the player the owner. The tests for a joined
        // player only change this field.
        battle->owner_id = 7;
        battle->enemy_group_code = 5;
        battle->mode = VO::BattleVO::Mode::IN_BATTLE;
        battle->ws_url = server->WsUrl("/battle");
        BattleAlias::currentBattleVO() = battle;
    }
    void TearDown() override {
        // The socket is closed first, while the scene it reports to still stands; the aliases and
        // the log sink follow, and the scene itself goes last.
        AppMain::BattleWSProxy().Finish();
        BattleAlias::Reset();
        sinkHandle.Reset();
        SceneFixture::TearDown();
    }

    // Replaces the whole master instance, so rows added to the earlier one are gone after a second
    // call. GiveTutorial writes into the current instance and therefore has to come after this.
    static void GiveEnemyGroup(int code, bool help) {
        auto master = std::make_shared<VO::MasterVO>();
        auto group = std::make_shared<VO::EnemyGroupMasterVO>();
        group->code = code;
        group->help_flg = help;
        master->EnemyGroupMasterVOs =
            std::make_shared<const std::vector<std::shared_ptr<VO::EnemyGroupMasterVO>>>(std::vector{group});
        master->enemyGroupMasterDic = std::make_shared<const std::unordered_map<int, std::shared_ptr<VO::EnemyGroupMasterVO>>>(
            std::unordered_map<int, std::shared_ptr<VO::EnemyGroupMasterVO>>{{code, group}});
        // An empty list rather than a null pointer, so code that walks the fields finds none.
        master->FieldMasterVOs = std::make_shared<const std::vector<std::shared_ptr<VO::FieldMasterVO>>>();
        VO::MasterVO::SetInstance(master);
    }

    // Tutorial steps: this battle, then `next` of the given kind and story.
    static void GiveTutorial(int battleStory, VO::TutorialMasterVO::KIND nextKind, int nextStory) {
        auto master = VO::MasterVO::Instance();
        auto battle = std::make_shared<VO::TutorialMasterVO>();
        battle->code = 5;
        battle->kind = VO::TutorialMasterVO::KIND::Battle;
        battle->enemy_group_code = 5;
        battle->story_code = battleStory;
        auto next = std::make_shared<VO::TutorialMasterVO>();
        next->code = 6;
        next->kind = nextKind;
        next->story_code = nextStory;
        master->TutorialMasterVOs =
            std::make_shared<const std::vector<std::shared_ptr<VO::TutorialMasterVO>>>(std::vector{battle, next});
        // Makes the battle row the current step once the rows are in place. The row after it, with
        // code 6, is then the one that decides the way out.
        VO::TutorialVO().UpdateTutorial(5);
    }

    static std::shared_ptr<BattleSceneController> Battle() { return BattleSceneController::Instance(); }
    // The tap area of the result screen that shows, once it takes taps (after its first frame).
    static std::shared_ptr<Platform::SceneObject> ResultTap() {
        // Null while there is no controller, no result manager or no shown root, so a test calls
        // this only after it has reached a result state.
        auto root = Battle() && Battle()->resultUIManager ? Battle()->resultUIManager->shownRoot() : nullptr;
        if (!root || !root->tapArea) return nullptr;
        // The outcome of the wait is not checked: after three seconds the area is returned as it
        // is, and a tap that does not arrive shows in the caller's own checks.
        VoranthTest::PumpUntil([&] { return root->tapArea->IsInteractable(); }, std::chrono::seconds(3));
        return root->tapArea->object();
    }
    // Without a controller this gives Finish, so a wait for another state goes on, or fails,
    // without touching a null pointer.
    static State Now() { return Battle() ? Battle()->CurrentState() : State::Finish; }

    // Steps frames until `done`, writing each new name of the battle object to the trace.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        return VoranthTest::PumpUntil(
            [&] {
                Sample();
                return done();
            },
            limit);
    }
    // The object's name after each frame; its every change is also written to the log.
    void Sample() {
        auto b = Battle();
        if (!b || !b->object()) return;
        lastName = b->object()->name();
    }
    // Reads the path from the log, because looking once a frame would miss a state that is entered
    // and left within the same frame. A line counts if it has the controller's tag, contains a
    // bracket and has no space after the tag: "Battle(Init)" passes, a sentence does not.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        const std::string tag = "[BattleSceneController] ";
        for (const auto& line : sink->Lines())
            if (line.text.rfind(tag, 0) == 0 && line.text.find('(') != std::string::npos &&
                line.text.find(' ', tag.size()) == std::string::npos)
                names.push_back(line.text.substr(tag.size()));
        return names;
    }
    // Looks at the state once per round of the pump, so it suits states that last beyond a frame.
    // For short ones Names() is the better witness. On a miss it prints the path taken, which
    // tells a stuck battle from one that went another way.
    bool PumpTo(State state) {
        const bool reached = Pump([state] { return Now() == state; });
        if (!reached) {
            std::string trace;
            for (const auto& n : Names()) trace += n + " ";
            ADD_FAILURE() << "not reached " << BattleSceneController::StateName(state) << "; went " << trace;
        }
        return reached;
    }
    void AdvanceSampling(double seconds) {
        const double step = Platform::Loop::Instance().frameSeconds();
        for (double t = 0; t < seconds; t += step) {
            Step();
            Sample();
        }
    }

    // With false the server only records what arrives on the battle path and leaves the talking to
    // Push. A test that scripts the socket itself sends its own settings to the same address.
    static void Answer(bool answer) {
        server->Control("POST", "sockets", json::serialize(json::object{{"path", "/battle"}, {"answer", answer}}));
    }
    static void Push(const json::array& messages) {
        server->Control("POST", "sockets/send",
                        json::serialize(json::object{{"path", "/battle"}, {"messages", messages}}));
    }
    // Wraps a payload the way the battle socket delivers it: the type and the info under "data",
    // with the time beside them. The time is the same for each message, so these tests do not
    // depend on it.
    static json::value Message(const char* type, json::value info) {
        return json::object{{"data", json::object{{"info_type", type}, {"info", std::move(info)}}}, {"time", 1000}};
    }
    // The smallest snapshot that gets the battle going: the player's own entry without units, so
    // no unit master rows are needed, and a running clock of 100 seconds.
    static json::value SyncAllMessage(bool pause = false) {
        return Message("sync_all",
                       json::object{{"player_infos", json::array{json::object{{"player_id", 7}, {"units", json::array{}}}}},
                                    {"battle_info", json::object{{"speed2x", false}, {"pause", pause}, {"pause_type", 0},
                                                                 {"remain_sec", 100}}}});
    }
    // The texts the stand-in's battle socket received, in order.
    static std::vector<std::string> Commands() {
        // The server's record also holds HTTP requests, so it is narrowed to messages on the
        // battle path. The index into the result is the order of arrival.
        std::vector<std::string> texts;
        for (const auto& r : server->Requests())
            if (r.kind == "message" && r.path == "/battle") texts.push_back(r.body);
        return texts;
    }
    static std::vector<std::string> CommandTypes() {
        std::vector<std::string> types;
        for (const auto& t : Commands()) types.push_back(std::string(json::parse(t).at("command_type").as_string()));
        return types;
    }
    // Waits for at least n, not for exactly n. Commands cross a real socket and arrive some time
    // after the frame that sent them. A test that must rule out a further command waits a little
    // longer and then compares the size or the whole list.
    bool WaitForCommands(size_t n) {
        return VoranthTest::PumpUntil([n] { return Commands().size() >= n; });
    }

    // Loads the battle and runs it up to the battle loop.
    void ToBattleLoop() {
        BattleSceneController::LoadScene();
        ASSERT_TRUE(PumpTo(State::SyncAll));
        // The snapshot is pushed only once the server has received the battle's request for it. By
        // then the connection is known to be open, so the push has someone to go to.
        ASSERT_TRUE(WaitForCommands(1));
        Push({SyncAllMessage()});
        ASSERT_TRUE(PumpTo(State::BattleLoop));
    }
    static std::shared_ptr<Scenes::Shared::Window::ConfirmWindow> OpenConfirm() {
        return Platform::SceneManager::Instance().FindObjectOfType<Scenes::Shared::Window::ConfirmWindow>();
    }

    template <class T>
    static std::shared_ptr<T> Find(const std::shared_ptr<Scenes::Shared::Window::ConfirmWindow>& w, const char* name) {
        return SceneObjectExtensions::FindDeep<T>(w->object(), name, true);
    }

    // Static, so that the two suite functions can reach it; the helpers that use it are static for
    // the same reason and can be called from lambdas without the fixture.
    static inline std::unique_ptr<VoranthTest::TestServer> server;
    std::shared_ptr<RecordingExits> exits;
    std::shared_ptr<FakeBattleProxy> proxy;
    std::shared_ptr<RecordingApp> app;
    std::string lastName;
    // Takes up the log for Names() and for the tests that look for a single line. It belongs to
    // one test, so the lines of an earlier battle cannot mix in.
    std::shared_ptr<VoranthTest::CapturingSink> sink = std::make_shared<VoranthTest::CapturingSink>();
    Platform::HookHandle sinkHandle;
};

// The owner's complete path. The owner sends "start" between "sync_all" and "battle_info", which a
// joined player does not, and the server has two messages to give at the end: the result starts
// the victory, and "battle_finished" lets the result be fetched.
TEST_F(BattleSceneControllerTest, TheOwnersBattleRunsFromLoadingToTheHome) {
    ToBattleLoop();
    ASSERT_TRUE(WaitForCommands(3));
    const auto commands = Commands();
    EXPECT_EQ(commands[0], R"({"command_type":"sync_all","player_id":7,"client_id":"c1","battle_id":42})");
    EXPECT_EQ(commands[1],
              R"({"command_type":"start","join_condition":1,"speed2x":false,"player_id":7,"client_id":"c1","battle_id":42})");
    EXPECT_EQ(commands[2], R"({"command_type":"battle_info","player_id":7,"client_id":"c1","battle_id":42})");
    ASSERT_TRUE(Battle()->myPlayerDetail());
    EXPECT_EQ(Battle()->myPlayerDetail()->player_id, 7);

    Push({Message("battle_result", json::object{{"won", true}, {"timeup", false}, {"surrender", false}})});
    ASSERT_TRUE(PumpTo(State::BattleFinishedWait));
    Push({Message("battle_finished", json::object{})});
    ASSERT_TRUE(PumpTo(State::WonResult));
    EXPECT_EQ(proxy->finishes, 1);
    auto result = Battle()->resultUIManager;
    ASSERT_TRUE(result->opened);
    ASSERT_EQ(result->startMode, Scenes::Battle::ResultUIManager::StartMode::ResultWin);
    // The exit steps ran with the result screen: the socket is finished.
    EXPECT_FALSE(AppMain::BattleWSProxy().IsOpen());
    Sample();
    EXPECT_EQ(Platform::Tap(ResultTap()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(Pump([&] { return !exits->calls.empty(); }));
    EXPECT_EQ(exits->calls, std::vector<std::string>{"home"});
    // The whole path is compared, so a state that is skipped, repeated or entered out of order
    // fails, even if the battle still ends at home.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Battle(Init)", "Battle(CreateUnit)", "Battle(SyncAll)",
                                               "Battle(StartDirection)", "Battle(TutorialStory)", "Battle(BattleLoop)",
                                               "Battle(BattleEndWait)", "Battle(WinDirection)",
                                               "Battle(BattleFinishedWait)", "Battle(LoadResult)", "Battle(WonResult)",
                                               "Battle(Exit)"}));
    // Asked again after the exit: tapping the result and leaving must not send a second request.
    EXPECT_EQ(proxy->finishes, 1);
}

TEST_F(BattleSceneControllerTest, TheStandInsScriptedBattlePlaysThroughToItsEnd) {
    // The stand-in's own battle, with a party that needs no unit master rows here.
    const auto info = json::object{{"speed2x", false}, {"pause", false}, {"pause_type", 0}, {"remain_sec", 180}};
    // The two entries come in the order the battle needs them, the result before the finish.
    json::array timed{
        json::object{{"time", 50}, {"info_type", "battle_result"},
                     {"info", json::object{{"won", true}, {"timeup", false}, {"surrender", false}}}},
        json::object{{"time", 100}, {"info_type", "battle_finished"}, {"info", json::object{}}}};
    json::object scripted{
        {"sync_all", json::object{{"player_infos", json::array{json::object{{"player_id", 7}, {"units", json::array{}}}}},
                                  {"battle_info", info}}},
        {"battle_info", json::object{{"battle_info", info}}},
        {"timed", timed}};
    server->Control("POST", "sockets",
                    json::serialize(json::object{{"path", "/battle"}, {"answer", true}, {"battle", scripted}}));
    BattleSceneController::LoadScene();
    ASSERT_TRUE(PumpTo(State::WonResult));
    EXPECT_EQ(CommandTypes(), (std::vector<std::string>{"sync_all", "start", "battle_info"}));
    EXPECT_EQ(proxy->finishes, 1);
    auto& battle = BattleAlias::currentBattleVO();
    // The clock starts from the script's 180 and the result follows soon after, so a value between
    // 170 and 180 shows that the server's time was taken over and had only begun to run down.
    EXPECT_GT(battle->remain_sec, 170.0f);
    EXPECT_LE(battle->remain_sec, 180.0f);
}

TEST_F(BattleSceneControllerTest, TheFinishRequestGoesOutOnceAndItsResultDecidesTheWayBack) {
    ServerConfig::Instance().apiUrl = server->HttpUrl("");
    BattleAlias::appBattleProxy().reset();
    // A result that needs no master rows: to the town.
    server->Control("POST", "envelope",
                    json::serialize(json::object{
                        {"path", "/api/battles/finish.json"},
                        {"body", json::object{{"battle_result", json::object{{"won", true}, {"back_to", 4},
                                                                             {"achievement", nullptr},
                                                                             {"story_code", 0}}},
                                              {"apply_units", nullptr}}}}));
    ToBattleLoop();
    Push({Message("battle_result", json::object{{"won", true}, {"timeup", false}, {"surrender", false}}),
          Message("battle_finished", json::object{})});
    ASSERT_TRUE(PumpTo(State::WonResult));
    // A contrary result after the screen is up. It must neither send a second request nor change
    // the exit, which stays the town that the fetched result names.
    Battle()->BattleResult(false, false, false);
    Platform::Tap(ResultTap());
    ASSERT_TRUE(Pump([&] { return !exits->calls.empty(); }));
    int finishes = 0;
    // The comparison is worked out before the addition, so each matching request adds one and each
    // other request adds zero.
    for (const auto& r : server->Requests()) finishes += r.kind == "http" && r.path == "/api/battles/finish.json";
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(exits->calls, std::vector<std::string>{"town"});
}

// A battle won whose finish fails as `script` sets it up: the sender's window (the only one),
// then the title once, with the battle and its socket gone; nothing is asked again and the
// battle's own exits are not taken.
class BattleFinishToTitleTest : public BattleSceneControllerTest {
protected:
    void FinishFailsToTheTitle(const std::function<void()>& script) {
        ServerConfig::Instance().apiUrl = server->HttpUrl("");
        BattleAlias::appBattleProxy().reset();
        app->toTitle = true;
        script();
        ToBattleLoop();
        Push({Message("battle_result", json::object{{"won", true}, {"timeup", false}, {"surrender", false}}),
              Message("battle_finished", json::object{})});
        ASSERT_TRUE(PumpTo(State::LoadResult));
        // The battle stays in LoadResult until this window is answered; the answer is what starts
        // the way to the title.
        ASSERT_TRUE(FailingReplies::AnswerWindow());
        ASSERT_TRUE(
            VoranthTest::PumpUntil([] { return Scenes::SceneLoader::Instance()->currentSceneName == "Title"; }));
        // Gives a second return, a second window or a repeated request time to show up before the
        // counts below are taken.
        VoranthTest::PumpFor(std::chrono::milliseconds(200));
        EXPECT_EQ(app->returns, 1);
        EXPECT_EQ(Battle(), nullptr);
        EXPECT_FALSE(AppMain::BattleWSProxy().IsOpen());
        EXPECT_TRUE(FailingReplies::NothingLeftOver());
        EXPECT_EQ(server->CountHttp("/api/battles/finish.json"), 1);
        // The title is reached through the application, so the battle's own exits must have stayed
        // out of it.
        EXPECT_TRUE(exits->calls.empty());
    }
};

// The result refused, unreadable or short of its result: the battle's way to the title.
class BattleFinishFailureTest : public BattleFinishToTitleTest,
                                public testing::WithParamInterface<FailingReplies::Failure> {};

TEST_P(BattleFinishFailureTest, AFailedFinishGoesToTheTitleOnceItsWindowIsAnswered) {
    FinishFailsToTheTitle([&] { FailingReplies::Script(*server, "/api/battles/finish.json", GetParam()); });
}

INSTANTIATE_TEST_SUITE_P(Failures, BattleFinishFailureTest, testing::ValuesIn(FailingReplies::All()),
                         FailingReplies::Name);

// The failures the sender takes to the title itself; the battle's own way to the title never
// hears of them.
struct TitleFailure {
    const char* name;
    // A plain function pointer, so a script cannot capture anything and gets the server as its
    // argument.
    void (*script)(VoranthTest::TestServer&);
};

class BattleFinishTitleFailureTest : public BattleFinishToTitleTest, public testing::WithParamInterface<TitleFailure> {};

TEST_P(BattleFinishTitleFailureTest, TheSendersWindowTakesTheBattleToTheTitleOnce) {
    FinishFailsToTheTitle([&] { GetParam().script(*server); });
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BattleFinishTitleFailureTest,
    testing::Values(TitleFailure{"Maintenance",
                                 [](VoranthTest::TestServer& s) {
                                     s.Control("POST", "envelope",
                                               R"({"path": "/api/battles/finish.json", "status": 102,)"
                                               R"( "message": "メンテナンス中です", "times": 1})");
                                 }},
                    TitleFailure{"ServerError",
                                 [](VoranthTest::TestServer& s) {
                                     VoranthTest::CannedReply reply;
                                     reply.method = "POST";
                                     reply.path = "/api/battles/finish.json";
                                     reply.status = 500;
                                     s.SetReply(reply);
                                 }},
                    TitleFailure{"Dropped",
                                 [](VoranthTest::TestServer& s) {
                                     VoranthTest::CannedReply reply;
                                     reply.method = "POST";
                                     reply.path = "/api/battles/finish.json";
                                     reply.drop = true;
                                     s.SetReply(reply);
                                 }}),
    [](const testing::TestParamInfo<TitleFailure>& info) { return std::string(info.param.name); });

// One tutorial run: the story of the battle step, the kind and story of the step after it, the
// exits expected in order, and the tutorial code once they have been taken. A story of 0 means
// that none is told.
struct TutorialRoute {
    int battleStory;
    VO::TutorialMasterVO::KIND nextKind;
    int nextStory;
    std::vector<std::string> expected;
    int codeAfter;
};

class BattleTutorialTest : public BattleSceneControllerTest, public testing::WithParamInterface<TutorialRoute> {};

TEST_P(BattleTutorialTest, TheTutorialStepsDecideTheWayOut) {
    const auto& t = GetParam();
    GiveTutorial(t.battleStory, t.nextKind, t.nextStory);
    // No row expects the town, so any exit that matches shows that the tutorial step was put
    // before the result.
    proxy->backTo = VO::BattleResultVO::BackTo::town;
    ToBattleLoop();
    Battle()->BattleResult(true, false, false);
    Battle()->BattleFinished();
    ASSERT_TRUE(PumpTo(State::WonResult));
    Platform::Tap(ResultTap());
    // Waits for the full number of entries, because a story is written down before the exit that
    // follows it.
    ASSERT_TRUE(Pump([&] { return exits->calls.size() >= t.expected.size(); }));
    // The expected stories lack the "(covered)" mark, so a story that starts while the battle's
    // closing cover still lies over the screen fails here.
    EXPECT_EQ(exits->calls, t.expected);
    EXPECT_EQ(VO::TutorialVO().current_tutorial_code(), t.codeAfter);
}

using Kind = VO::TutorialMasterVO::KIND;
// A field step leads to code 6, the step after the battle, and a home step ends at -1. In the
// second row story 31 belongs to the battle step, in the third story 40 belongs to the home step,
// and both are told before the exit.
INSTANTIATE_TEST_SUITE_P(
    Steps, BattleTutorialTest,
    testing::Values(TutorialRoute{0, Kind::Field, 0, {"tutorialField"}, 6},
                    TutorialRoute{31, Kind::Field, 0, {"story:31", "tutorialField"}, 6},
                    TutorialRoute{0, Kind::Home, 40, {"story:40", "home"}, -1},
                    // A home step without a story still leaves for the home.
                    TutorialRoute{0, Kind::Home, 0, {"home"}, -1}));

TEST_F(BattleSceneControllerTest, ABadPayloadIsDroppedAndTheBattleGoesOn) {
    ToBattleLoop();
    Push({Message("action", json::object{{"action", json::object{}}, {"targets", json::array{}},
                                         {"limit_point_info", json::array{}}}),
          Message("buff_notify", json::object{{"actor", json::object{}}, {"effect_type", "36"}})});
    // The two messages arrive in order, so once the second one is logged as dropped the first has
    // been dealt with as well. The string where a number belongs spoils that second one.
    ASSERT_TRUE(Pump([&] { return sink->Any("buff_notify dropped"); }));
    EXPECT_TRUE(sink->Any("action dropped"));
    EXPECT_EQ(Now(), State::BattleLoop);
}

TEST_F(BattleSceneControllerTest, AJoiningPlayerIsAnnounced) {
    ToBattleLoop();
    Push({Message("joined", json::object{{"player", json::object{{"player_id", 8}, {"name", "Ann"}, {"units", json::array{}}}},
                                         {"out_party_units", json::array{}}})});
    std::shared_ptr<Scenes::Shared::Window::AnnotationBase> notice;
    ASSERT_TRUE(Pump([&] {
        // The notice opens some frames after the message, so each round looks for it again and
        // keeps what it found for the text check.
        notice = Platform::SceneManager::Instance().FindObjectOfType<Scenes::Shared::Window::AnnotationBase>();
        return notice != nullptr;
    }));
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Platform::Text>(notice->object(), "MainText", true)->text, "Annが参戦！");
    EXPECT_EQ(Now(), State::BattleLoop);
}

TEST_F(BattleSceneControllerTest, SuspendStopsTheBattleAndResumeRestoresTheSavedSpeed) {
    ToBattleLoop();
    ASSERT_TRUE(WaitForCommands(3));
    Battle()->Suspend();
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    // Changed while the battle is suspended: Resume has to read the saved option at that moment,
    // since a speed remembered from before would give 1.0 and not 1.5.
    Quillmere::Core::LocalSaveData::BattleConfig::Instance().IsFast = true;
    Battle()->Resume();
    EXPECT_EQ(Platform::Time::timeScale(), 1.5f);
    ASSERT_TRUE(WaitForCommands(5));
    const auto commands = Commands();
    // Index 3, because the three start-up commands come first. Suspend and Resume each send their
    // pause with its type, so the server stops and goes on together with the game.
    EXPECT_EQ(commands[3],
              R"({"command_type":"pause","pause":true,"pause_type":1,"battle_index":0,"player_id":7,"client_id":"c1","battle_id":42})");
    EXPECT_EQ(commands[4],
              R"({"command_type":"pause","pause":false,"pause_type":0,"battle_index":0,"player_id":7,"client_id":"c1","battle_id":42})");
    // The limit-break pause acts only in the battle loop.
    Battle()->SetPause(true);
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    Battle()->SetPause(false);
    EXPECT_EQ(Platform::Time::timeScale(), 1.5f);
    Battle()->BattleResult(true, false, false);
    Step(2);
    Battle()->SetPause(true);
    // Leaving the loop has put the speed back to 1.0, although the saved option is still fast. The
    // pause is refused here, or the scale would be 0.
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
}

TEST_F(BattleSceneControllerTest, APlayerWhoJoinedSkipsThePresentationAndSendsOnlyBattleInfo) {
    // An id other than the player's 7, so the player counts as one who joined.
    BattleAlias::currentBattleVO()->owner_id = 99;
    ToBattleLoop();
    ASSERT_TRUE(WaitForCommands(2));
    // A wrongly sent "start" would need a moment to arrive, so the list is compared only after
    // this wait.
    VoranthTest::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(CommandTypes(), (std::vector<std::string>{"sync_all", "battle_info"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Battle(Init)", "Battle(CreateUnit)", "Battle(SyncAll)",
                                               "Battle(BattleLoop)"}));
}

TEST_F(BattleSceneControllerTest, AnUnansweredSyncAllOffersTheWayBackToTheTitle) {
    BattleSceneController::LoadScene();
    ASSERT_TRUE(PumpTo(State::SyncAll));
    // The limit lies at ten seconds: 9.5 s keeps the state, and 0.6 s more makes 10.1 s and ends
    // it.
    Advance(9.5);
    EXPECT_EQ(Now(), State::SyncAll);
    Advance(0.6);
    ASSERT_TRUE(PumpTo(State::TimeOut));
    Advance(0.3);
    auto window = OpenConfirm();
    ASSERT_TRUE(window);
    EXPECT_EQ(Find<Platform::Text>(window, "TitleText")->text, "サーバと切断");
    EXPECT_EQ(Find<Platform::Text>(window, "MainText")->text, "サーバとの接続が切れました。 \nタイトル画面に戻ります。");
    Platform::Tap(Find<Platform::Button>(window, "CloseButton")->object());
    EXPECT_EQ(app->returns, 1);
}

TEST_F(BattleSceneControllerTest, ABattleThatCannotLoadOffersTheWayBackToTheTitle) {
    server->Control("POST", "sockets",
                    json::serialize(json::object{{"path", "/battle"}, {"answer", false}, {"refuse", true}}));
    BattleSceneController::LoadScene();
    // No snapshot is pushed here; the refused connection alone has to lead to the same offer as a
    // server that stays silent.
    ASSERT_TRUE(PumpTo(State::TimeOut));
    Advance(0.3);
    EXPECT_TRUE(OpenConfirm());
}

// Unit creation that never ends.
class StuckUnits : public Scenes::Battle::BattleUnitManager {
public:
    // The condition is never met, so the routine stays suspended and only the controller's own
    // time limit can end the state.
    Platform::Routine CreateUnit() override { co_await Platform::WaitUntil([] { return false; }); }
    bool IsCreatedUnit() const override { return false; }
};

TEST_F(BattleSceneControllerTest, UnitCreationGivesUpAfterAMinuteOfRealTime) {
    // Installed before the scene loads, so that the battle finds this manager and does not bring
    // its own.
    Scenes::Battle::BattleUnitManager::SetInstance(std::make_shared<StuckUnits>());
    BattleSceneController::LoadScene();
    ASSERT_TRUE(PumpTo(State::CreateUnit));
    // Game time stopped: the limit counts real time.
    Platform::Time::setTimeScale(0.0f);
    // 59 s are still within the minute, and 1.5 s more make 60.5 s. With the time scale at zero, a
    // limit counted in game time would not move at all.
    Advance(59.0);
    EXPECT_EQ(Now(), State::CreateUnit);
    Advance(1.5);
    EXPECT_EQ(Now(), State::TimeOut);
}

TEST_F(BattleSceneControllerTest, BattleInfoSetsPauseAndSpeed) {
    ToBattleLoop();
    struct Case {
        bool pause;
        int type;
        bool speed2x;
        float scale;
    };
    // The order matters. A pause of type 3 is recorded but leaves the time scale alone, so the
    // second case keeps the 1.5 of the first although it asks for normal speed. Types 1 and 2 stop
    // the time, and the end of a pause brings the speed of the same message.
    for (const auto& c : {Case{false, 0, true, 1.5f}, Case{true, 3, false, 1.5f}, Case{true, 1, false, 0.0f},
                          Case{false, 0, false, 1.0f}, Case{true, 2, true, 0.0f}, Case{false, 0, true, 1.5f}}) {
        Push({Message("battle_info", json::object{{"battle_info", json::object{{"speed2x", c.speed2x},
                                                                                {"pause", c.pause},
                                                                                {"pause_type", c.type},
                                                                                {"remain_sec", 50}}}})});
        // Pause, type and scale are waited for together, so a state left over from the case before
        // cannot pass for the new one.
        ASSERT_TRUE(Pump([&] { return Battle()->pause() == c.pause && static_cast<int>(Battle()->pause_type()) == c.type &&
                                      Platform::Time::timeScale() == c.scale; }))
            << c.pause << " " << c.type << " " << c.speed2x;
    }
}

TEST_F(BattleSceneControllerTest, RemainingTimeCountsDownOnlyWhileTheLoopRunsUnpaused) {
    ToBattleLoop();
    auto& battle = BattleAlias::currentBattleVO();
    battle->remain_sec = 2.0f;
    Advance(1.0);
    // The small tolerance leaves room for the frames, whose steps need not add up to exactly one
    // second.
    EXPECT_NEAR(battle->remain_sec, 1.0f, 0.05f);
    Battle()->SetPause(true, 3);  // recorded, game time still runs, but the clock stops
    Advance(0.5);
    EXPECT_NEAR(battle->remain_sec, 1.0f, 0.05f);
    Battle()->SetPause(false, 0);
    Advance(3.0);
    // Three seconds are more than the one that was left, and the clock stops at exactly zero and
    // does not go below it.
    EXPECT_EQ(battle->remain_sec, 0.0f);
}

TEST_F(BattleSceneControllerTest, AWaveWithoutABossResumesTheServerTwoSecondsLater) {
    ToBattleLoop();
    ASSERT_TRUE(WaitForCommands(3));
    Push({Message("gush_enemy", json::object{{"unit_type", 2}, {"battle_index", 4}})});
    // The wave has left the queue, which is where the two seconds begin.
    ASSERT_TRUE(Pump([] { return Battle()->gushRequestCount() == 0; }));
    Advance(1.8);
    // No frames meanwhile: only what was already sent can arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Commands().size(), 3u);
    // 1.8 s and 0.3 s make 2.1 s, just past the delay. The early check at 1.8 s rules out a resume
    // that goes out together with the wave.
    Advance(0.3);
    ASSERT_TRUE(WaitForCommands(4));
    EXPECT_EQ(Commands()[3],
              R"({"command_type":"pause","pause":false,"pause_type":0,"battle_index":0,"player_id":7,"client_id":"c1","battle_id":42})");
}

// Units that never come to rest.
class RestlessUnits : public Scenes::Battle::BattleUnitManager {
public:
    // Neither end is ever reported, so only the time limits can move the battle on from its two
    // closing presentations.
    bool IsBattleEnd() const override { return false; }
    bool IsWinDirectionEnd() const override { return false; }
};

TEST_F(BattleSceneControllerTest, EndPresentationsLeaveAfterFiveSeconds) {
    Scenes::Battle::BattleUnitManager::SetInstance(std::make_shared<RestlessUnits>());
    ToBattleLoop();
    Battle()->BattleResult(true, false, false);
    Step();
    // Each limit is five seconds from the start of its own state. The first ends between 4.8 and
    // 5.1 s. The second state then has about 0.1 s behind it, so 4.8 s more bring it to about 4.9
    // and the last 0.3 s carry it over.
    Advance(4.8);
    EXPECT_EQ(Now(), State::BattleEndWait);
    Advance(0.3);
    EXPECT_EQ(Now(), State::WinDirection);
    Advance(4.8);
    EXPECT_EQ(Now(), State::WinDirection);
    Advance(0.3);
    EXPECT_EQ(Now(), State::BattleFinishedWait);
}

TEST_F(BattleSceneControllerTest, ALossReachesTheResultOneSecondAfterItsPresentation) {
    ToBattleLoop();
    proxy->won = false;
    Battle()->BattleResult(false, true, false);
    // No "battle_finished" is sent in this test: unlike a victory, a loss goes on to its result
    // without waiting for one.
    Step(2);
    ASSERT_EQ(Now(), State::LostDirection);
    // 0.9 s stay inside the second the state lasts, and 0.2 s more make 1.1 s.
    Advance(0.9);
    EXPECT_EQ(Now(), State::LostDirection);
    Advance(0.2);
    EXPECT_EQ(Now(), State::LoseResult);
    EXPECT_TRUE(Battle()->IsTimeup());
}

TEST_F(BattleSceneControllerTest, ALateResultChangesNothingAndTheFinishGoesOutOnce) {
    ToBattleLoop();
    // Holds the battle in LoadResult, the state in which the late result below has to arrive.
    proxy->answer = false;
    Battle()->BattleResult(true, false, false);
    Battle()->BattleFinished();
    ASSERT_TRUE(PumpTo(State::LoadResult));
    Battle()->BattleResult(false, false, false);
    // Long enough for a repeated request or a time limit of the closing presentations to show. The
    // battle waits on, still won, with one request sent.
    Advance(6.0);
    EXPECT_EQ(Now(), State::LoadResult);
    EXPECT_TRUE(Battle()->IsWon());
    EXPECT_EQ(proxy->finishes, 1);
}

TEST_F(BattleSceneControllerTest, ASocketClosedByTheServerMidBattleOffersTheWayBackToTheTitle) {
    // The stand-in closes the battle's connection 4 s after it opened.
    server->Control("POST", "sockets",
                    json::serialize(json::object{{"path", "/battle"}, {"answer", false}, {"closeAfterOpenMs", 4000}}));
    ToBattleLoop();
    // Paused by the server: the window still opens.
    Battle()->SetPause(true, 1);
    // Game time stands still from here on, so the way to TimeOut and the opening of the window
    // must not depend on it.
    ASSERT_EQ(Platform::Time::timeScale(), 0.0f);
    ASSERT_TRUE(PumpTo(State::TimeOut));
    EXPECT_TRUE(sink->Any("the battle socket closed during the battle"));
    std::shared_ptr<Scenes::Shared::Window::ConfirmWindow> window;
    ASSERT_TRUE(Pump([&] {
        window = OpenConfirm();
        return window != nullptr;
    }));
    EXPECT_EQ(Find<Platform::Text>(window, "TitleText")->text, "サーバと切断");
    // Once the scene's fade has ended nothing lies over the window's button.
    auto close = Find<Platform::Button>(window, "CloseButton")->object();
    // Waits until the window is fully open and a ray at the button's place meets the button or one
    // of its children, such as its label. A tap made earlier could land on the cover above it.
    ASSERT_TRUE(Pump([&] {
        auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*close));
        return window->mode == Scenes::Shared::Window::WindowBase::Mode::Opened && top &&
               (top == close || top->IsChildOf(*close));
    }, std::chrono::seconds(5)));
    EXPECT_EQ(Platform::Tap(close), Platform::PointerResult::Delivered);
    EXPECT_EQ(app->returns, 1);
    // A battle cut off before its result has nothing to collect, so no finish request may go out.
    EXPECT_EQ(proxy->finishes, 0);
}

TEST_F(BattleSceneControllerTest, MessagesThatArrivedBeforeTheCloseAreStillPlayed) {
    ToBattleLoop();
    server->Control("POST", "sockets/send",
                    json::serialize(json::object{
                        {"path", "/battle"},
                        {"messages", json::array{Message("battle_result", json::object{{"won", true}, {"timeup", false},
                                                                                       {"surrender", false}}),
                                                 Message("battle_finished", json::object{})}},
                        {"close", true}}));
    ASSERT_TRUE(PumpTo(State::WonResult));
    // The close comes in the same request as the messages. The path must not even touch TimeOut,
    // which would mean that the close was acted on before the waiting messages were played.
    for (const auto& name : Names()) EXPECT_NE(name, "Battle(TimeOut)");
}

// One way for the wait to end without its message. The logged text tells the two ways apart, since
// both lead to the same result screen.
struct FinishedWaitEnd {
    const char* name;
    bool closeSocket;
    double before;  // seconds in which the wait still holds
    const char* logged;
};

class BattleFinishedWaitTest : public BattleSceneControllerTest,
                               public testing::WithParamInterface<FinishedWaitEnd> {};

// A won result whose "battle_finished" never comes still reaches the result screen.
TEST_P(BattleFinishedWaitTest, AWonResultWithoutBattleFinishedReachesTheResult) {
    const auto& c = GetParam();
    ToBattleLoop();
    Push({Message("battle_result", json::object{{"won", true}, {"timeup", false}, {"surrender", false}})});
    ASSERT_TRUE(PumpTo(State::BattleFinishedWait));
    if (c.closeSocket) server->Control("POST", "sockets/send", json::serialize(json::object{{"path", "/battle"}, {"close", true}}));
    // Zero means that there is no span to check: once the socket closes, the wait may end at any
    // moment.
    if (c.before > 0) {
        // 9.5 s must not end the wait. The pump below then lets it run out, and the log line shows
        // that it was the time that did it.
        Advance(c.before);
        EXPECT_EQ(Now(), State::BattleFinishedWait);
    }
    ASSERT_TRUE(PumpTo(State::WonResult));
    EXPECT_TRUE(sink->Any(c.logged));
    EXPECT_EQ(proxy->finishes, 1);
    EXPECT_TRUE(Battle()->resultUIManager->opened);
    EXPECT_EQ(Battle()->resultUIManager->startMode, Scenes::Battle::ResultUIManager::StartMode::ResultWin);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, BattleFinishedWaitTest,
    testing::Values(FinishedWaitEnd{"TimeRunsOut", false, 9.5, "battle_finished did not come in time"},
                    FinishedWaitEnd{"SocketCloses", true, 0, "the battle socket closed before battle_finished"}),
    [](const testing::TestParamInfo<FinishedWaitEnd>& info) { return std::string(info.param.name); });

TEST_F(BattleSceneControllerTest, ARepeatedResultEntersTheVictoryOnce) {
    ToBattleLoop();
    const auto result = Message("battle_result", json::object{{"won", true}, {"timeup", false}, {"surrender", false}});
    // Both copies go out in a single push, so the second can be read while the first is still
    // taking effect.
    Push({result, result});
    ASSERT_TRUE(PumpTo(State::BattleFinishedWait));
    ASSERT_TRUE(Pump([&] { return sink->Any("battle_result repeated"); }));
    Advance(1.0);
    EXPECT_EQ(Now(), State::BattleFinishedWait);
    // Even when it comes while the victory plays.
    Battle()->BattleResult(true, false, false);
    Push({Message("battle_finished", json::object{})});
    ASSERT_TRUE(PumpTo(State::WonResult));
    const auto names = Names();
    // The count comes from the log, so a second pass through the victory would show even if it
    // lasted less than a frame.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Battle(BattleEndWait)"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Battle(WinDirection)"), 1);
    EXPECT_EQ(proxy->finishes, 1);
}

TEST_F(BattleSceneControllerTest, TheFetchedResultTakesTheInputBlockerAway) {
    ToBattleLoop();
    auto holder = Platform::SceneObject::Create("Resources");
    auto modal = Platform::SceneObject::Create("BlankModal", holder);
    modal->AddComponent<Quillmere::Core::UiComBlankModal>();
    Platform::SceneObject::Create("MainText", Platform::SceneObject::Create("Panel", modal))
        ->AddComponent<Platform::Text>();
    // The holder is switched off so that the original does not count as shown; it only serves as
    // the template registered under the dialog's path.
    holder->SetActive(false);
    Platform::Resources::Register(Quillmere::Core::UiComBlankModal::kTemplatePath, modal);
    Quillmere::Core::UiComBlankModal::Show("通信中");
    // Without a blocker on the screen beforehand, its absence at the end would prove nothing.
    ASSERT_TRUE(Quillmere::Core::UiComBlankModal::dialog());
    Battle()->BattleResult(true, false, false);
    Battle()->BattleFinished();
    ASSERT_TRUE(PumpTo(State::WonResult));
    EXPECT_FALSE(Quillmere::Core::UiComBlankModal::dialog());
}

// A unit's plate stands where the battle camera shows the unit, through the camera the
// HUD's canvas draws with, and follows it when it moves.
TEST_F(BattleSceneControllerTest, AUnitsPlateFollowsItsUnitOnTheScreen) {
    // Takes the place of the background from SetUp, this time with a camera. The tag is how
    // CameraManager finds it, and the registration has to stand before the scene loads.
    Platform::SceneManager::Instance().Register(
        Quillmere::Core::AssetAddressPaths::GetBattleSceneAssetAddress("default"), [](Platform::Scene&) {
            Platform::SceneObject::Create("Background");
            auto camera = Platform::SceneObject::Create("FieldCamera");
            camera->setTag(Scenes::Battle::CameraManager::FieldCameraTag);
            camera->AddComponent<Platform::Camera>();
        });
    ToBattleLoop();
    auto camera = Scenes::Battle::CameraManager::Instance().FieldCamera();
    ASSERT_TRUE(camera);
    auto unit = Platform::SceneObject::Create("unit");
    Platform::SceneObject::Create("J_Hip", unit)->transform().setLocalPosition({0, 0.8f, 0});
    auto actor = unit->AddComponent<Common::Actor>();
    auto hud = BattleAlias::battleUIManager();
    ASSERT_TRUE(hud);
    auto plate = hud->CreateUnitInfo(actor, "灯火");
    ASSERT_TRUE(plate);
    plate->object()->SetActive(true);
    auto rect = plate->GetComponent<Platform::RectTransform>();
    const auto canvas = Platform::Canvas::RootCanvasOf(*plate->object())->canvasSize();
    // The point on the HUD, from its centre, where the camera shows the unit's feet.
    auto shown = [&] {
        const glm::vec3 p = camera->WorldToScreenPoint(plate->targetPosition());
        // Dividing by the screen size gives a share from 0 to 1, and scaling by the canvas and
        // taking off half moves the origin to the centre. A point in the middle of the screen
        // becomes 0.5 of the canvas minus 0.5 of it, so zero.
        return glm::vec2(p.x, p.y) / camera->screenPixels() * canvas - canvas * 0.5f;
    };
    glm::vec2 last{};
    for (const glm::vec3 at : {glm::vec3(-2.0f, 0.0f, 6.0f), glm::vec3(1.5f, 0.5f, 4.0f), glm::vec3(3.0f, -1.0f, 8.0f)}) {
        SCOPED_TRACE(at.x);
        unit->transform().setPosition(at);
        // One frame has to be enough for the plate to catch up with its unit.
        Step();
        EXPECT_NEAR(rect->anchoredPosition.x, shown().x, 0.5f);
        EXPECT_NEAR(rect->anchoredPosition.y, shown().y, 0.5f);
        // The comparison starts from the zero vector, so the first place must already lie more
        // than 10 units from the centre of the HUD.
        EXPECT_GT(glm::length(rect->anchoredPosition - last), 10.0f) << "moved with its unit";
        last = rect->anchoredPosition;
        // The skill name and the charge gauge stand at the top, over the unit's head.
        auto top = plate->topElement.get();
        ASSERT_TRUE(top);
        EXPECT_TRUE(plate->skillNameGO->IsChildOf(*top));
        EXPECT_TRUE(plate->chargeGaugeGO->IsChildOf(*top));
        EXPECT_GT(plate->TopOffset.y, 0.0f);
        EXPECT_EQ(top->GetComponent<Platform::RectTransform>()->anchoredPosition, glm::vec2(plate->TopOffset));
    }
}

TEST_F(BattleSceneControllerTest, AFinishedBattleIsOnlyCollected) {
    BattleAlias::currentBattleVO()->mode = VO::BattleVO::Mode::FINISHED;
    BattleSceneController::LoadScene();
    ASSERT_TRUE(Pump([] { return Now() == State::WonResult; }));
    // The path starts at LoadResult: a battle that is over creates no units, asks for no snapshot
    // and loads no background. The HUD's camera therefore has to clear the screen itself.
    EXPECT_EQ(Names().front(), "Battle(LoadResult)");
    EXPECT_FALSE(Battle()->bgSceneLoaded());
    auto hud = Scenes::Battle::BattleUIManager::Instance();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->uiCameraSolidClear);
    // The music is waited for, since it may begin some frames after the result screen shows.
    ASSERT_TRUE(Pump([] {
        auto* sound = Quillmere::Core::Sound::SoundManager::Instance();
        return sound && sound->bgmPlayer() && sound->bgmPlayer()->IsPlaying("bgm_battle_win_01");
    }));
    // Only the result is fetched, so the battle socket must not have carried a single command.
    EXPECT_TRUE(Commands().empty());
}

// One way back: the number the result gives, whether the debug flag is set, whether the result is
// missing, and the exit expected from the three together.
struct Route {
    int backTo;
    bool debug;
    bool noResult;
    const char* expected;
};

class BattleReturnTest : public BattleSceneControllerTest, public testing::WithParamInterface<Route> {};

TEST_P(BattleReturnTest, GoesWhereTheResultSays) {
    const auto& r = GetParam();
    proxy->backTo = static_cast<VO::BattleResultVO::BackTo>(r.backTo);
    proxy->noResult = r.noResult;
    BattleSceneController::debugBattle() = r.debug;
    ToBattleLoop();
    Battle()->BattleResult(true, false, false);
    Battle()->BattleFinished();
    // Without a result no result screen is waited for or tapped; the battle has to leave on its
    // own.
    if (!r.noResult) {
        ASSERT_TRUE(PumpTo(State::WonResult));
        Platform::Tap(ResultTap());
    }
    ASSERT_TRUE(Pump([&] { return !exits->calls.empty(); }));
    EXPECT_EQ(exits->calls, std::vector<std::string>{r.expected});
    // The flag is static, so it must be cleared on the way out, or the next battle would count as
    // a debug battle too.
    EXPECT_FALSE(BattleSceneController::debugBattle());
}

// 4 leads to the town, 2 to the field, 1 and 3 to the home. The last row but one sets the debug
// flag and still expects the home despite its 4, and the last does the same without a result
// despite its 2.
INSTANTIATE_TEST_SUITE_P(Routes, BattleReturnTest,
                         testing::Values(Route{4, false, false, "town"}, Route{2, false, false, "field"},
                                         Route{1, false, false, "home"}, Route{3, false, false, "home"},
                                         Route{4, true, false, "home"}, Route{2, false, true, "home"}));

struct MapReturn {
    int backTo;
    Scenes::Field::FieldSceneController::State start;
    int questId;
};

class BattleMapReturnTest : public BattleSceneControllerTest, public testing::WithParamInterface<MapReturn> {};

// The application's own exits: the town and the field reload go through the field's loaders.
TEST_P(BattleMapReturnTest, LoadsTheFieldSceneInTheStateTheResultAsksFor) {
    using Scenes::Field::FieldSceneController;
    const auto& r = GetParam();
    BattleAlias::appExits().reset();
    FieldSceneController::ResetStatics();
    // The quest's id and its code differ, 12 and 1. The player only knows the code, so the reload
    // has to find the row by it and hand on the id. The town needs no quest and expects 0.
    VO::QuestVOs::Update(json::parse(R"([{"id": 12, "quest_code": 1}])"));
    VO::PlayerState::MyPlayer()->current_quest_code = 1;
    proxy->backTo = static_cast<VO::BattleResultVO::BackTo>(r.backTo);
    ToBattleLoop();
    Battle()->BattleResult(true, false, false);
    Battle()->BattleFinished();
    ASSERT_TRUE(PumpTo(State::WonResult));
    Platform::Tap(ResultTap());
    ASSERT_TRUE(Pump([&] { return Loader()->currentSceneName == "Field"; }));
    EXPECT_EQ(FieldSceneController::_initState(), r.start);
    EXPECT_EQ(FieldSceneController::_quest_id(), r.questId);
    // The start state and the quest list are static, so both are cleared for the tests that
    // follow.
    FieldSceneController::ResetStatics();
    VO::QuestVOs::Clear();
}

INSTANTIATE_TEST_SUITE_P(Routes, BattleMapReturnTest,
                         testing::Values(MapReturn{4, Scenes::Field::FieldSceneController::State::TownStart, 0},
                                         MapReturn{2, Scenes::Field::FieldSceneController::State::FieldReload, 12}));

// One answer to who may join: whether the battle's enemy group has a master row, whether that row
// allows help, the player's saved setting, and the join_condition expected in the start command.
struct Join {
    bool groupRow;
    bool help;
    int setting;
    int expected;
};

class JoinConditionTest : public BattleSceneControllerTest, public testing::WithParamInterface<Join> {};

TEST_P(JoinConditionTest, FollowsTheGroupAndTheSetting) {
    const auto& j = GetParam();
    // The battle names group 5, so a row with code 6 is the same as no row for it.
    GiveEnemyGroup(j.groupRow ? 5 : 6, j.help);
    Quillmere::Core::LocalSaveData::Settings::Instance().joinBattleSetting = j.setting;
    ToBattleLoop();
    ASSERT_TRUE(WaitForCommands(2));
    // The start command is the second one an owner sends, after "sync_all".
    EXPECT_EQ(json::parse(Commands()[1]).at("join_condition").as_int64(), j.expected);
}

// Only the first row gives 1: it has the group row, the help flag and the setting 0. Each other
// row changes one of these and gets 99, including the settings 2 and -1.
INSTANTIATE_TEST_SUITE_P(Settings, JoinConditionTest,
                         testing::Values(Join{true, true, 0, 1}, Join{true, true, 1, 99}, Join{true, false, 0, 99},
                                         Join{true, true, 2, 99}, Join{true, true, -1, 99}, Join{false, true, 0, 99}));

}  // namespace

namespace {

// A replay socket that keeps what it is asked to send.
class KeepingSocket : public Quillmere::Voranth2::Proxy::WebSocket::BattleWSProxy {
public:
    std::vector<std::string> sent;
    Platform::Promise<void> Connect(const std::string&) override { return Platform::Promise<void>::Resolved(); }
    void SendCommand(Faye::Message m, const std::optional<std::string>&) override {
        sent.push_back(std::string(m["command_type"].as_string()));
    }
};

class LoadedReplay : public Scenes::Battle::TutorialReplay {
public:
    KeepingSocket keeping;
    FakeBattleProxy replayProxy;
    bool IsLoad() const override { return true; }
    Quillmere::Voranth2::Proxy::WebSocket::BattleWSProxy& socket() override { return keeping; }
    Scenes::Battle::BattleProxyPort& proxy() override { return replayProxy; }
    bool CanTimeUpdate() const override { return true; }
    void Update(float) override {}
    void SetModeOff() override {}
};

TEST_F(BattleSceneControllerTest, WithTheTutorialReplayLoadedNoCommandReachesTheServer) {
    auto replay = std::make_shared<LoadedReplay>();
    BattleAlias::tutorialReplay() = replay;
    BattleSceneController::LoadScene();
    ASSERT_TRUE(PumpTo(State::SyncAll));
    // Called directly, because the replay's socket goes nowhere and no server could answer the
    // "sync_all". A player entry without units is enough to start the loop.
    Battle()->SyncAll(json::array{json::object{{"player_id", 7}}}, 0);
    ASSERT_TRUE(PumpTo(State::BattleLoop));
    Battle()->BattleResult(true, false, false);
    Battle()->BattleFinished();
    ASSERT_TRUE(PumpTo(State::WonResult));
    EXPECT_EQ(replay->keeping.sent, (std::vector<std::string>{"sync_all", "start", "battle_info"}));
    EXPECT_EQ(replay->replayProxy.finishes, 1);
    EXPECT_EQ(proxy->finishes, 0);
    // Empty for all kinds of requests, so the replay has kept the HTTP side away from the server
    // as well as the socket.
    EXPECT_TRUE(server->Requests().empty());
}

}  // namespace

namespace {

// A unit that writes what it is told into a shared trace.
class RecordingUnit : public Scenes::Battle::BattleUnit {
public:
    // The trace is held by reference, so a unit must not outlive the manager that owns the list.
    // `accepts` is what Action returns, and with false the unit plays one that refuses the action.
    RecordingUnit(std::string name, std::vector<std::string>& trace, bool accepts = true, bool boss = false)
        : _name(std::move(name)), _trace(trace), _accepts(accepts), _boss(boss) {}
    void SyncUnit(const std::shared_ptr<Scenes::Battle::Unit>& u, bool flag) override {
        // Writes the hit points and the flag, as in "enemy.Sync(40,false)", so the trace tells a
        // normal sync from the jump with true after a refusal.
        _trace.push_back(_name + ".Sync(" + std::to_string(u->real_hp) + "," + (flag ? "true" : "false") + ")");
    }
    void BuffCheck() override { _trace.push_back(_name + ".BuffCheck"); }
    bool Action(const std::shared_ptr<Scenes::Battle::ActionInfo>&) override {
        _trace.push_back(_name + ".Action");
        return _accepts;
    }
    void BuffNotify(const std::shared_ptr<Scenes::Battle::Buff>&) override { _trace.push_back(_name + ".BuffNotify"); }
    void StancePrepare(const std::shared_ptr<Scenes::Battle::StancePrepareInfo>&) override {}
    void SetTargetButtonDisable(bool) override {}
    void SetTargetButtonSelect(bool) override {}
    bool IsBoss() const override { return _boss; }
    bool IsDead() const override { return false; }

private:
    std::string _name;
    std::vector<std::string>& _trace;
    bool _accepts;
    bool _boss;
};

// Player 1 and enemy 1, each a recording unit.
class TwoUnits : public Scenes::Battle::BattleUnitManager {
public:
    // Written through the const look-ups.
    mutable std::vector<std::string> trace;
    bool playerAccepts = true;
    // Makes a new unit at each look-up. The units keep nothing themselves, so this does no harm,
    // and a change of `playerAccepts` takes effect with the next look-up.
    std::shared_ptr<Scenes::Battle::BattleUnit> GetUnitPlayer(int i) const override {
        return i == 1 ? std::make_shared<RecordingUnit>("player", trace,
                                                        playerAccepts)
                      : nullptr;
    }
    std::shared_ptr<Scenes::Battle::BattleUnit> GetUnitEnemy(int i) const override {
        return i == 1 ? std::make_shared<RecordingUnit>("enemy", trace) : nullptr;
    }
};

// Player unit `actorIndex` attacks enemy 1 and enemy 9. TwoUnits does not know the second, so each
// action also carries a target that has to be skipped.
json::value ActionBy(int actorIndex) {
    return json::object{{"action", json::object{{"action", "attack"}}},
                        {"actor", json::object{{"unit_type", 1}, {"battle_index", actorIndex}, {"real_hp", 90}}},
                        {"targets", json::array{json::object{{"unit_type", 2}, {"battle_index", 1}, {"real_hp", 40}},
                                                json::object{{"unit_type", 2}, {"battle_index", 9}, {"real_hp", 1}}}},
                        {"limit_point_info", json::array{json::object{{"player_id", 7}, {"limit_point", 1200}}}}};
}

TEST_F(BattleSceneControllerTest, AnActionSyncsItsUnitsAndARefusedOneJumpsToTheServersHp) {
    auto units = std::make_shared<TwoUnits>();
    Scenes::Battle::BattleUnitManager::SetInstance(units);
    ToBattleLoop();
    auto party = std::make_shared<VO::BattlePartyVO>();
    party->player_id = 7;
    VO::BattlePartyVOs::Add(party);

    Battle()->Action(ActionBy(1), 0);
    // The target is synced and checked for buffs before the actor, and the action itself comes
    // last. Enemy 9 leaves no mark.
    EXPECT_EQ(units->trace, (std::vector<std::string>{"enemy.Sync(40,false)", "enemy.BuffCheck", "player.Sync(90,false)",
                                                      "player.Action"}));
    EXPECT_EQ(party->limit_point, 1200);

    units->trace.clear();
    units->playerAccepts = false;
    Battle()->Action(ActionBy(1), 0);
    // After a refusal the units are synced once more with the flag true, the actor first this
    // time, so their hit points match the server's although nothing was played.
    EXPECT_EQ(units->trace, (std::vector<std::string>{"enemy.Sync(40,false)", "enemy.BuffCheck", "player.Sync(90,false)",
                                                      "player.Action", "player.Sync(90,true)", "enemy.Sync(40,true)"}));

    // An actor without a battle unit changes nothing, not even the limit points.
    units->trace.clear();
    party->limit_point = 5;
    // TwoUnits has only player 1, so index 3 finds no unit, and the action is given up before it
    // reaches the targets or the limit points.
    Battle()->Action(ActionBy(3), 0);
    EXPECT_TRUE(units->trace.empty());
    EXPECT_EQ(party->limit_point, 5);
    // The party list is static and would otherwise carry this party into later tests.
    VO::BattlePartyVOs::Clear();
}

TEST_F(BattleSceneControllerTest, AnActionOutsideTheLoopIsDroppedWhole) {
    auto units = std::make_shared<TwoUnits>();
    Scenes::Battle::BattleUnitManager::SetInstance(units);
    BattleSceneController::LoadScene();
    ASSERT_TRUE(PumpTo(State::SyncAll));
    // The battle is still waiting for its snapshot. The same action leaves four entries inside the
    // loop, so an empty trace shows that it was dropped before any unit was touched.
    Battle()->Action(ActionBy(1), 0);
    EXPECT_TRUE(units->trace.empty());
}

}  // namespace

namespace {

// Enemy 2 is a boss, enemy 1 is not; player units are unknown.
class WaveUnits : public Scenes::Battle::BattleUnitManager {
public:
    mutable std::vector<std::string> trace;
    std::shared_ptr<Scenes::Battle::BattleUnit> GetUnitEnemy(int i) const override {
        if (i == 1) return std::make_shared<RecordingUnit>("enemy1", trace);
        if (i == 2) return std::make_shared<RecordingUnit>("boss", trace, true, true);
        return nullptr;
    }
};

TEST_F(BattleSceneControllerTest, ABossIntroductionThatEndsDuringTheVictoryLeavesItsCamera) {
    Scenes::Battle::BattleUnitManager::SetInstance(std::make_shared<RestlessUnits>());
    ToBattleLoop();
    auto& camera = Scenes::Battle::CameraManager::Instance();
    EXPECT_EQ(camera.liveCamera, "dolly");
    Battle()->BattleResult(true, false, false);
    Step();
    // Carries the battle past the five seconds of BattleEndWait. The restless units then keep it
    // in WinDirection, where the player camera is live.
    Advance(5.1);
    ASSERT_EQ(Now(), State::WinDirection);
    EXPECT_EQ(camera.liveCamera, "player");
    ASSERT_TRUE(Battle()->bossIntroduction);
    // In the loop the end of an introduction leaves the dolly camera live. Here it must not take
    // the view away from the victory.
    Battle()->bossIntroduction->Finish();
    EXPECT_EQ(camera.liveCamera, "player");
}

// Counts how often the object it sits on is hidden.
class ShownCount : public Platform::Component {
public:
    // Counts each time the object is switched off, which catches a HUD that was hidden and shown
    // again between two checks.
    int hides = 0;

protected:
    void OnDisable() override { ++hides; }
};

TEST_F(BattleSceneControllerTest, AWaveWithABossWaitsForItsIntroductionInsteadOfResuming) {
    auto units = std::make_shared<WaveUnits>();
    Scenes::Battle::BattleUnitManager::SetInstance(units);
    ToBattleLoop();
    ASSERT_TRUE(WaitForCommands(3));
    auto hud = Scenes::Battle::BattleUIManager::Instance();
    ASSERT_TRUE(hud);
    ASSERT_TRUE(hud->visible());
    auto shown = hud->object()->AddComponent<ShownCount>();
    // A player snapshot and an unknown enemy are skipped; the rest of the wave comes in.
    for (const auto& [type, index] : std::vector<std::pair<int, int>>{{1, 1}, {2, 9}, {2, 1}, {2, 2}})
        Battle()->GushEnemy(json::object{{"unit_type", type}, {"battle_index", index}, {"real_hp", 10 * index}}, 0);
    // GushEnemy only queues the enemies; they come in with the frames that follow.
    EXPECT_TRUE(units->trace.empty());
    Step(2);
    // The hit points are ten times the index, so 10 and 20 show that enemy 1 and the boss came in,
    // in the order of the calls. The player snapshot and enemy 9 have left nothing behind.
    EXPECT_EQ(units->trace, (std::vector<std::string>{"enemy1.Sync(10,true)", "boss.Sync(20,true)"}));
    EXPECT_EQ(Battle()->gushRequestCount(), 0u);
    // Hidden for the introduction, then shown again.
    EXPECT_EQ(shown->hides, 1);
    EXPECT_TRUE(hud->visible());
    // The boss's introduction (without its asset here) ends at once and sends the one resume;
    // the wave's own resume after 2 s never comes.
    ASSERT_TRUE(WaitForCommands(4));
    // Well past the two seconds after which a wave without a boss would send its resume, so a
    // second one would have gone out by now.
    Advance(3.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(Commands().size(), 4u);
    auto resume = json::parse(Commands().back()).as_object();
    EXPECT_EQ(resume.at("command_type"), "pause");
    EXPECT_EQ(resume.at("pause"), false);
    EXPECT_EQ(resume.at("pause_type"), 0);
    EXPECT_EQ(resume.at("battle_index"), 0);
}

}  // namespace

// --- a fight decided while the HUD is away for a show ---------------------------------------

// The wave's units, never at rest: the end of the fight waits its full time.
class RestlessWaveUnits : public WaveUnits {
public:
    // Keeps the won battle in BattleEndWait for its full time, which gives both shows room to end
    // inside that state.
    bool IsBattleEnd() const override { return false; }
};

// The limit-break show and the boss introduction each hide the HUD and give it back when they end.
// Once the fight is decided neither may do so, because a HUD that came back would offer buttons
// for a battle that is over.
TEST_F(BattleSceneControllerTest, AFightDecidedDuringALimitBreakShowOrABossIntroductionKeepsTheHudAndItsCommandsAway) {
    using LB = Scenes::Battle::Units::LimitBreakController;
    auto units = std::make_shared<RestlessWaveUnits>();
    Scenes::Battle::BattleUnitManager::SetInstance(units);
    ToBattleLoop();
    ASSERT_TRUE(WaitForCommands(3));
    auto hud = Scenes::Battle::BattleUIManager::Instance();
    ASSERT_TRUE(hud && hud->visible());
    auto lb = Platform::SceneObject::Create("LimitBreakController")->AddComponent<LB>();
    LB::SetInstance(lb);
    auto actor = std::make_shared<Scenes::Battle::Units::BattleUnit>();
    // The first main gauge's limit-break button.
    auto gauge = hud->playerGauges[0];
    gauge->SetShown(true);
    auto button = gauge->limitBreakButtons[0];

    // A show that ends while the battle loops gives the HUD back.
    bool done = false;
    // A first round inside the loop shows the normal behaviour, hidden and then given back, so the
    // HUD that stays away later is due to the result and not to the show.
    LB::StartDirection(lb, actor->actionDirection, [&] { done = true; });
    ASSERT_TRUE(Pump([&] { return !hud->visible(); }));
    ASSERT_TRUE(Pump([&] { return done; }));
    EXPECT_TRUE(hud->visible());

    // A boss comes in with the next wave; the fight is won before its introduction ends.
    Battle()->GushEnemy(json::object{{"unit_type", 2}, {"battle_index", 2}, {"real_hp", 20}}, 0);
    ASSERT_TRUE(Pump([&] { return !hud->visible(); }));
    ASSERT_TRUE(Battle()->bossIntroduction);
    ASSERT_FALSE(Battle()->bossIntroduction->IsFinished());
    // A show begun meanwhile ends after the result too.
    done = false;
    LB::StartDirection(lb, actor->actionDirection, [&] { done = true; });
    Step();
    Battle()->BattleResult(true, false, false);
    // Both shows have to be over before the check, since either of them could bring the HUD back.
    ASSERT_TRUE(Pump([&] { return done && Battle()->bossIntroduction->IsFinished(); }));
    // A few more frames, in case the HUD returned one frame after the end.
    Step(3);
    ASSERT_EQ(Now(), State::BattleEndWait);
    EXPECT_FALSE(hud->visible());
    // Nothing takes a tap where the limit-break button was.
    gauge->SetActiveLimitBreakRoot(true);
    // The gauge and the button are switched on by hand, so a tap that still does not arrive is
    // stopped by the hidden HUD and not by a button that happened to be off.
    button->object()->SetActive(true);
    EXPECT_NE(Platform::Tap(button->object()), Platform::PointerResult::Delivered);
    // Time for a wrongly sent command to reach the server before the record is searched.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Step();
    for (const auto& t : Commands()) EXPECT_EQ(t.find("ability_enemy"), std::string::npos) << t;
}

// --- the HUD's buttons, against the stand-in's battle socket -------------------------------

namespace {
std::string CommandOf(const std::string& text) { return std::string(json::parse(text).at("command_type").as_string()); }

// The shell's black layer, which the application's own transitions fade out and these
// scenes never do, would take every tap.
void ClearBlackLayer() {
    if (auto layer = Platform::SceneManager::Instance().Find("BlackOutInLayer")) layer->SetActive(false);
}

// A tap once nothing lies over the object any more (a connection modal comes and goes with
// the shell's requests), as a player's finger would wait.
Platform::PointerResult TapWhenOnTop(const std::shared_ptr<Platform::SceneObject>& object) {
    VoranthTest::PumpUntil([&] {
        auto top = Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*object));
        return top && (top == object || top->IsChildOf(*object));
    }, std::chrono::seconds(3));
    // Taps even if the wait ran out, so the caller learns from the result whether something still
    // lay over the object.
    return Platform::Tap(object);
}
}  // namespace

TEST_F(BattleSceneControllerTest, TheHudsButtonsSendTheirCommandsAndKeepTheSavedOptions) {
    auto& config = Quillmere::Core::LocalSaveData::BattleConfig::Instance();
    // The saved options live outside the battle, so they are set to known values before it reads
    // them; the taps below switch from these.
    config.IsFast = false;
    config.Operation = 0;
    ToBattleLoop();
    ASSERT_TRUE(WaitForCommands(3));
    auto hud = Scenes::Battle::BattleUIManager::Instance();
    ASSERT_TRUE(hud);
    ClearBlackLayer();
    Step();
    ASSERT_TRUE(hud->visible());
    // Help is asked once: the button stays disabled after its tap.
    EXPECT_EQ(TapWhenOnTop(hud->helpButton->object()), Platform::PointerResult::Delivered);
    // Tapped directly, without waiting for it to be on top, because the button is expected to
    // refuse.
    EXPECT_NE(Platform::Tap(hud->helpButton->object()), Platform::PointerResult::Delivered);
    EXPECT_TRUE(hud->helpButtonShine->activeSelf());
    // Two speed taps: fast, then back to normal speed, saved and applied.
    TapWhenOnTop(hud->speedButton->object());
    EXPECT_EQ(Platform::Time::timeScale(), 1.5f);
    EXPECT_TRUE(config.IsFast);
    TapWhenOnTop(hud->speedButton->object());
    EXPECT_FALSE(config.IsFast);
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(hud->speedButtonShine->activeSelf());
    // The strategy on and off again, each saved.
    TapWhenOnTop(hud->strategyButton->object());
    EXPECT_EQ(config.Operation, 1);
    TapWhenOnTop(hud->strategyButton->object());
    EXPECT_EQ(config.Operation, 0);
    // Three start-up commands and five taps: one for help, two for the speed and two for the
    // strategy.
    ASSERT_TRUE(WaitForCommands(8));
    auto commands = Commands();
    // Leaves out the three start-up commands, so the list holds the taps alone, in the order they
    // were made.
    std::vector<std::string> sent(commands.begin() + 3, commands.end());
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"({"command_type":"help","player_id":7,"client_id":"c1","battle_id":42})",
                        R"({"command_type":"battle_speed","speed2x":true,"player_id":7,"client_id":"c1","battle_id":42})",
                        R"({"command_type":"battle_speed","speed2x":false,"player_id":7,"client_id":"c1","battle_id":42})",
                        R"({"command_type":"operation","operation":1,"player_id":7,"client_id":"c1","battle_id":42})",
                        R"({"command_type":"operation","operation":0,"player_id":7,"client_id":"c1","battle_id":42})"}));

    // Surrender asks first; "はい" sends it.
    TapWhenOnTop(hud->surrenderButton->object());
    auto window = hud->surrenderWindow.get();
    ASSERT_TRUE(window);
    // Gives the window time to open, so that its buttons take taps.
    Platform::Loop::Instance().Advance(0.3);
    auto text = [&](const char* name) {
        auto t = SceneObjectExtensions::FindDeep<Platform::Text>(window->object(), name, true);
        return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(text("TitleText"), "撤退");
    EXPECT_EQ(text("MainText"), "クエストを諦めて撤退します。よろしいですか？");
    EXPECT_EQ(TapWhenOnTop(SceneObjectExtensions::FindDeep(window->object(), "YesButton", true)), Platform::PointerResult::Delivered);
    ASSERT_TRUE(WaitForCommands(9));
    EXPECT_EQ(CommandOf(Commands().back()), "surrender");

    // Once the fight ends no one asks for help or surrenders again.
    Battle()->BattleResult(false, false, true);
    ASSERT_TRUE(PumpTo(State::BattleEndWait));
    EXPECT_FALSE(hud->helpButton->IsInteractable());
    EXPECT_FALSE(hud->surrenderButton->IsInteractable());
    EXPECT_FALSE(hud->speedButton->IsInteractable());
}

TEST_F(BattleSceneControllerTest, AParticipantWhoDoesNotOwnTheBattleCannotChangeItsSpeed) {
    BattleAlias::currentBattleVO()->owner_id = 8;
    ToBattleLoop();
    auto hud = Scenes::Battle::BattleUIManager::Instance();
    ASSERT_TRUE(hud);
    ClearBlackLayer();
    Step();
    // Only the speed is reserved for the owner; help and strategy stay open to a participant while
    // the battle loops.
    EXPECT_FALSE(hud->speedButton->IsInteractable());
    EXPECT_TRUE(hud->helpButton->IsInteractable());
    EXPECT_TRUE(hud->strategyButton->IsInteractable());
    Battle()->BattleResult(true, false, false);
    ASSERT_TRUE(PumpTo(State::BattleEndWait));
    // After the result the buttons are off for this player as well, the strategy included.
    for (const auto& button : {hud->helpButton, hud->surrenderButton, hud->speedButton, hud->strategyButton})
        EXPECT_FALSE(button->IsInteractable()) << button->object()->name();
}

TEST_F(BattleSceneControllerTest, TheHudShowsItsPartsByTheTutorialStepAndHidingItClosesTheSurrenderQuestion) {
    ToBattleLoop();
    auto hud = Scenes::Battle::BattleUIManager::Instance();
    ASSERT_TRUE(hud);
    ClearBlackLayer();
    Step();
    EXPECT_EQ(TapWhenOnTop(hud->surrenderButton->object()), Platform::PointerResult::Delivered);
    // Held here, because the HUD lets go of the window when it is hidden and its mode is still
    // read after that.
    auto window = hud->surrenderWindow.get();
    ASSERT_TRUE(window);
    hud->SetVisible(false);
    EXPECT_FALSE(hud->surrenderWindow);
    EXPECT_NE(window->mode, Scenes::Shared::Window::WindowBase::Mode::Opened);

    struct Case {
        int code;
        bool limitGauge, buttons;
    };
    // At step 5 neither part shows, at 6 and 8 only the limit gauge, and from 9 on the battle
    // buttons too.
    for (const Case& c : {Case{5, false, false}, Case{6, true, false}, Case{8, true, false}, Case{9, true, true}}) {
        VO::TutorialVO().UpdateTutorial(c.code);
        // The parts are chosen when the HUD is shown, so each new step is followed by this call.
        hud->SetVisible(true);
        EXPECT_EQ(hud->limitGaugeRoot->activeSelf(), c.limitGauge) << c.code;
        EXPECT_EQ(hud->battleButtonRoot->activeSelf(), c.buttons) << c.code;
    }
    VO::TutorialVO().UpdateTutorial(VO::TutorialCode::Finish);
    hud->SetVisible(true);
    EXPECT_TRUE(hud->limitGaugeRoot->activeSelf());
    EXPECT_TRUE(hud->battleButtonRoot->activeSelf());
}

TEST_F(BattleSceneControllerTest, ReconnectWithoutNetworkOnlySaysSoAndInARaidLocksTheButtonForTenSecondsOfGameTime) {
    ToBattleLoop();
    ASSERT_TRUE(WaitForCommands(3));
    // The scene makes every battle it loads a solo one; a raid comes from the server's record.
    BattleAlias::currentBattleVO()->battleType = VO::BattleVO::BattleType::RAID;
    auto hud = Scenes::Battle::BattleUIManager::Instance();
    ASSERT_TRUE(hud);
    ClearBlackLayer();
    Step();
    Platform::Device::Mutable().reachability = Platform::NetworkReachability::NotReachable;
    TapWhenOnTop(hud->reconnectButton->object());
    auto caption = SceneObjectExtensions::FindDeep<Platform::Text>(hud->object(), "Text", true);
    bool said = false;
    // Goes through each text below the HUD, hidden ones included, so the check does not depend on
    // where the message is placed.
    for (const auto& t : hud->object()->GetComponentsInChildren<Platform::Text>(true))
        said = said || t->text == "ネットワークに接続できません。\n接続状態を確認してください。";
    EXPECT_TRUE(said);
    (void)caption;
    Step();
    EXPECT_TRUE(hud->reconnectButton->IsInteractable()) << "nothing armed: the player may try again at once";
    Platform::Device::Mutable().reachability = Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    // With the network back the same button asks the server for a new snapshot, and in a raid this
    // tap starts the lock.
    TapWhenOnTop(hud->reconnectButton->object());
    ASSERT_TRUE(WaitForCommands(4));
    EXPECT_EQ(CommandOf(Commands().back()), "sync_all");
    // Game time: at 1.5 the lock ends after about 6.7 s of real time.
    Battle()->ChangeGameSpeed(true);
    // 6.0 s at 1.5 are 9.0 s of game time, still short of the ten. One second more makes 10.5 s
    // and frees the button. Counted in real time, the lock would still hold after these seven
    // seconds.
    Platform::Loop::Instance().Advance(6.0);
    EXPECT_FALSE(hud->reconnectButton->IsInteractable());
    Platform::Loop::Instance().Advance(1.0);
    EXPECT_TRUE(hud->reconnectButton->IsInteractable());
    // The reachability is set for the whole process, so it goes back to its default here.
    Platform::Device::Reset();
}

// One kind of loss: the two flags that come with the result, and the screen they have to lead to.
struct LossRoute {
    bool timeup, surrender;
    Scenes::Battle::ResultUIManager::StartMode mode;
};

class BattleLossTest : public BattleSceneControllerTest, public testing::WithParamInterface<LossRoute> {};

// The time-up test comes first, so a battle that both ran out and was surrendered shows the
// time-out; a loss also clears the player's auto battle.
TEST_P(BattleLossTest, ALossShowsItsOneRootAndClearsAutoBattle) {
    const auto& c = GetParam();
    proxy->won = false;
    // Set beforehand, so that the cleared flag at the end is the work of the loss.
    VO::PlayerState::MyPlayer()->auto_battle_flg = true;
    ToBattleLoop();
    Battle()->BattleResult(false, c.timeup, c.surrender);
    Battle()->BattleFinished();
    ASSERT_TRUE(PumpTo(State::LoseResult));
    auto result = Battle()->resultUIManager;
    EXPECT_EQ(result->startMode, c.mode);
    Step(2);
    // The four roots have different types and are cast to their shared base to stand in one list.
    // Each must be active exactly when it is the shown one, so a second screen left on fails too.
    for (const auto& root : {std::static_pointer_cast<Scenes::Battle::ResultRootBase>(result->resultWinRoot),
                             std::static_pointer_cast<Scenes::Battle::ResultRootBase>(result->resultLoseRoot),
                             std::static_pointer_cast<Scenes::Battle::ResultRootBase>(result->resultTimeOutRoot),
                             std::static_pointer_cast<Scenes::Battle::ResultRootBase>(result->resultRetreatRoot)})
        EXPECT_EQ(root->object()->activeSelf(), root == result->shownRoot()) << root->object()->name();
    EXPECT_FALSE(VO::PlayerState::MyPlayer()->auto_battle_flg);
    Platform::Tap(ResultTap());
    ASSERT_TRUE(Pump([&] { return !exits->calls.empty(); }));
}

// The first row sets both flags and expects the time-out, the second is surrendered only, and the
// third has neither and shows the plain loss.
INSTANTIATE_TEST_SUITE_P(Roots, BattleLossTest,
                         testing::Values(LossRoute{true, true, Scenes::Battle::ResultUIManager::StartMode::ResultTimeOut},
                                         LossRoute{false, true, Scenes::Battle::ResultUIManager::StartMode::ResultRetreat},
                                         LossRoute{false, false, Scenes::Battle::ResultUIManager::StartMode::ResultLose}));
