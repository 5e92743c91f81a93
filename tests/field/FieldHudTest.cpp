// The HUD in its built layout: its buttons by field, the channel list against the stand-in,
// the battle-skip and raid windows, and the chat balloons.
#include "field/FieldUIManager.h"

#include "FieldFixture.h"
#include "scenes/FailingReplies.h"

#include "field/ChaiseController.h"
#include "field/ui/BattleSkipWindow.h"
#include "field/ui/ChannelListWindow.h"
#include "field/ui/DailyMissionListController.h"
#include "field/ui/FieldChatBalloon.h"
#include "field/ui/FieldIconUnitController.h"
#include "field/ui/ImportantNoticeController.h"
#include "field/ui/NoticeController.h"
#include "field/ui/PartyUnitListController.h"
#include "field/ui/QuestBoardList.h"
#include "game/GameEnvironment.h"
#include "game/QuietHome.h"
#include "model/ClickFunctionable.h"
#include "model/access/ClickFunctionVO.h"
#include "model/field/FieldNotificationVO.h"
#include "model/player/PlayerState.h"
#include "model/units/PartyVOs.h"
#include "model/units/UnitVOs.h"
#include "platform/anim/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "field/players/FieldPlayerInfo.h"
#include "field/ui/RaidRecruitWindow.h"
#include "home/CanvasManager.h"
#include "scenes/CanvasModal.h"
#include "model/player/ItemVOs.h"
#include "model/social/ChatMessageVO.h"
#include "model/social/ChatRoomVO.h"
#include "model/social/MatchingVO.h"
#include "net/NetEnvironment.h"
#include "net/push/MatchingEventHandler.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "root/AppMain.h"

namespace {

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::BattleSkipWindow;
using Quillmere::Voranth2::Scenes::Field::BattleSkipWindowController;
using Quillmere::Voranth2::Scenes::Field::ChaiseController;
using Quillmere::Voranth2::Scenes::Field::ChannelListItem;
using Quillmere::Voranth2::Scenes::Field::ChannelListWindow;
using Quillmere::Voranth2::Scenes::Field::FieldChatBalloon;
using Quillmere::Voranth2::Scenes::Field::FieldUIManager;
using Quillmere::Voranth2::Scenes::Field::RaidRecruitInfo;
using Quillmere::Voranth2::Scenes::Field::RaidRecruitWindow;
using Platform::SceneObject;
using Kind = VO::FieldMasterVO::KIND;

std::string TextOf(const std::shared_ptr<SceneObject>& root, const std::string& name) {
    auto part = SceneObjectExtensions::FindDeep(root, name, true);
    auto text = part ? part->GetComponent<Platform::Text>() : nullptr;
    return text ? text->text : std::string("<none>");
}

// Counts plain HTTP requests over the server's whole record, with the path matched exactly; socket
// messages are left out. A test that asks twice therefore expects 2, not 1.
int RequestCount(VoranthTest::TestServer& server, const std::string& path) {
    int n = 0;
    for (const auto& r : server.Requests())
        if (r.kind == "http" && r.path == path) ++n;
    return n;
}

// Adds the HUD in its built layout to the field fixture. The HUD stands before there is a field,
// so a test has two ways on: UseField puts a made-up field in AppMain and the test calls
// hud->Setup itself, or ReadyField runs a real one, whose own start sets the HUD up.
class FieldHudTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        // The chase and the main menu flag are static and would carry over from an earlier test.
        // Either one left set makes a HUD button do nothing when tapped.
        ChaiseController::ResetStatics();
        FieldUIManager::mainMenuState() = false;
        hud = FieldUIManager::Build(nullptr);
        // Past the sign-in: the input blocker over the canvas is off.
        if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance()) blocker->setRaycast(false);
        // One frame lets the newly built parts do their first-frame work before a test touches
        // them.
        Step();
    }
    void TearDown() override {
        ChaiseController::ResetStatics();
        // The HUD goes before the fixture takes down the services it uses. A test may already have
        // destroyed it, hence the check.
        if (hud && !hud->destroyed()) Platform::DestroyImmediate(hud->object());
        FieldFixture::TearDown();
    }
    // Step counts frames and Advance counts seconds of loop time; the tests use Advance for fades,
    // countdowns and held presses, and Step when one more frame is enough.
    static void Step(int frames = 1) { Platform::Loop::Instance().Step(frames); }
    static void Advance(double s) { Platform::Loop::Instance().Advance(s); }

    // The current field: its kind, owner and encounters.
    std::shared_ptr<VO::FieldVO> UseField(Kind kind, int owner, int encounters, const std::string& channel = "3") {
        // Only what the HUD decides by is filled in: kind, owner, channel and the number of
        // encounters, whose entries stay blank. An owner of 0 means a shared field. The returned
        // pointer is the very object AppMain holds, so a test can change the owner afterwards and
        // the HUD sees it.
        auto field = std::make_shared<VO::FieldVO>();
        field->id = 30;
        field->owner_id = owner;
        field->channel = channel;
        field->masterVO = std::make_shared<VO::FieldMasterVO>();
        field->masterVO->kind = kind;
        field->masterVO->name = "灯の町";
        for (int i = 0; i < encounters; ++i)
            field->masterVO->field_encounts.push_back(std::make_shared<VO::FieldEncountMasterVO>());
        AppMain::CurrentFieldVO() = field;
        return field;
    }
    std::shared_ptr<ChannelListWindow> OpenChannelList() {
        // Opens nothing in spite of its name: it returns the channel list that is already up, or
        // null. The tests poll it after tapping the channel button.
        for (const auto& w : Windows())
            if (auto list = std::dynamic_pointer_cast<ChannelListWindow>(w)) return list;
        return nullptr;
    }
    static std::shared_ptr<BattleSkipWindow> SkipWindow() {
        // Null when there is no controller; otherwise the same window each time, shown or hidden,
        // so a test has to look at its activity and not at the pointer.
        auto controller = BattleSkipWindowController::Instance();
        return controller ? controller->_battleSkipWindow : nullptr;
    }
    void Salt(int count) {
        // Salt(70) loads one record of item code 2 with a count of 70. Salt(0) loads an empty
        // list, so the player then has no such record at all, which is a different case from a
        // record that says 0.
        VO::ItemVOs::Update(boost::json::parse(
            count > 0 ? R"([{"id": 900, "item_code": 2, "num": )" + std::to_string(count) + "}]" : std::string("[]")));
    }

    std::shared_ptr<FieldUIManager> hud;
};

TEST_F(FieldHudTest, TheFieldDecidesTheButtonsAndTheChannelText) {
    // Used to tell an own raid field from another player's: me is the owner in one case and me + 1
    // in the next.
    const int me = AppMain::MyPlayerVO()->id;
    struct Case {
        const char* what;
        Kind kind;
        int encounters;
        int owner;
        const char* channelText;
        bool channel, whistle, skip, recruit;
    } cases[] = {
        {"town", Kind::town, 0, 0, "CH : 3", true, false, false, false},
        {"home", Kind::home, 0, 0, "CH : 3", true, false, false, false},
        {"shared field with encounters", Kind::normal_field, 1, 0, "CH : 3", true, true, true, false},
        {"own raid field", Kind::normal_field, 1, me, "---", false, true, true, true},
        {"another's raid field", Kind::normal_field, 1, me + 1, "---", false, true, true, false},
    };
    // In the table the whistle and the skip follow the encounters, the channel button needs a
    // field without an owner, and the recruit button needs the player to be that owner.
    for (const auto& c : cases) {
        // Everything is switched on before each case, so a hidden button is the work of this Setup
        // and not left over from the case before.
        for (const auto& o : {hud->channelButton, hud->whistleButtonObject, hud->battleSkipButtonObject,
                              hud->RaidRecruitButton})
            o->SetActive(true);
        UseField(c.kind, c.owner, c.encounters);
        hud->Setup();
        // Setup asks the server for the field's notifications, so the connection overlay can be up
        // for a while.
        ASSERT_TRUE(Settled());
        // The text is checked even where the button is hidden: a field with an owner reads "---"
        // whatever channel its record carries.
        EXPECT_EQ(TextOf(hud->channelButton, "ChannelText"), c.channelText) << c.what;
        EXPECT_EQ(hud->channelButton->activeSelf(), c.channel) << c.what;
        EXPECT_EQ(hud->whistleButtonObject->activeSelf(), c.whistle) << c.what;
        EXPECT_EQ(hud->battleSkipButtonObject->activeSelf(), c.skip) << c.what;
        EXPECT_EQ(hud->RaidRecruitButton->activeSelf(), c.recruit) << c.what;
    }
}

TEST_F(FieldHudTest, WhileChasingTheSkipButtonDoesNothingAndTheCancelShows) {
    UseField(Kind::normal_field, 0, 1);
    // Ten salt and 5 AP would pay for a skip, so the chase is the only thing that can keep the
    // window shut below.
    Salt(10);
    AppMain::MyPlayerVO()->ap = 5;
    // A number of 0 or more would do here; the test only needs a chase to be on, and -1 ends it
    // further down.
    ChaiseController::Instance().SetChaise(42);
    hud->Setup();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(hud->_chaiseCancelButton->object()->activeSelf());
    // The tap still reaches the button, as the button stays active during a chase; it is the
    // handling of the tap that declines.
    ASSERT_EQ(Platform::Tap(hud->battleSkipButtonObject), Platform::PointerResult::Delivered);
    ASSERT_TRUE(SkipWindow());
    EXPECT_FALSE(SkipWindow()->object()->activeInHierarchy()) << "no window while chasing";
    EXPECT_EQ(input->locks(), 0);

    // Setup is not called again, so the button must look at the chase at the moment of the tap and
    // not at the last setup.
    ChaiseController::Instance().SetChaise(-1);
    ASSERT_EQ(Platform::Tap(hud->battleSkipButtonObject), Platform::PointerResult::Delivered);
    EXPECT_TRUE(SkipWindow()->object()->activeInHierarchy());
    // The lock is a count. The window adds one while it is up and has to give back exactly that
    // one, or the player could no longer walk.
    EXPECT_EQ(input->locks(), 1) << "the window holds the field input";
    // A tap on its background hides it and gives the input back.
    ASSERT_EQ(Platform::Tap(SkipWindow()->_background), Platform::PointerResult::Delivered);
    EXPECT_FALSE(SkipWindow()->object()->activeInHierarchy());
    EXPECT_EQ(input->locks(), 0);
}

TEST_F(FieldHudTest, TheSkipWindowPreselectsWhatAPAndItemsAllow) {
    // Each battle costs one AP and one salt, and the window offers the most that both allow, up to
    // 50. With 80 AP and 120 salt that is 50, leaving 30 and 70; with 5 AP and no salt it is 0,
    // and nothing is spent.
    struct Case {
        int ap, salt;
        int skip, apLeft, saltLeft;
        bool start;
    } cases[] = {
        {3, 70, 3, 0, 67, true},
        {80, 120, 50, 30, 70, true},
        {0, 70, 0, 0, 70, false},
        {5, 0, 0, 5, 0, false},
    };
    for (const auto& c : cases) {
        AppMain::MyPlayerVO()->ap = c.ap;
        Salt(c.salt);
        auto window = SkipWindow();
        // The same window is initialised again for every case, so each one also checks that
        // nothing of the earlier numbers stays behind.
        window->Initialize();
        EXPECT_EQ(window->skipNum, c.skip) << c.ap << "/" << c.salt;
        // The preselected count is shown without padding, "3" and not "03"; a count chosen
        // afterwards gets two digits.
        EXPECT_EQ(window->_skipNumText->text, std::to_string(c.skip)) << "the first display as it is";
        EXPECT_EQ(window->_remainingStaminaText->text, std::to_string(c.apLeft));
        EXPECT_EQ(window->_remainingSaltText->text, std::to_string(c.saltLeft));
        EXPECT_EQ(window->_currentStaminaText->text, std::to_string(c.ap));
        EXPECT_EQ(window->_startButton->interactable, c.start) << c.ap << "/" << c.salt;
        const float grey = 128.0f / 255.0f;
        // A start that cannot be used is drawn at half brightness, 128 of 255 or about 0.5,
        // besides not taking taps.
        EXPECT_FLOAT_EQ(window->_startButton->normalColor.r, c.start ? 1.0f : grey);
    }
    // A chosen count shows two digits.
    AppMain::MyPlayerVO()->ap = 20;
    Salt(20);
    auto window = SkipWindow();
    window->Initialize();
    // The remaining AP follows the chosen count: 5 of 20 leaves 15 and 12 leaves 8.
    for (auto [n, shown] : {std::pair{5, "05"}, std::pair{12, "12"}}) {
        window->setSkipNum(n);
        EXPECT_EQ(window->_skipNumText->text, shown);
        EXPECT_EQ(window->_remainingStaminaText->text, std::to_string(20 - n));
    }
}

TEST_F(FieldHudTest, ASkipPostsItsCountAndTheResultsTotalTheItemsByCode) {
    AppMain::MyPlayerVO()->ap = 3;
    Salt(70);
    auto controller = BattleSkipWindowController::Instance();
    ASSERT_TRUE(controller);
    // With nothing to skip the start only sounds.
    AppMain::MyPlayerVO()->ap = 0;
    // Without AP the window still opens, with a count of 0.
    controller->Display();
    // The handler is called directly because at a count of 0 the button is not interactable and a
    // tap would not get as far as the refusal tested here.
    SkipWindow()->OnClickStartButton();
    EXPECT_TRUE(SkipWindow()->object()->activeInHierarchy());
    EXPECT_EQ(RequestCount(*server, "/api/battles/battle_skip.json"), 0);
    // Closing it gives back its lock on the input, so that the locks counted at the end belong to
    // the second opening alone.
    ASSERT_EQ(Platform::Tap(SkipWindow()->_background), Platform::PointerResult::Delivered);

    AppMain::MyPlayerVO()->ap = 3;
    controller->Display();
    ASSERT_EQ(Platform::Tap(SkipWindow()->_startButton->object()), Platform::PointerResult::Delivered);
    EXPECT_FALSE(SkipWindow()->object()->activeInHierarchy()) << "hidden at the start";
    // Between the start and the reply a separate window holds the screen; it has to be gone again
    // by the time the results show.
    EXPECT_TRUE(controller->_modelWindow->waiting());
    auto sent = Await("/api/battles/battle_skip.json");
    ASSERT_EQ(sent.size(), 1u);
    // 3 AP against 70 salt preselects 3, and that is the number that goes out.
    EXPECT_EQ(boost::json::parse(sent[0].body).at("battle_count").as_int64(), 3);
    auto result = controller->_battleSkipResultWindow;
    ASSERT_TRUE(PumpUntil([&] { return result->object()->activeInHierarchy(); }));
    EXPECT_FALSE(controller->_modelWindow->object()->activeSelf());
    // The stand-in gives 10 of money per battle and another item in the first two: one
    // total per item, in the order first won.
    EXPECT_EQ(result->itemLines(), (std::vector<std::string>{"銭 ×30", "団子 ×1", "花簪 ×2"}));
    // Each line has the battle's number, its experience and its items in the order they were won.
    // Money comes in every battle, the dumpling only in the first and the hairpin only in the
    // second.
    EXPECT_EQ(result->battleLines(),
              (std::vector<std::string>{"1回目 +20: 銭 ×10, 団子 ×1", "2回目 +20: 銭 ×10, 花簪 ×2", "3回目 +20: 銭 ×10"}));
    // Three battles at 20 experience each.
    EXPECT_EQ(result->_totalExperience->text, "+60");
    EXPECT_EQ(input->locks(), 1) << "held until the results close";
    // The overlay of the last request would take the tap meant for the results.
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Platform::Tap(result->_background), Platform::PointerResult::Delivered);
    EXPECT_FALSE(result->object()->activeSelf());
    EXPECT_EQ(input->locks(), 0);
}

TEST_F(FieldHudTest, AFailedSkipEndsTheWaitAndGivesTheInputBack) {
    AppMain::MyPlayerVO()->ap = 3;
    Salt(70);
    // The reply arrives as usual but carries status 1, so this is the server's refusal and not a
    // broken connection.
    server->Control("POST", "envelope",
                    R"({"path": "/api/battles/battle_skip.json", "status": 1, "message": "スキップできません"})");
    auto controller = BattleSkipWindowController::Instance();
    controller->Display();
    SkipWindow()->OnClickStartButton();
    EXPECT_TRUE(controller->_modelWindow->waiting());
    // The sender puts up its own window with the message first, and the wait is checked for its
    // end only after that one is answered.
    ASSERT_TRUE(ConfirmFailureWindow());
    ASSERT_TRUE(PumpUntil([&] { return !controller->_modelWindow->waiting(); }));
    // Nothing may stay over the field: the wait is hidden, no results come up, and the lock taken
    // by Display is given back without a results window to do it.
    EXPECT_FALSE(controller->_modelWindow->object()->activeSelf());
    EXPECT_FALSE(controller->_battleSkipResultWindow->object()->activeSelf());
    EXPECT_EQ(input->locks(), 0);
}

// Runs its test once for each failure in FailingReplies::All(), each time on a fixture of its own,
// so a failure cannot lean on what the one before left behind.
class BattleSkipFailureTest : public FieldHudTest, public testing::WithParamInterface<FailingReplies::Failure> {};

// However the skip fails, after the sender's window the wait ends with nothing over the
// field and the input free; the next start skips.
TEST_P(BattleSkipFailureTest, AFailedSkipEndsTheWaitAndTheNextStartSkips) {
    AppMain::MyPlayerVO()->ap = 3;
    Salt(70);
    FailingReplies::Script(*server, "/api/battles/battle_skip.json", GetParam());
    auto controller = BattleSkipWindowController::Instance();
    ASSERT_TRUE(controller);
    controller->Display();
    ASSERT_EQ(Platform::Tap(SkipWindow()->_startButton->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    ASSERT_TRUE(PumpUntil([&] { return !controller->_modelWindow->waiting(); }));
    EXPECT_FALSE(controller->_modelWindow->object()->activeSelf());
    EXPECT_FALSE(controller->_battleSkipResultWindow->object()->activeSelf());
    // Checked before the second start, so a window left from the failure is not mistaken for part
    // of the new skip.
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_EQ(input->locks(), 0);

    // Nothing is reset between the two tries: opening the window again has to be enough to skip
    // again.
    controller->Display();
    ASSERT_EQ(Platform::Tap(SkipWindow()->_startButton->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(PumpUntil([&] { return controller->_battleSkipResultWindow->object()->activeInHierarchy(); }));
    // The failed request and the good one. A third would mean that something was sent again
    // without the player asking.
    EXPECT_EQ(RequestCount(*server, "/api/battles/battle_skip.json"), 2);
}

// FailingReplies::Name turns each failure into the test's suffix, so a red run says which reply it
// was.
INSTANTIATE_TEST_SUITE_P(Failures, BattleSkipFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

TEST_F(FieldHudTest, TheOwnersRecruitmentPostsTheFirstToggledTypeAndTheRank) {
    const int me = AppMain::MyPlayerVO()->id;
    auto field = UseField(Kind::normal_field, me, 1);
    // Each case takes a fresh copy of the template, because a recruitment window goes away once
    // its request is through.
    auto make = [&] {
        auto made = Platform::Instantiate(hud->RaidRecruitWindowTemplate->object());
        auto window = made->GetComponent<RaidRecruitWindow>();
        window->object()->SetActive(true);
        return window;
    };
    // Type 1 is everybody and 2 the guild. With neither switched on the window falls back to type
    // 1, so the server is always sent a valid choice.
    struct Case {
        const char* what;
        bool all, guild;
        int rank;
        int type;
    } cases[] = {
        {"everybody", true, false, 1, 1},
        {"the guild", false, true, 50, 2},
        {"none switched on", false, false, 12, 1},
    };
    // The server's record keeps the earlier cases, so Await is given the running total and the
    // case's own request is the last of the list.
    size_t posted = 0;
    for (const auto& c : cases) {
        auto window = make();
        // A list and not a flag, so that a callback made twice would show.
        std::vector<bool> heard;
        window->Initialize([&](bool recruiting) { heard.push_back(recruiting); });
        EXPECT_TRUE(window->recruitToggles[0].toggle->isOn()) << "everybody is on at first";
        EXPECT_FALSE(window->recruitToggles[1].toggle->isOn());
        // Set in code, one after the other, to reach combinations that tapping does not allow; the
        // test after this one covers the taps.
        window->recruitToggles[0].toggle->setIsOn(c.all);
        window->recruitToggles[1].toggle->setIsOn(c.guild);
        // The rank shown is also the rank posted, so setting it here stands in for working the
        // stepper.
        window->UpdateUI(c.rank);
        window->OnClickRecruitButton();
        auto sent = Await("/api/matchings/recruit.json", ++posted);
        ASSERT_EQ(sent.size(), posted) << c.what;
        auto body = boost::json::parse(sent.back().body);
        EXPECT_EQ(body.at("recruit_type").as_int64(), c.type) << c.what;
        EXPECT_EQ(body.at("required_player_rank").as_int64(), c.rank) << c.what;
        ASSERT_TRUE(PumpUntil([&] { return !heard.empty(); })) << c.what;
        EXPECT_EQ(heard, std::vector<bool>{true}) << c.what;
    }
    // Another player's field: the tap only closes.
    field->owner_id = me + 1;
    auto window = make();
    bool heard = false;
    window->Initialize([&](bool) { heard = true; });
    window->OnClickRecruitButton();
    // Time for a wrongly sent request to arrive; without the pause the count below could pass too
    // early.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(RequestCount(*server, "/api/matchings/recruit.json"), static_cast<int>(posted));
    EXPECT_FALSE(heard);
}

// Tapped as a player does: the two recruit types are one choice, one of them always on.
TEST_F(FieldHudTest, TheRecruitTogglesKeepExactlyOneOnAndTheGuildAloneRecruitsTheGuild) {
    // Quest 1 leads to a field that the player owns, which is what brings the raid button up.
    auto field = ReadyField(State::QuestStart, 1);
    ASSERT_TRUE(field);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Platform::Tap(hud->RaidRecruitButton), Platform::PointerResult::Delivered);
    // Lets the window finish opening before its toggles are tapped.
    Advance(0.3);
    auto windows = Platform::SceneManager::Instance().FindObjectsOfType<RaidRecruitWindow>(false);
    ASSERT_EQ(windows.size(), 1u);
    auto window = windows.front();
    auto all = window->recruitToggles[0].toggle, guild = window->recruitToggles[1].toggle;
    // Repeating a tap on the toggle that is already on must leave it on; with an ordinary toggle
    // the second tap would clear both and leave no type chosen.
    struct Case {
        const char* tapped;
        bool allOn, guildOn;
    } cases[] = {
        {"ギルド", false, true},
        {"ギルド", false, true},  // the one on stays on
        {"全員", true, false},
        {"全員", true, false},
        {"ギルド", false, true},
    };
    for (const auto& c : cases) {
        auto toggle = std::string(c.tapped) == "ギルド" ? guild : all;
        ASSERT_EQ(Platform::Tap(toggle->object()), Platform::PointerResult::Delivered) << c.tapped;
        EXPECT_EQ(all->isOn(), c.allOn) << c.tapped;
        EXPECT_EQ(guild->isOn(), c.guildOn) << c.tapped;
    }
    // The choice is read from the window first and then from the request, where the guild is 2.
    EXPECT_EQ(window->SelectedRecruitType(), VO::MatchingVO::RECRUIT_TYPE::guild);
    ASSERT_EQ(Platform::Tap(window->recruitButton->object()), Platform::PointerResult::Delivered);
    auto sent = Await("/api/matchings/recruit.json");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::parse(sent[0].body).at("recruit_type").as_int64(), 2);
    // The window stays until the reply has come, so its going shows that the recruitment went
    // through.
    ASSERT_TRUE(PumpUntil([&] { return Platform::SceneManager::Instance().FindObjectsOfType<RaidRecruitWindow>(false).empty(); }));
}

// Stepped down with the minus button, every count from one battle up starts, and the
// count chosen is the count sent.
TEST_F(FieldHudTest, EveryCountFromOneBattleToTheMostAffordableCanStart) {
    AppMain::MyPlayerVO()->ap = 3;
    Salt(70);
    auto controller = BattleSkipWindowController::Instance();
    ASSERT_TRUE(controller);
    controller->Display();
    auto window = SkipWindow();
    // The lower of 3 AP and 70 salt, and the count the minus button starts from.
    ASSERT_EQ(window->skipNum, 3);
    EXPECT_TRUE(window->_startButton->interactable);
    auto stepper = window->_longPressableButton;
    // From the preselected 3, the first round stops at 2 and the second at 1.
    for (int n : {2, 1}) {
        // Held until the count steps down to n, then lifted.
        ASSERT_EQ(Platform::EventSystem::Current().PointerDown(window->_minusButton->object()), Platform::PointerResult::Delivered);
        // The count is looked at every 0.02 s so that the button can be let go before it repeats
        // once more. The loop gives up after 100 rounds, two seconds, and the check on skipNum
        // then reports the count it got to.
        for (int i = 0; i < 100 && stepper->CountNum() > n; ++i) Advance(0.02);
        Platform::EventSystem::Current().PointerUp();
        Step();
        EXPECT_EQ(window->skipNum, n);
        // Now that the count was chosen by hand it has two digits: "02", then "01".
        EXPECT_EQ(window->_skipNumText->text, "0" + std::to_string(n));
        EXPECT_TRUE(window->_startButton->interactable) << n << " of 3";
    }
    // The stepper stops at 1, so stepping down cannot reach the 0 that the window shows when
    // nothing is affordable.
    EXPECT_FALSE(window->_minusButton->interactable) << "one is the least";
    ASSERT_EQ(Platform::Tap(window->_startButton->object()), Platform::PointerResult::Delivered);
    auto sent = Await("/api/battles/battle_skip.json");
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the stepped-down count and not the 3 the window opened with, and the
    // results have one line to match.
    EXPECT_EQ(boost::json::parse(sent[0].body).at("battle_count").as_int64(), 1);
    auto result = controller->_battleSkipResultWindow;
    ASSERT_TRUE(PumpUntil([&] { return result->object()->activeInHierarchy(); }));
    EXPECT_EQ(result->battleLines().size(), 1u);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Platform::Tap(result->_background), Platform::PointerResult::Delivered);
    EXPECT_EQ(input->locks(), 0);
}

TEST_F(FieldHudTest, TheRankStepperRunsFromOneToFifty) {
    auto made = Platform::Instantiate(hud->RaidRecruitWindowTemplate->object());
    auto window = made->GetComponent<RaidRecruitWindow>();
    made->SetActive(true);
    // No listener is passed, as this test never recruits.
    window->Initialize(nullptr);
    EXPECT_EQ(window->rankTextValue(), 1);
    EXPECT_EQ(window->rankText->text, "1");
    auto stepper = window->longPressableButton;
    // At the lowest rank only the plus button is of use; the two buttons show which way the
    // stepper can still go.
    EXPECT_FALSE(stepper->minusButton.get()->interactable) << "at the lower limit";
    EXPECT_TRUE(stepper->plusButton.get()->interactable);
}

// The root's current recruitment, as the push handler would leave it.
struct HeldMatching : NetMatching {
    // Hands back whatever was set last and tells nobody about a change, so a panel that uses it
    // has to look again by itself.
    std::shared_ptr<VO::MatchingVO> current;
    std::shared_ptr<VO::MatchingVO> CurrentMatchingVO() override { return current; }
    void SetCurrentMatchingVO(std::shared_ptr<VO::MatchingVO> m) override { current = std::move(m); }
};

TEST_F(FieldHudTest, TheStatusPanelCountsDownAndEndsOnceAtZeroOrWhenCleared) {
    auto& matching = NetEnvironment::Instance().matching;
    // The start-up's own holder is kept where there is one, and the plain one steps in only when
    // the slot is empty.
    if (!matching) matching = std::make_shared<HeldMatching>();
    // The two ways a recruitment ends: first its time runs out, then the record is taken away
    // while time is left.
    for (bool clear : {false, true}) {
        auto vo = std::make_shared<VO::MatchingVO>();
        vo->max_player_num = 4;
        vo->join_player_num = 1;
        vo->remain_sec = 65;
        matching->SetCurrentMatchingVO(vo);
        auto panel = hud->RaidRecruitInfo;
        std::vector<bool> heard;
        panel->Setup([&](bool recruiting) { heard.push_back(recruiting); });
        // 65 seconds are shown as minutes and seconds, "01:05".
        EXPECT_EQ(panel->remainingTimeText->text, "01:05");
        EXPECT_EQ(panel->recruitingPlayerNum->text, "4");
        panel->object()->SetActive(true);
        // The record is changed in place without telling the panel, which has to pick up the new
        // number as it runs.
        vo->join_player_num = 3;
        Advance(6.0);
        EXPECT_EQ(panel->currentPlayerNum->text, "3") << "follows the record";
        // 65 less 6 seconds is about 59. Only "00:5" is compared, so a frame more or less does not
        // matter.
        EXPECT_EQ(panel->remainingTimeText->text.substr(0, 4), "00:5");
        if (clear) matching->SetCurrentMatchingVO(nullptr);
        // After clearing, half a second is enough. Otherwise about 59 seconds are left, and 70
        // goes safely past zero.
        Advance(clear ? 0.5 : 70.0);
        EXPECT_EQ(heard, std::vector<bool>{false}) << clear;
        // Further frames with the recruitment over must not report the end again.
        Advance(2.0);
        EXPECT_EQ(heard.size(), 1u) << "once";
        // Off before the second round, which sets the same panel up with a new record and a new
        // listener.
        panel->object()->SetActive(false);
    }
    // Takes the last record out of the holder, so no recruitment outlives the test.
    matching->SetCurrentMatchingVO(nullptr);
}

// The owner's recruitment: tapped through the HUD, posted, then stored by its push, which
// shows the status panel in the raid button's place; cleared while it runs, the button is back.
TEST_F(FieldHudTest, TheOwnRecruitmentsPushShowsThePanelAndItsClearingGivesTheButtonBack) {
    const int me = AppMain::MyPlayerVO()->id;
    // The stand-in's quest field 31, which the player owns.
    auto field = ReadyField(State::QuestStart, 1);
    ASSERT_TRUE(field);
    // Checked first, because the raid button and the window's request both depend on the player
    // being the owner.
    ASSERT_EQ(AppMain::CurrentFieldVO()->owner_id, me);
    ASSERT_TRUE(Settled());
    auto& matching = NetEnvironment::Instance().matching;
    ASSERT_TRUE(matching) << "the executable's holder";
    ASSERT_TRUE(hud->RaidRecruitButton->activeSelf());
    auto panel = hud->RaidRecruitInfo->object();
    ASSERT_EQ(Platform::Tap(hud->RaidRecruitButton), Platform::PointerResult::Delivered);
    Advance(0.3);
    auto windows = Platform::SceneManager::Instance().FindObjectsOfType<RaidRecruitWindow>(false);
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(Platform::Tap(windows.front()->recruitButton->object()), Platform::PointerResult::Delivered);
    ASSERT_TRUE(PumpUntil([&] { return Platform::SceneManager::Instance().FindObjectsOfType<RaidRecruitWindow>(false).empty(); }));
    ASSERT_TRUE(Settled());
    // The accepted request alone does not bring the panel up: the record comes with the server's
    // push, and until then the button stays.
    EXPECT_FALSE(panel->activeSelf()) << "nothing stored yet";
    EXPECT_TRUE(hud->RaidRecruitButton->activeSelf());

    // Another player's recruitment changes nothing here.
    auto push = [](int owner, int id) {
        // The two pushes differ only in owner and id; field, quest and numbers are the same, so
        // the owner alone can explain why one shows the panel and the other does not.
        return boost::json::value{
            {"data", {{"command_type", "update"},
                      {"info", {{"id", id}, {"owner_id", owner}, {"field_id", 31}, {"quest_code", 1},
                                {"recruit_type", 1}, {"required_player_rank", 1}, {"recruit_flg", true},
                                {"remain_sec", 120}, {"join_player_num", 1}, {"max_player_num", 4}}}}}};
    };
    Proxy::MatchingEventHandler().HandleMatchingEvent(push(me + 1, 40));
    // The HUD looks at the stored recruitment as its frames run, so two frames are given before
    // the check.
    Step(2);
    EXPECT_FALSE(panel->activeSelf());
    // The holder is emptied, so that the panel checked below can only come from the own push.
    matching->SetCurrentMatchingVO(nullptr);

    Proxy::MatchingEventHandler().HandleMatchingEvent(push(me, 41));
    Step(2);
    EXPECT_TRUE(panel->activeSelf());
    // The panel takes the button's place: exactly one of the two is up while the player owns the
    // field.
    EXPECT_FALSE(hud->RaidRecruitButton->activeSelf());
    EXPECT_EQ(hud->RaidRecruitInfo->recruitingPlayerNum->text, "4");
    EXPECT_EQ(hud->RaidRecruitInfo->currentPlayerNum->text, "1");
    // 120 seconds less the frames already run is just under two minutes, such as "01:59".
    EXPECT_EQ(hud->RaidRecruitInfo->remainingTimeText->text.substr(0, 3), "01:") << "two minutes, counting down";

    // The record goes while about two minutes are left, so it is the clearing and not the
    // countdown that ends the panel.
    matching->SetCurrentMatchingVO(nullptr);
    Step(2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(hud->RaidRecruitButton->activeSelf()) << "the owner may call again";
}

// One run for each way the recruitment's reply can fail, each with its own field and HUD.
class RaidRecruitFailureTest : public FieldHudTest, public testing::WithParamInterface<FailingReplies::Failure> {};

// However the owner's recruitment fails, after the sender's window the recruitment window is
// gone with nothing over the field, the raid button is there and its next tap recruits.
TEST_P(RaidRecruitFailureTest, AFailedRecruitmentLeavesTheButtonForTheNextOne) {
    auto field = ReadyField(State::QuestStart, 1);
    ASSERT_TRUE(field);
    ASSERT_TRUE(Settled());
    auto recruitWindows = [] { return Platform::SceneManager::Instance().FindObjectsOfType<RaidRecruitWindow>(false); };
    // Goes the player's way, from the raid button to the window's own button, and is used for the
    // failing try and the next one. An ASSERT in here leaves only the lambda.
    auto recruit = [&] {
        ASSERT_EQ(Platform::Tap(hud->RaidRecruitButton), Platform::PointerResult::Delivered);
        Advance(0.3);
        ASSERT_EQ(recruitWindows().size(), 1u);
        ASSERT_EQ(Platform::Tap(recruitWindows().front()->recruitButton->object()), Platform::PointerResult::Delivered);
    };
    FailingReplies::Script(*server, "/api/matchings/recruit.json", GetParam());
    recruit();
    // The recruitment reads nothing of its reply: one short of keys is a success.
    ASSERT_TRUE(FailingReplies::AnswerWindow(!GetParam().unusable));
    // The window goes after a failure too; another try starts from the raid button and not from
    // the old window.
    ASSERT_TRUE(PumpUntil([&] { return recruitWindows().empty(); }));
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_TRUE(hud->RaidRecruitButton->activeSelf());
    // No push came, so no recruitment is stored and the panel stays away, whatever the reply was.
    EXPECT_FALSE(hud->RaidRecruitInfo->object()->activeSelf());
    EXPECT_FALSE(input->IsLocked());

    recruit();
    // The second request has to be seen first: right after the tap its window is still up, and its
    // going then shows that this try was answered.
    ASSERT_TRUE(PumpUntil([&] { return RequestCount(*server, "/api/matchings/recruit.json") == 2; }));
    ASSERT_TRUE(PumpUntil([&] { return recruitWindows().empty(); }));
}

INSTANTIATE_TEST_SUITE_P(Failures, RaidRecruitFailureTest, testing::ValuesIn(FailingReplies::All()),
                         FailingReplies::Name);

TEST_F(FieldHudTest, TheChannelListKeepsTheServersOrderAndAMoveReloadsOnlyOnSuccess) {
    auto field = ReadyField(State::TownStart);
    ASSERT_TRUE(field);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(TextOf(hud->channelButton, "ChannelText"), "CH : 1");
    // With the main menu open the button only sounds.
    FieldUIManager::mainMenuState() = true;
    ASSERT_EQ(Platform::Tap(hud->channelButton), Platform::PointerResult::Delivered);
    // Long enough for a request to show up if the tap had sent one after all.
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(RequestCount(*server, "/api/fields/list_ch.json"), 0);
    FieldUIManager::mainMenuState() = false;
    ASSERT_EQ(Platform::Tap(hud->channelButton), Platform::PointerResult::Delivered);
    ASSERT_TRUE(PumpUntil([&] { return OpenChannelList() != nullptr; }));
    auto window = OpenChannelList();
    std::vector<std::string> rows;
    std::vector<bool> moves;
    // Each row is read as "channel players/limit" in the order shown, so one comparison covers
    // both the contents and the server's order.
    for (const auto& o : window->listItems()) {
        auto item = o->GetComponent<ChannelListItem>();
        rows.push_back(item->channnel->text + " " + item->currentNum->text + "/" + item->maxNum->text);
        moves.push_back(item->moveButton->object()->activeSelf());
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"1 3/50", "2 0/50", "3 12/50"}));
    // The first row is the channel the player is on, so there is nowhere to move to from it.
    EXPECT_EQ(moves, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(window->title->text, "灯の町");

    // A refused change leaves the window open and the field's after-leave action as it was.
    using Reload = void (*)();
    // The refusal is scripted for one request only; the second change below has to be accepted.
    server->Control("POST", "envelope", R"({"path": "/api/fields/change_ch.json", "status": 1, "message": "満員です", "times": 1})");
    // Index 2 is the third row, channel 3.
    auto move = window->listItems()[2]->GetComponent<ChannelListItem>()->moveButton;
    move->onClick.Invoke();
    // Waits for the request to arrive, so the failure window looked for next belongs to this
    // change.
    Await("/api/fields/change_ch.json");
    ASSERT_TRUE(ConfirmFailureWindow());
    PumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(OpenChannelList(), window);
    // target() gives a null pointer unless the callback holds a plain function of exactly this
    // type. Both an empty callback and one holding something else therefore count as not set to
    // reload.
    auto* after = field->afterLeavedCallback.target<Reload>();
    EXPECT_TRUE(!after || *after != &FieldSceneController::FieldReloadScene);

    // An accepted one closes it; the stand-in's "leaved" then ends the field.
    for (const auto& w : Windows()) w->Close();
    Advance(0.5);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Platform::Tap(hud->channelButton), Platform::PointerResult::Delivered);
    ASSERT_TRUE(PumpUntil([&] { return OpenChannelList() != nullptr; }));
    window = OpenChannelList();
    window->listItems()[1]->GetComponent<ChannelListItem>()->moveButton->onClick.Invoke();
    // The record still holds the refused change, so two are awaited and the accepted one is the
    // second; its row, index 1, is channel 2.
    auto sent = Await("/api/fields/change_ch.json", 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(std::string(boost::json::parse(sent[1].body).at("channel").as_string()), "2");
    // The pointer taken earlier is out of date once the callback has been replaced, so it is
    // fetched again.
    after = field->afterLeavedCallback.target<Reload>();
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, &FieldSceneController::FieldReloadScene);
    // The accepted reply only prepares the reload; the field counts as left when the server's
    // event has come over the socket.
    ASSERT_TRUE(PumpUntil([&] { return field->Leaved; })) << "the stand-in's leaved";
}

// An avatar's name plate and its chat balloon stand where the field camera shows it, through
// the camera the HUD's canvas draws with, and go with it when it moves.
TEST_F(FieldHudTest, ANamePlateAndAChatBalloonStandOverTheirAvatarAndFollowIt) {
    // Player 8 stands away from the own avatar at the origin, so its plate has a place of its own
    // on the screen.
    ReadyField(State::TownStart, 0, {Row(8, 2, 3)});
    ASSERT_TRUE(Settled());
    std::shared_ptr<Avatar> avatar;
    // The plate comes later than the avatar, so both are waited for, and the pointer is kept by
    // the assignment within the condition.
    ASSERT_TRUE(PumpUntil([&] { return (avatar = FieldPlayers::FindById(8)) && avatar->PlayerInfo; }));
    auto message = std::make_shared<VO::ChatMessageVO>();
    message->kind = VO::ChatMessageVO::Kind::Text;
    message->content = "やあ";
    message->send_player->id = 8;
    auto balloon = hud->CreateChatBalloon(message);
    ASSERT_TRUE(balloon);
    auto plate = avatar->PlayerInfo->GetComponent<Quillmere::Voranth2::FieldPlayerInfo>();
    ASSERT_TRUE(plate);
    auto camera = FieldSceneController::Instance()->FieldCamera->GetComponent<Platform::Camera>();
    ASSERT_TRUE(camera);
    // Over its avatar: the HUD point (from its centre) where the camera shows the avatar.
    auto over = [&](Quillmere::Voranth2::Common::UnitInfo& info) {
        // The camera's pixels are turned into a share of the screen, scaled to the canvas and
        // counted from its centre. On a canvas 1000 wide, a point three quarters across is at 750
        // and so at 250 from the centre.
        const auto canvas = Platform::Canvas::RootCanvasOf(*info.object())->canvasSize();
        const glm::vec3 p = camera->WorldToScreenPoint(info.targetPosition());
        const glm::vec2 at = glm::vec2(p.x, p.y) / camera->screenPixels() * canvas - canvas * 0.5f;
        // Half a canvas unit leaves room for rounding, but not for a plate that hangs behind its
        // avatar.
        return glm::length(info.GetComponent<Platform::RectTransform>()->anchoredPosition - at) < 0.5f;
    };
    ASSERT_TRUE(PumpUntil([&] { return over(*plate) && over(*balloon); }));
    // Kept so that the end of the test can show that both really moved, and did not merely pass
    // the same check twice.
    const glm::vec2 plateBefore = plate->GetComponent<Platform::RectTransform>()->anchoredPosition;
    const glm::vec2 balloonBefore = balloon->GetComponent<Platform::RectTransform>()->anchoredPosition;

    // The server moves it: it walks there, and both go with it.
    FieldEvent("sync", {{"players", boost::json::array{Row(7, 0, 0), Row(8, 8, 2)}}});
    // pos takes the server's place at once while the figure still has to walk there.
    ASSERT_TRUE(PumpUntil([&] { return avatar->pos == glm::vec3(8, 0, 2); }));
    // From (2, 3) to (8, 2) is about 6.1 units, and three seconds are enough to walk it; the extra
    // frame lets the plate and the balloon settle over the final place.
    Advance(3.0);
    Step();
    // The figure itself is measured here and not pos, which already held the goal before the walk
    // began.
    const glm::vec3 at = avatar->GetRootTransform()->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(8, 2)), 0.05f);
    EXPECT_TRUE(over(*plate));
    EXPECT_TRUE(over(*balloon));
    // Over 20 canvas units each, far more than the half unit allowed above.
    EXPECT_GT(glm::distance(plate->GetComponent<Platform::RectTransform>()->anchoredPosition, plateBefore), 20.0f);
    EXPECT_GT(glm::distance(balloon->GetComponent<Platform::RectTransform>()->anchoredPosition, balloonBefore), 20.0f);
    // The name and the balloon's text stand at the plates' top, over the avatar's head.
    ASSERT_TRUE(plate->topElement.get() && balloon->topElement.get());
    // The texts hang under topElement, so the offset checked below lifts them and not just an
    // empty holder.
    EXPECT_TRUE(plate->nameText.get()->object()->IsChildOf(*plate->topElement.get()));
    EXPECT_TRUE(plate->rankText.get()->object()->IsChildOf(*plate->topElement.get()));
    EXPECT_TRUE(balloon->_text->object()->IsChildOf(*balloon->topElement.get()));
    for (Quillmere::Voranth2::Common::UnitInfo* info : {static_cast<Quillmere::Voranth2::Common::UnitInfo*>(plate.get()),
                                                        static_cast<Quillmere::Voranth2::Common::UnitInfo*>(balloon.get())}) {
        // A positive height puts the top above the point that the plate follows, and the element
        // has to be placed at exactly that offset.
        EXPECT_GT(info->TopOffset.y, 0.0f);
        EXPECT_EQ(info->topElement.get()->GetComponent<Platform::RectTransform>()->anchoredPosition,
                  glm::vec2(info->TopOffset));
    }
}

// One run for each failure, first on fetching the list and then on the change of channel.
class ChannelFailureTest : public FieldHudTest, public testing::WithParamInterface<FailingReplies::Failure> {};

// The channel list that cannot be had opens nothing and the button asks again; a change that
// fails keeps the list and the field's way out, and the next move goes through.
TEST_P(ChannelFailureTest, AFailedListOrMoveLeavesTheButtonAndTheListForAnotherTry) {
    using Reload = void (*)();
    auto field = ReadyField(State::TownStart);
    ASSERT_TRUE(field);
    ASSERT_TRUE(Settled());
    FailingReplies::Script(*server, "/api/fields/list_ch.json", GetParam());
    ASSERT_EQ(Platform::Tap(hud->channelButton), Platform::PointerResult::Delivered);
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    // Checked before the second tap, as a window or overlay still up would take it.
    EXPECT_TRUE(FailingReplies::NothingLeftOver());
    EXPECT_EQ(OpenChannelList(), nullptr);
    ASSERT_EQ(Platform::Tap(hud->channelButton), Platform::PointerResult::Delivered);
    ASSERT_TRUE(PumpUntil([&] { return OpenChannelList() != nullptr; }));
    // The failed fetch and the one made by the second tap.
    EXPECT_EQ(RequestCount(*server, "/api/fields/list_ch.json"), 2);
    // A change's reply has nothing to read: one without keys is a change made.
    if (GetParam().unusable) return;

    auto window = OpenChannelList();
    // Lets the list finish opening; the failure to come is then told apart from the opening
    // itself.
    Advance(0.5);
    ASSERT_TRUE(Settled());
    FailingReplies::Script(*server, "/api/fields/change_ch.json", GetParam());
    window->listItems()[2]->GetComponent<ChannelListItem>()->moveButton->onClick.Invoke();
    ASSERT_TRUE(FailingReplies::AnswerWindow());
    // The sender's window has gone and one is left, which the next line shows to be the same list
    // as before.
    ASSERT_TRUE(PumpUntil([&] { return FailingReplies::OpenWindows().size() == 1; }));
    EXPECT_EQ(OpenChannelList(), window);
    // A failed change must not leave the reload behind, or the next time the player left the field
    // for any reason it would load the channel again.
    auto* after = field->afterLeavedCallback.target<Reload>();
    EXPECT_TRUE(!after || *after != &FieldSceneController::FieldReloadScene);
    EXPECT_FALSE(field->Leaved);

    Advance(0.5);
    ASSERT_TRUE(Settled());
    // The same row of the same window is used again, so the failure must not have used up its
    // button.
    window->listItems()[2]->GetComponent<ChannelListItem>()->moveButton->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return field->Leaved; })) << "the stand-in's leaved";
    // The failed change and the one that went through, with nothing sent in between.
    EXPECT_EQ(RequestCount(*server, "/api/fields/change_ch.json"), 2);
}

INSTANTIATE_TEST_SUITE_P(Failures, ChannelFailureTest, testing::ValuesIn(FailingReplies::All()), FailingReplies::Name);

TEST_F(FieldHudTest, ABalloonShowsTheMessageOverItsSenderAndTheNextOneReplacesIt) {
    ReadyField(State::TownStart, 0, {Row(8, 0, 5)});
    ASSERT_TRUE(Settled());
    // A balloon needs its sender's avatar, which may come later than the field's readiness.
    ASSERT_TRUE(PumpUntil([&] { return FieldPlayers::FindById(8) != nullptr; }));
    auto message = [](int sender, VO::ChatMessageVO::Kind kind, const std::string& content) {
        auto m = std::make_shared<VO::ChatMessageVO>();
        m->kind = kind;
        m->content = content;
        m->send_player->id = sender;
        return m;
    };
    auto room = std::make_shared<VO::ChatRoomVO>();
    room->kind = VO::ChatRoomVO::Kind::Field;
    // The messages are put into the client's own chat stream, the way the HUD hears them, without
    // going through the server.
    auto& chat = AppMain::OnChatMessageAsObservable();
    chat.OnNext({room, message(8, VO::ChatMessageVO::Kind::Text, "こんにちは")});
    auto first = hud->FindChatBalloonByPlayerId(8);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->_text->text, "こんにちは");
    EXPECT_TRUE(first->_text->object()->activeSelf());
    EXPECT_FALSE(first->_stampIcon->object()->activeSelf());
    // Another player's message gets the other frame; the own one is checked at the end.
    EXPECT_EQ(first->_frame->sprite, first->_otherFrame);
    auto group = first->GetComponent<Platform::CanvasGroup>();
    // Half of the 0.3 s fade, so the balloon is partly visible; 0.2 s more makes 0.35 and the fade
    // is over.
    Advance(0.15);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f) << "fading in over 0.3 s";
    Advance(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // The same sender again: the old balloon goes with its fade, the new one stands.
    chat.OnNext({room, message(8, VO::ChatMessageVO::Kind::Stamp, "stamp_01")});
    // As long as the old balloon's fade; the frame after it lets the destruction take effect.
    Advance(0.3);
    Step();
    EXPECT_TRUE(first->destroyed());
    auto second = hud->FindChatBalloonByPlayerId(8);
    ASSERT_TRUE(second);
    // A stamp uses the icon in place of the text, so exactly one of the two parts is on.
    EXPECT_FALSE(second->_text->object()->activeSelf());
    EXPECT_TRUE(second->_stampIcon->object()->activeSelf());
    // With the 0.3 s above the new balloon is about 9.8 s old and still stands. After 0.8 s more,
    // at about 10.6 s, its ten seconds and its fade are over.
    Advance(9.5);
    EXPECT_FALSE(second->destroyed()) << "stands ten seconds";
    Advance(0.8);
    Step();
    EXPECT_TRUE(second->destroyed());

    // Three messages of one sender within a second: one balloon stands.
    for (const char* text : {"一", "二", "三"}) {
        // Only 0.1 s apart, so each message comes while the balloon before it is still fading in.
        chat.OnNext({room, message(8, VO::ChatMessageVO::Kind::Text, text)});
        Advance(0.1);
    }
    Advance(0.5);
    Step();
    // All of the layer's children are gone through, because the search by player returns just one
    // balloon and would not show another left standing.
    std::vector<std::string> standing;
    for (const auto& child : hud->chatBalloonLayer->children())
        if (auto b = child->GetComponent<FieldChatBalloon>(); b && !b->destroyed() && child->activeSelf())
            standing.push_back(b->_text->text);
    EXPECT_EQ(standing, std::vector<std::string>{"三"});
    EXPECT_EQ(hud->FindChatBalloonByPlayerId(8)->_text->text, "三");
    // The last balloon has to be gone, as the next check takes the absence of one for player 8 to
    // mean that the other room made none.
    Advance(10.5);
    Step();

    // Another room's message, or a sender without an avatar, makes no balloon.
    auto world = std::make_shared<VO::ChatRoomVO>();
    world->kind = VO::ChatRoomVO::Kind::World;
    chat.OnNext({world, message(8, VO::ChatMessageVO::Kind::Text, "world")});
    EXPECT_FALSE(hud->FindChatBalloonByPlayerId(8));
    // Player 99 has no avatar to stand over, so the result is null and nothing is created.
    EXPECT_FALSE(hud->CreateChatBalloon(message(99, VO::ChatMessageVO::Kind::Text, "nobody")));
    // The own message has the own frame.
    auto mine = hud->CreateChatBalloon(message(7, VO::ChatMessageVO::Kind::Text, "me"));
    // Player 7 is the own player, whose avatar ReadyField put on the field.
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->_frame->sprite, mine->_myFrame);
}

// The home as the HUD's icons reach it: the unit screen's openings.
struct RecordingHome : VoranthTest::QuietHome {
    // The ids of the units opened, in order, with -1 for a call without a unit, so that one shows
    // up too.
    std::vector<int> opened;
    void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>& unit) override { opened.push_back(unit ? unit->id : -1); }
};

struct RecordingLink : Quillmere::Voranth2::Common::ClickFunctionable {
    // Takes the place of the browser and keeps the addresses it is asked for, so nothing is opened
    // outside the test.
    std::vector<std::string> opened;
    void Call(const VO::ClickFunctionVO& vo) override { opened.push_back(vo.site_url); }
};

TEST_F(FieldHudTest, TheLayoutSetsEveryPartThePanelsAndBandsRead) {
    using Quillmere::Voranth2::Scenes::Field::CompleteOverlay;
    using Quillmere::Voranth2::Scenes::Field::DailyMissionListController;
    using Quillmere::Voranth2::Scenes::Field::FieldIconUnitController;
    using Quillmere::Voranth2::Scenes::Field::ImportantNoticeController;
    using Quillmere::Voranth2::Scenes::Field::NoticeController;
    // A missing holder becomes a null controller here and fails in the checks below with its name,
    // rather than stopping the run.
    auto goals = hud->fieldNoticeObject ? hud->fieldNoticeObject->GetComponent<NoticeController>() : nullptr;
    auto notices = hud->importantNoticeObject ? hud->importantNoticeObject->GetComponent<ImportantNoticeController>() : nullptr;
    ASSERT_TRUE(goals);
    ASSERT_TRUE(notices);
    auto panel = hud->FieldPartyInfo;
    ASSERT_TRUE(panel) << "the party panel";
    EXPECT_TRUE(hud->partyButton) << "its fold button";
    auto missions = DailyMissionListController::Instance();
    ASSERT_TRUE(missions && missions->_questBoardList);
    // The reward overlay hangs from the quest board's list and not from the HUD, so it is reached
    // through the mission controller.
    auto overlay = missions->_questBoardList->_completeOverlay;
    auto complete = overlay ? overlay->GetComponent<CompleteOverlay>() : nullptr;
    // Gathered in a table and checked with EXPECT, so one run names every part that is missing.
    // The scroll view has to move the goal text itself, hence the comparison of its content with
    // that text's own transform.
    const std::pair<const char*, bool> parts[] = {
        {"goal band's button", goals->_button != nullptr},
        {"goal band's scroll view over its text", goals->_scroll && goals->_clearText &&
                                                      goals->_scroll->content.get() == goals->_clearText->GetComponent<Platform::RectTransform>()},
        {"goal counter", goals->_goalNum != nullptr},
        {"goal effect with its animator", goals->_accomplishingEffect && goals->_accomplishingEffect->GetComponent<Platform::Animator>()},
        {"walking effect", goals->_executionEffect != nullptr},
        {"notification band's button", notices->_button != nullptr},
        {"notification band's scroll view", notices->_scroll && notices->_content},
        {"party panel's animator", panel->object()->GetComponent<Platform::Animator>() != nullptr},
        {"reward overlay", complete != nullptr},
        {"its receive button", complete && complete->_receiveButton},
    };
    for (const auto& [what, set] : parts) EXPECT_TRUE(set) << what;
    // Three parties of four icons each, so twelve icons are gone through, including those that
    // would stay empty in play.
    for (const auto& row : {panel->Party1, panel->Party2, panel->Party3}) {
        ASSERT_TRUE(row);
        for (int k = 1; k <= 4; ++k) {
            auto icon = SceneObjectExtensions::FindDeep(row, "FieldIconUnit" + std::to_string(k), true);
            ASSERT_TRUE(icon) << row->name() << " " << k;
            auto c = icon->GetComponent<FieldIconUnitController>();
            EXPECT_TRUE(c && c->unitButton) << row->name() << " " << k;
            EXPECT_TRUE(SceneObjectExtensions::FindDeep<Platform::RawImage>(icon, "IconChara", true));
            EXPECT_TRUE(SceneObjectExtensions::FindDeep<Platform::RawImage>(icon, "PositionCircle", true));
            for (const char* gauge : {"HpGaugeRoot", "MpGaugeRoot"}) {
                // Both gauges have a part called "Gauge", so it is looked for inside its own
                // holder; searching the whole icon could find the HP one twice.
                auto holder = SceneObjectExtensions::FindDeep(icon, gauge, true);
                EXPECT_TRUE(holder && SceneObjectExtensions::FindDeep<Platform::Image>(holder, "Gauge", true)) << gauge;
            }
        }
    }
}

TEST_F(FieldHudTest, ThePartyPanelStartsFoldedItsButtonFoldsItAndALongPressOpensTheUnit) {
    using Quillmere::Voranth2::Scenes::Field::FieldIconUnitController;
    using Quillmere::Voranth2::Scenes::Field::PartyUnitListController;
    auto home = std::make_shared<RecordingHome>();
    // The home that was installed is kept and put back at the end, because the game environment is
    // shared by the whole process.
    auto installed = Quillmere::Voranth2::GameEnvironment::Instance().home;
    Quillmere::Voranth2::GameEnvironment::Instance().home = home;
    // Units 21 to 23 fill the first three places of the party, so icon k should hold unit 20 + k
    // and the fourth has none.
    for (int id = 21; id <= 23; ++id)
        VO::UnitVOs::CreateAndUpdate(boost::json::object{{"id", id}, {"unit_code", 1010}, {"level", 3}, {"exp", 0},
                                                        {"grade", 1}, {"unit_grade_code", 1},
                                                        {"unit_hair_color_code", 0}, {"bookmark_flg", false}});
    VO::PartyVOs::Create(boost::json::array{{{"kind", 0}, {"index", 0},
                                             {"party_units", {{{"unit_id", 21}, {"unit_index", 0}},
                                                              {{"unit_id", 22}, {"unit_index", 1}},
                                                              {{"unit_id", 23}, {"unit_index", 2}}}}}});
    UseField(Kind::normal_field, 0, 1);
    hud->Setup();
    auto panel = hud->FieldPartyInfo;
    panel->SetPartyInfo();  // the parties came after the panel's first frame
    Advance(0.5);
    // The holder of the three parties; folding is seen in its activity, while the icons keep their
    // own switches.
    auto rows = panel->Party1->parent();
    EXPECT_FALSE(panel->shown);
    EXPECT_FALSE(rows->activeInHierarchy()) << "folded, the icons are out of reach";
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Platform::Tap(hud->partyButton->object()), Platform::PointerResult::Delivered);
    Step();
    EXPECT_TRUE(panel->shown);
    ASSERT_TRUE(rows->activeInHierarchy());
    // Looked up again at each use, within the first party, since all the parties have icons of the
    // same names.
    auto icon = [&](int k) { return SceneObjectExtensions::FindDeep(panel->Party1, "FieldIconUnit" + std::to_string(k), true); };
    for (int k = 1; k <= 4; ++k) {
        auto c = icon(k)->GetComponent<FieldIconUnitController>();
        // Icons 1 to 3 are on and the fourth is off, as no unit has that place.
        ASSERT_EQ(icon(k)->activeSelf(), k <= 3) << k;
        if (k <= 3) {
            ASSERT_TRUE(c->Unitvo());
            EXPECT_EQ(c->Unitvo()->id, 20 + k);
        }
    }
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Platform::RawImage>(icon(1), "PositionCircle", true)->color,
              PartyUnitListController::PositionColor(1));

    // A press shorter than half a second does nothing; a longer one opens the unit once.
    auto& events = Platform::EventSystem::Current();
    // Down for 0.3 s and up again, below the half second needed. The 0.5 s that follow would let a
    // timer that was not stopped by the release go off.
    events.PointerDown(icon(2));
    Advance(0.3);
    events.PointerUp();
    Advance(0.5);
    EXPECT_TRUE(home->opened.empty());
    events.PointerDown(icon(2));
    // Twice the time needed, so an opening that repeated while held would be recorded more than
    // once.
    Advance(1.0);
    events.PointerUp();
    // One entry, from the second press alone: icon 2 holds unit 22.
    EXPECT_EQ(home->opened, std::vector<int>{22});

    ASSERT_EQ(Platform::Tap(hud->partyButton->object()), Platform::PointerResult::Delivered);
    // The panel plays its fold before the icons go out of reach, so it gets half a second.
    Advance(0.5);
    EXPECT_FALSE(panel->shown);
    EXPECT_FALSE(rows->activeInHierarchy());
    Quillmere::Voranth2::GameEnvironment::Instance().home = installed;
}

TEST_F(FieldHudTest, ATapOnTheGoalBandWalksToTheGoalsAndOneOnANotificationOpensItsLink) {
    using Quillmere::Voranth2::Scenes::Field::NoticeController;
    // The band keeps static state, which is cleared at both ends of this test so that neither an
    // earlier nor a later one is affected.
    NoticeController::ResetStatics();
    auto browser = std::make_shared<RecordingLink>();
    // Stays installed to the end of the test; the fixture's TearDown resets the model environment
    // and drops it.
    ModelEnvironment::Instance().openBrowser = browser;
    server->Control("POST", "envelope", R"({"path": "/api/fields/notifications.json", "body": [
        {"id": 1, "content": "メンテナンスのお知らせ", "position": 1, "function": 1, "site_url": "https://example.com/news/1"}]})");
    // The goal band shows the goals of the current quest, so the player needs one before Setup
    // runs.
    VO::PlayerState::MyPlayer()->current_quest_code = 1;
    UseField(Kind::normal_field, 0, 1);
    hud->Setup();
    auto goals = hud->fieldNoticeObject->GetComponent<NoticeController>();
    // The notifications come with a reply, so their band appears some frames after Setup, while
    // the goal band is checked without a wait.
    ASSERT_TRUE(PumpUntil([&] { return hud->importantNoticeObject->activeSelf(); }));
    ASSERT_TRUE(hud->fieldNoticeObject->activeSelf());
    EXPECT_EQ(goals->_clearText->text, VO::QuestVOs::FindByQuestCode(1)->clear_condition_text());
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Platform::Tap(hud->fieldNoticeObject), Platform::PointerResult::Delivered);
    EXPECT_TRUE(goals->_executionEffect->activeSelf());
    // The tap starts the walk itself and not only the effect: the input is now in the state that
    // leads the avatar to the goals.
    EXPECT_TRUE(input->IsFollowingQuest);
    ASSERT_EQ(Platform::Tap(hud->importantNoticeObject), Platform::PointerResult::Delivered);
    EXPECT_EQ(browser->opened, std::vector<std::string>{"https://example.com/news/1"});
    NoticeController::ResetStatics();
    // The notifications are held in a static list, which would otherwise show a band in the next
    // test's HUD.
    VO::FieldNotificationVOs::Clear();
}

}  // namespace
