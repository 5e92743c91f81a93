/*
 * Enters the tutorial field at a given step code and checks the states it runs through, the
 * objects it shows, the place of its avatar and its way out of failed stories and into replayed
 * battles. The code has to be set before LoadScene, because the field is built from it. Loading,
 * stories and server answers move on while PumpUntil pumps the loop, so checks follow a wait for a
 * state or a value. State changes are also read from the log: a hook sorts the messages into two
 * lists, which the test body and the hook share under the fixture's mutex.
 */
#include "field/TutorialFieldSceneController.h"

#include "field/FieldFixture.h"
#include "field/scene/Gimmick.h"
#include "field/scene/Gimmicks.h"
#include "model/field/FieldObjectVO.h"
#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "home/HeaderManager.h"
#include "home/MainMenuScreenController.h"
#include "net/sockets/TutorialBattleServer.h"
#include "scenes/SceneLoader.h"
#include "social/ChatController.h"

using namespace FieldTest;

namespace {

using Tutorial = Scenes::TutorialFieldSceneController;
using Code = VO::TutorialFieldObjectCode;

// One entry into the field: the step code to start from, the IsReload value expected, and the
// state message that must come straight after SetupUI.
struct TutorialStep {
    int code;
    bool reload;
    const char* afterSetup;
};

class TutorialFieldSceneControllerTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        // The battle server's state is static, so a recording loaded by an earlier test would
        // otherwise still count as loaded here.
        Proxy::TutorialBattleServer::Reset();
        // The avatar is made from the favourite unit, and without an owned one there is none, so
        // waits for MyFieldPlayer() depend on this value.
        VO::PlayerState::MyPlayer()->favorite_unit_code = 1010;
        tutorialHook = Platform::Log::OnMessageReceivedThreaded(
            [this](const std::string& text, const std::string&, Platform::LogType) {
                // Messages may arrive from another thread while a test reads the lists.
                std::lock_guard lock(mutex);
                // rfind with position 0 matches at the very start and nowhere else:
                // "TutorialField(Ready)" is kept as a state, while a line that merely mentions it
                // further on is not.
                if (text.rfind("TutorialField(", 0) == 0) states.push_back(text);
                if (text.find("[TutorialField]") != std::string::npos) logs.push_back(text);
            });
    }
    void TearDown() override {
        // The hook goes first, so that messages logged while the field is torn down no longer
        // reach the lists.
        tutorialHook.Reset();
        // The field may already be gone, for instance after a battle has begun. If it is still
        // there, it is destroyed before the base fixture takes down what it set up.
        if (auto field = FieldSceneController::Instance()) Platform::DestroyImmediate(field->object());
        Proxy::TutorialBattleServer::Reset();
        FieldFixture::TearDown();
    }
    std::vector<std::string> States() {
        // Returns a copy made under the lock, so the caller can walk through it while further
        // messages come in.
        std::lock_guard lock(mutex);
        return states;
    }
    // The tutorial field entered at `code`, pumped until Ready with its avatar made.
    std::shared_ptr<Tutorial> Enter(int code, bool withAvatar = true) {
        AppMain::TutorialVO().UpdateTutorial(code);
        Tutorial::LoadScene();
        std::shared_ptr<Tutorial> tutorial;
        EXPECT_TRUE(PumpUntil([&] {
            // The cast gives null while there is no field scene or while the instance is of
            // another type, so the wait simply goes on.
            tutorial = std::dynamic_pointer_cast<Tutorial>(FieldSceneController::Instance());
            return tutorial && tutorial->CurrentState() == State::Ready && (!withAvatar || tutorial->MyFieldPlayer());
        }));
        // After a timeout this may be null or a field that isn't Ready; the wait has then failed
        // the test without stopping it, so callers check the pointer before they use it.
        return tutorial;
    }
    // Which of the step's objects are shown, by code: the data and the spawned gimmick's.
    static std::string Shown() {
        std::string out;
        auto field = AppMain::CurrentFieldVO();
        for (const auto& o : field->field_objects) {
            // Start objects are left out, which is why 100001 never turns up in the expected
            // strings although the avatar may stand there.
            if (!o->master || o->master->kind == VO::FieldObjectKind::start) continue;
            if (!out.empty()) out += " ";
            // A plus needs both flags; with either one off the code gets a minus. The order is
            // that of field_objects, so the strings compare as a whole.
            out += std::to_string(o->master->code) + (o->display_flg && o->active_flg ? "+" : "-");
        }
        return out;
    }
    static glm::vec3 At(int code) {
        for (const auto& o : AppMain::CurrentFieldVO()->field_objects)
            if (o->master && o->master->code == code)
                return {static_cast<float>(o->master->pos_x), static_cast<float>(o->master->pos_y),
                        static_cast<float>(o->master->pos_z)};
        // A place far off the field for an unknown code, so that a comparison with the avatar's
        // position fails instead of matching the origin by chance.
        return glm::vec3(-999.0f);
    }
    Platform::HookHandle tutorialHook;
    // Filled by the log hook; hold the mutex to read them, as States() does.
    std::vector<std::string> states, logs;
};

// The fixture already descends from a plain test class, so the parameter is added through
// WithParamInterface and not by way of TestWithParam.
class TutorialFieldEntryTest : public TutorialFieldSceneControllerTest,
                               public testing::WithParamInterface<TutorialStep> {};

// The tutorial field is built on the device and entered through its own start step; its
// interface goes without the header and the main menu, and the first field step alone opens
// with the story before entering.
TEST_P(TutorialFieldEntryTest, EntersThroughItsOwnStartAndSetsItsInterfaceUpByTheStep) {
    const auto& c = GetParam();
    AppMain::TutorialVO().UpdateTutorial(c.code);
    // The chat's buttons stand, as after a sign-in.
    auto chat = Scenes::ChatController::Instance();
    ASSERT_TRUE(chat);
    // Without this the buttons might be hidden from the outset, and the checks on them below would
    // pass without the field having done a thing.
    chat->ViewChatButton();
    Scenes::TutorialFieldSceneController::LoadScene();
    auto field = AppMain::CurrentFieldVO();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsTutorial());
    // Ids follow the position in the list and start at 1: index 0 has id 1, index 1 has id 2.
    for (size_t i = 0; i < field->field_objects.size(); ++i) EXPECT_EQ(field->field_objects[i]->id, static_cast<int>(i) + 1);
    std::shared_ptr<FieldSceneController> tutorial;
    ASSERT_TRUE(PumpUntil([&] {
        tutorial = FieldSceneController::Instance();
        return tutorial && tutorial->CurrentState() == State::Ready && tutorial->MyFieldPlayer();
    }));
    EXPECT_EQ(tutorial->IsReload, c.reload);
    auto s = States();
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s.front(), "TutorialField(TutorialFieldStart)");
    auto setup = std::find(s.begin(), s.end(), "TutorialField(SetupUI)");
    ASSERT_NE(setup, s.end());
    // Each place is checked before it is read, since the list could end at SetupUI. For code 3 the
    // run is SetupUI, BeforeEnterFieldStory, Ready.
    ASSERT_NE(setup + 1, s.end());
    EXPECT_EQ(*(setup + 1), c.afterSetup);
    ASSERT_NE(setup + 2, s.end());
    EXPECT_EQ(*(setup + 2), "TutorialField(Ready)");
    EXPECT_FALSE(Menu::HeaderManager::Instance()->object()->activeSelf());
    EXPECT_FALSE(Scenes::MainMenuScreenController::Instance()->object()->activeSelf());
    EXPECT_FALSE(chat->_chatButton->object()->activeSelf()) << "the tutorial field goes without the chat";
    EXPECT_FALSE(chat->_stampButton->object()->activeSelf());
    // Neither the network nor a pause is watched here, and the field socket stays silent.
    Platform::Device::Mutable().reachability = Platform::NetworkReachability::NotReachable;
    tutorial->OnPause(false);
    tutorial->OnPause(true);
    // Gives a watcher, were there one, 0.3 seconds to notice the lost network and open a window.
    Platform::Loop::Instance().Advance(0.3);
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(tutorial->CurrentState(), State::Ready);
    // The device object is shared, so the network is put back by hand. The checks since the change
    // are EXPECTs, so a failure among them still gets here.
    Platform::Device::Mutable().reachability = Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_TRUE(FieldCommands().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialFieldEntryTest,
                         testing::Values(TutorialStep{3, false, "TutorialField(BeforeEnterFieldStory)"},
                                         TutorialStep{5, true, "TutorialField(BeforeReadyTutorialStory)"}));

TEST_F(TutorialFieldSceneControllerTest, TheFirstStepAdvancesBeforeItsStoryAndWaitsForItsEnd) {
    // The step's story comes late: the step is already saved as done, input is locked.
    server->Control("POST", "envelope", R"({"path": "/api/stories/1003.json", "delayMs": 600, "times": 1})");
    AppMain::TutorialVO().UpdateTutorial(3);
    Tutorial::LoadScene();
    std::shared_ptr<Tutorial> tutorial;
    ASSERT_TRUE(PumpUntil([&] {
        tutorial = std::dynamic_pointer_cast<Tutorial>(FieldSceneController::Instance());
        return tutorial && tutorial->CurrentState() == State::BeforeEnterFieldStory;
    }));
    // The code has gone from 3 to 4 while the story is still on its way, so the advance doesn't
    // wait for the answer.
    EXPECT_EQ(VO::TutorialVO().current_tutorial_code(), 4);
    auto sceneInput = InputController::Instance();
    ASSERT_TRUE(sceneInput) << "the tutorial field is walked with its own input";
    EXPECT_TRUE(sceneInput->IsLocked());
    // The avatar is made after the story; at this point the field has its objects and a locked
    // input, but no one to walk.
    EXPECT_FALSE(tutorial->MyFieldPlayer());
    EXPECT_EQ(Shown(), "100002+ 100003- 100004- 100011- 100012- 100013-");
    ASSERT_TRUE(PumpUntil([&] { return tutorial->CurrentState() == State::Ready && tutorial->MyFieldPlayer(); }));
    EXPECT_FALSE(sceneInput->IsLocked());
    EXPECT_FALSE(tutorial->IsReload) << "the first entry plays the avatar's appearing";
    EXPECT_EQ(tutorial->vo->pos, At(100001)) << "at the start object";
    EXPECT_EQ(tutorial->vo->id, 7);
    // Compares pointers: the field's data and the scene must share one player object, not hold two
    // with equal values.
    EXPECT_EQ(AppMain::CurrentFieldVO()->field_player, tutorial->vo);
    // Kept in a local so that begin and end below belong to the same list.
    auto requests = server->Requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/api/stories/1003.json"; }));
}

// One way for the story request to go wrong. The name ends up in the test's name, so it may hold
// just letters, digits and underscores and must be unique.
struct StoryFailure {
    const char* name;
    const char* envelope;  // the story's one failing answer
};

class TutorialStoryFailureTest : public TutorialFieldSceneControllerTest,
                                 public testing::WithParamInterface<StoryFailure> {};

// The first step's story fails: the input comes back, and the answer to the sender's
// window fetches it again; the second answer is good and the step reaches Ready.
TEST_P(TutorialStoryFailureTest, AFailedFirstStoryGivesTheInputBackAndTheAnswerFetchesItAgain) {
    server->Control("POST", "envelope", GetParam().envelope);
    AppMain::TutorialVO().UpdateTutorial(3);
    Tutorial::LoadScene();
    // Enter() would not do here: it waits for Ready, and the field stays in BeforeEnterFieldStory
    // until the window is answered.
    ASSERT_TRUE(PumpUntil([] { return !Windows().empty(); }));
    auto tutorial = std::dynamic_pointer_cast<Tutorial>(FieldSceneController::Instance());
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->CurrentState(), State::BeforeEnterFieldStory);
    EXPECT_EQ(server->CountHttp("/api/stories/1003.json"), 1);
    // Time for a retry that nobody asked for to show up in the count.
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(server->CountHttp("/api/stories/1003.json"), 1) << "nothing sent before the answer";
    // The envelope has "times" 1 and is used up, so the fetch that this answer sets off gets the
    // good story.
    ASSERT_TRUE(ConfirmFailureWindow());
    auto sceneInput = InputController::Instance();
    ASSERT_TRUE(sceneInput);
    ASSERT_TRUE(PumpUntil([&] { return tutorial->CurrentState() == State::Ready && tutorial->MyFieldPlayer(); }))
        << FieldSceneController::StateName(tutorial->CurrentState());
    EXPECT_EQ(server->CountHttp("/api/stories/1003.json"), 2);
    EXPECT_FALSE(sceneInput->IsLocked());
    EXPECT_TRUE(Windows().empty());
    // Still 4 after two fetches: the advance from 3 happened once, and the repeated story adds no
    // second one.
    EXPECT_EQ(VO::TutorialVO().current_tutorial_code(), 4);
}

// Failing again, the story is given up: the step goes on to Ready without it, with the
// input free and the loading screen gone, and nothing more is asked.
TEST_P(TutorialStoryFailureTest, AStoryThatFailsTwiceIsLeftOutAndTheStepGoesOn) {
    auto twice = boost::json::parse(GetParam().envelope).as_object();
    // Overwrites the 1 in the parameter's envelope, so the same four failures serve here with two
    // bad answers in a row.
    twice["times"] = 2;
    server->Control("POST", "envelope", boost::json::serialize(twice));
    AppMain::TutorialVO().UpdateTutorial(3);
    Tutorial::LoadScene();
    ASSERT_TRUE(ConfirmFailureWindow());
    // Waits for the second request before confirming again, so that the second answer isn't given
    // to the first window.
    ASSERT_TRUE(PumpUntil([&] { return server->CountHttp("/api/stories/1003.json") == 2; }));
    ASSERT_TRUE(ConfirmFailureWindow());
    auto tutorial = std::dynamic_pointer_cast<Tutorial>(FieldSceneController::Instance());
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(PumpUntil([&] { return tutorial->CurrentState() == State::Ready && tutorial->MyFieldPlayer(); }))
        << FieldSceneController::StateName(tutorial->CurrentState());
    EXPECT_FALSE(InputController::Instance()->IsLocked());
    EXPECT_TRUE(PumpUntil([] { return !Scenes::CanvasLayers::Instance()->loadingScene()->object()->activeInHierarchy(); }));
    EXPECT_TRUE(PumpUntil([] { return Windows().empty(); }));
    // Both bad answers are spent by now, so a third fetch would succeed quietly; the count after
    // this pause is what would give it away.
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(server->CountHttp("/api/stories/1003.json"), 2);
    EXPECT_EQ(VO::TutorialVO().current_tutorial_code(), 4);
}

// The four answers fail at different depths: a refusal with a status and a message, text that
// isn't JSON, an envelope without its body, and a body whose story is a number. The lambda puts
// the name in place of the index in the test's name.
INSTANTIATE_TEST_SUITE_P(
    Failures, TutorialStoryFailureTest,
    testing::Values(
        StoryFailure{"Refused", R"({"path": "/api/stories/1003.json", "status": 1, "message": "だめ", "times": 1})"},
        StoryFailure{"NotJson", R"({"path": "/api/stories/1003.json", "raw": "<html>", "times": 1})"},
        StoryFailure{"NoBody", R"({"path": "/api/stories/1003.json", "omitBody": true, "times": 1})"},
        StoryFailure{"BadStory", R"({"path": "/api/stories/1003.json", "body": {"story": 5}, "times": 1})"}),
    [](const testing::TestParamInfo<StoryFailure>& info) { return std::string(info.param.name); });

// What a step must look like on entry: the string Shown() has to give, and the code of the object
// at whose position the avatar starts.
struct StepTable {
    int code;
    const char* shown;
    int startAt;
};

class TutorialFieldStepTest : public TutorialFieldSceneControllerTest, public testing::WithParamInterface<StepTable> {};

TEST_P(TutorialFieldStepTest, EachStepShowsItsObjectsAndPlacesTheAvatar) {
    const auto& c = GetParam();
    auto tutorial = Enter(c.code);
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(tutorial->vo->pos, At(c.startAt));
    // The objects were born with the step's flags: shown or hidden from the start.
    ASSERT_TRUE(PumpUntil([] { return Scenes::Field::Gimmicks::List().size() >= 6; }));
    // The wait for six gimmicks matches the six codes in the expected strings. An empty list would
    // let this loop pass without checking a thing.
    for (const auto& g : Scenes::Field::Gimmicks::List()) {
        if (!g->master || g->master->kind == VO::FieldObjectKind::start) continue;
        EXPECT_EQ(g->object()->activeSelf(), g->fieldObjectVO->display_flg) << g->master->code;
    }
}

// From code 5 on the avatar starts at an object that an earlier step showed: 100002, shown at 4,
// serves for 5 and 6, and 100003, shown at 6, serves for 7.
INSTANTIATE_TEST_SUITE_P(Codes, TutorialFieldStepTest,
                         testing::Values(StepTable{4, "100002+ 100003- 100004- 100011- 100012- 100013-", 100001},
                                         StepTable{5, "100002+ 100003+ 100004+ 100011+ 100012+ 100013+", 100002},
                                         StepTable{6, "100002- 100003+ 100004- 100011- 100012- 100013-", 100002},
                                         StepTable{7, "100002- 100003- 100004+ 100011+ 100012+ 100013+", 100003}));

TEST_F(TutorialFieldSceneControllerTest, TheNpcsStepOpensTheLastOneAndTheFavouriteRebuildsTheAvatar) {
    auto tutorial = Enter(6);
    ASSERT_TRUE(tutorial);
    // What the NPC's action does after its story: the step advanced, then the table applied.
    ASSERT_TRUE(AppMain::TutorialVO().canIncrementByField(Code::npc));
    // Increment moves the code from 6 to 7, and the call after it applies that step's table to the
    // objects. In the other order the table of step 6 would be applied again.
    AppMain::TutorialVO().Increment();
    tutorial->UpdateTutorialFieldObjects();
    EXPECT_EQ(AppMain::TutorialVO().current_tutorial_code(), 7);
    EXPECT_EQ(Shown(), "100002- 100003- 100004+ 100011+ 100012+ 100013+");

    // Another favourite: the avatar made again, at the step's start point (the NPC now).
    auto first = tutorial->MyFieldPlayer();
    // The field isn't told of the change; it finds the new favourite by itself while the loop
    // runs.
    VO::PlayerState::MyPlayer()->favorite_unit_code = 2010;
    // Holding on to the first avatar keeps its address from being reused, so a different pointer
    // does mean a new avatar.
    ASSERT_TRUE(PumpUntil([&] { return tutorial->MyFieldPlayer() && tutorial->MyFieldPlayer() != first; }));
    EXPECT_EQ(tutorial->favorite_unit_code, 2010);
    EXPECT_EQ(tutorial->vo->pos, At(Code::npc));
    // A favourite no owned unit has: no avatar, and the reason logged.
    VO::PlayerState::MyPlayer()->favorite_unit_code = 9999;
    // Two frames are enough for the old avatar to go, and the field stays Ready without one.
    Platform::Loop::Instance().Step(2);
    EXPECT_FALSE(tutorial->MyFieldPlayer());
    EXPECT_EQ(tutorial->CurrentState(), State::Ready);
    // The list is read directly here, so the lock is taken by hand; States() copies the other
    // list.
    std::lock_guard lock(mutex);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& l) { return l.find("9999") != std::string::npos; }));
}

TEST_F(TutorialFieldSceneControllerTest, TalkingToTheNpcAdvancesTheStepAndTheBossStartsItsReplayedBattle) {
    auto tutorial = Enter(6);
    ASSERT_TRUE(tutorial);
    std::shared_ptr<Scenes::Field::Gimmick> npc;
    ASSERT_TRUE(PumpUntil([&] { return (npc = Scenes::Field::Gimmicks::GetGimmick(Code::npc)) != nullptr; }));
    ASSERT_TRUE(npc->OnTapped(tutorial->MyFieldPlayer()));
    // Its story (tapped through), the step advanced, the last step's objects shown.
    ASSERT_TRUE(PumpUntil([] { return AppMain::TutorialVO().current_tutorial_code() == 7; }));
    ASSERT_TRUE(PumpUntil([] { return Shown() == "100002- 100003- 100004+ 100011+ 100012+ 100013+"; }));
    // The flags in the data change first and the object goes inactive later, so this wait is
    // separate from the one on Shown().
    ASSERT_TRUE(PumpUntil([&] { return !npc->object()->activeSelf(); }, std::chrono::seconds(5))) << "the NPC vanishes";
    auto requests = server->Requests();
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/api/stories/1006.json"; }));

    // The last step's boss: its battle from the recording of its group.
    std::shared_ptr<Scenes::Field::Gimmick> boss;
    // Fetched again on each try, because the boss has to be active and the avatar ready before a
    // tap can count.
    ASSERT_TRUE(PumpUntil([&] {
        boss = Scenes::Field::Gimmicks::GetGimmick(Code::gasha_dokuro);
        return boss && boss->object()->activeSelf() && tutorial->MyFieldPlayer() && tutorial->MyFieldPlayer()->IsReady();
    }, std::chrono::seconds(5)));
    // The tap is repeated until the boss accepts it, as a single one may be turned down.
    ASSERT_TRUE(PumpUntil([&] { return boss->OnTapped(tutorial->MyFieldPlayer()); }, std::chrono::seconds(5)));
    // destroyed() is asked first: the field may be gone before the Encount state is seen, and
    // either outcome means that the battle has begun.
    ASSERT_TRUE(PumpUntil([&] { return tutorial->destroyed() || tutorial->CurrentState() == State::Encount; }));
    EXPECT_TRUE(Proxy::TutorialBattleServer::IsLoad());
    ASSERT_TRUE(Proxy::TutorialBattleServer::CurrentBattleData());
    EXPECT_EQ(Proxy::TutorialBattleServer::CurrentBattleData()->enemy_group_code, 1010);
}

TEST_F(TutorialFieldSceneControllerTest, TheBossReplaysItsRecordingAndAGroupWithoutOneChangesNothing) {
    auto tutorial = Enter(4);
    ASSERT_TRUE(tutorial);
    bool rejected = false;
    tutorial->TutorialBoss(777).Catch([&](std::exception_ptr) { rejected = true; });
    // The rejection reaches the handler while the loop runs, so the flag is read after two frames.
    Platform::Loop::Instance().Step(2);
    EXPECT_TRUE(rejected);
    EXPECT_EQ(tutorial->CurrentState(), State::Ready);
    // IsLoad is true although the call was rejected, so it doesn't tell whether a battle was
    // chosen; for that, ask CurrentBattleData.
    EXPECT_TRUE(Proxy::TutorialBattleServer::IsLoad());

    // Marks the end of the requests made so far, so that the loop below looks at those sent after
    // the boss was called.
    const auto before = server->Requests().size();
    tutorial->TutorialBoss(1);
    ASSERT_TRUE(PumpUntil([&] { return tutorial->destroyed() || tutorial->CurrentState() == State::Encount; }));
    ASSERT_TRUE(Proxy::TutorialBattleServer::CurrentBattleData());
    EXPECT_EQ(Proxy::TutorialBattleServer::CurrentBattleData()->enemy_group_code, 1);
    // Other requests may still be sent; the check is that none of their paths contains the battles
    // address.
    for (size_t i = before; i < server->Requests().size(); ++i)
        EXPECT_EQ(server->Requests()[i].path.find("/api/battles/"), std::string::npos) << "replayed, not asked";
}

}  // namespace
