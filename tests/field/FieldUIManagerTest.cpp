/*
 * Drives the field HUD through its public calls and through simulated taps, and checks the
 * windows, buttons and callbacks that result. The fixture builds a small HUD by hand; a test that
 * needs another button, layer or template puts it into the HUD's slots first. Setup takes its
 * input from shared state, namely the current field and the chase, so tests fill that in before
 * calling it and then wait until things have settled. The menu state, the chase, auto battle and
 * the notices live outside the HUD object, so they are reset separately from it.
 */
#include "field/FieldUIManager.h"

#include "FieldFixture.h"

#include "field/ChaiseController.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/FieldEmotionWindow.h"
#include "field/ui/QuestResultUIManager.h"
#include "model/field/FieldNotificationVO.h"
#include "model/units/UnitVOs.h"
#include "net/NetEnvironment.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "windows/core/YesNoWindow.h"
#include "windows/dialogs/PlayerInfoWindow.h"

namespace {

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::ChaiseController;
using Quillmere::Voranth2::Scenes::Field::FieldEmotionWindow;
using Quillmere::Voranth2::Scenes::Field::FieldUIManager;
using Platform::SceneObject;

std::string TextOf(const std::shared_ptr<SceneObject>& root, const std::string& name) {
    auto part = SceneObjectExtensions::FindDeep(root, name, true);
    if (!part) return "<none>";
    auto text = part->GetComponent<Platform::Text>();
    if (!text) text = SceneObjectExtensions::FindDeep<Platform::Text>(part, "Text", true);
    return text ? text->text : std::string("<none>");
}

// The field's HUD on a canvas of its own, with the chase-cancel button, next to the
// executable's window layer and the stand-in.
class FieldUIManagerTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        // Clears any chase left by an earlier test before the HUD is created, since the chase is
        // kept in a shared instance and not in the HUD.
        ChaiseController::ResetStatics();
        // Starts as true so that a test can see the HUD clear it; starting from false, a Setup
        // that left it alone would look the same.
        FieldUIManager::mainMenuState() = true;
        hudObject = SceneObject::Create("FieldHUD");
        hudObject->AddComponent<Platform::Canvas>()->sortingOrder = -10;  // below the window layer
        hudObject->AddComponent<Platform::RectTransform>()->sizeDelta = {1280, 720};
        hud = hudObject->AddComponent<FieldUIManager>();
        auto cancel = SceneObject::Create("ChaseCancel", hudObject);
        auto cancelRect = cancel->AddComponent<Platform::RectTransform>();
        // The button has a size and a place of its own, away from those that other tests put at y
        // -300, so a tap on one isn't caught by another.
        cancelRect->sizeDelta = {40, 40};
        cancelRect->anchoredPosition = {560, 300};
        cancel->AddComponent<Platform::Image>();
        hud->_chaiseCancelButton = cancel->AddComponent<Platform::Button>();
        hud->NowPositionInfoText = SceneObject::Create("NowPosition", hudObject)->AddComponent<Platform::Text>();
        // Keeps the text from taking pointer hits, so it can't get in the way of a tap meant for a
        // button.
        hud->NowPositionInfoText->raycastTarget = false;
        // Gives the new components one frame before the test body uses them.
        Platform::Loop::Instance().Step();
    }
    void TearDown() override {
        ChaiseController::ResetStatics();
        // Some tests destroy the HUD themselves, so it is destroyed here only if it still exists.
        // It goes before the base fixture is torn down.
        if (hudObject && !hudObject->destroyed()) Platform::DestroyImmediate(hudObject);
        FieldFixture::TearDown();
    }
    static void Advance(double s) { Platform::Loop::Instance().Advance(s); }
    std::shared_ptr<VO::FieldPlayerVO> Row(int id, const std::string& name, int rank) {
        auto vo = std::make_shared<VO::FieldPlayerVO>();
        vo->id = id;
        vo->name = name;
        vo->rank = rank;
        return vo;
    }
    // The avatar's object is created outside the HUD and carries the player's name. Only id, name
    // and rank are filled in, which is what the name plate tests need.
    std::shared_ptr<Avatar> MakeAvatar(int id, const std::string& name, int rank) {
        auto avatar = SceneObject::Create(name)->AddComponent<Avatar>();
        avatar->fieldPlayerVO = Row(id, name, rank);
        return avatar;
    }
    // The emote buttons shown in the open window.
    std::vector<std::shared_ptr<Platform::Button>> ShownEmotes() {
        std::vector<std::shared_ptr<Platform::Button>> shown;
        // With no window open the list is empty, so a window that failed to open shows up as a
        // wrong count and not as a null access.
        if (!hud->IsEmotionWindow()) return shown;
        auto window = hud->emotionWindowGO->GetComponent<FieldEmotionWindow>();
        for (const auto& b : window->_emoteButtons)
            if (b->object()->activeInHierarchy()) shown.push_back(b);
        return shown;
    }

    std::shared_ptr<SceneObject> hudObject;
    std::shared_ptr<FieldUIManager> hud;
};

TEST_F(FieldUIManagerTest, TheHudRegistersItselfAndGoesWithItsObject) {
    EXPECT_EQ(FieldUIManager::Instance(), hud);
    // The instance must be cleared by the destruction itself, as no frame runs between this line
    // and the check.
    Platform::DestroyImmediate(hudObject);
    EXPECT_EQ(FieldUIManager::Instance(), nullptr);
}

TEST_F(FieldUIManagerTest, TheJoinQuestionNamesThePlayerAndOnlyYesJoins) {
    struct Case {
        const char* button;
        int joins;
    };
    // The same question is asked twice, answered once with each button. `joined` starts at 0 in
    // each round, so the No round isn't helped or spoiled by the Yes before it.
    for (const auto& c : {Case{"YesButton", 1}, Case{"NoButton", 0}}) {
        int joined = 0;
        hud->OpenConfirmJoinBattle("リナ", [&] { ++joined; });
        // Lets time pass for the window to open; the same wait after the tap covers the answer and
        // the closing.
        Advance(0.3);
        ASSERT_FALSE(Windows().empty()) << c.button;
        auto window = Windows().back();
        EXPECT_NE(std::dynamic_pointer_cast<Scenes::Shared::Window::YesNoWindow>(window), nullptr);
        EXPECT_EQ(TextOf(window->object(), "TitleText"), "参戦！");
        EXPECT_EQ(TextOf(window->object(), "MainText"), "リナのバトルに参加しますか？");
        EXPECT_EQ(TextOf(window->object(), "YesButton"), "はい");
        EXPECT_EQ(TextOf(window->object(), "NoButton"), "いいえ");
        // Delivered says that the tap reached the button, so a failure here points to the layout
        // or to something lying on top, not to the callback.
        EXPECT_EQ(Platform::Tap(SceneObjectExtensions::FindDeep(window->object(), c.button, true)),
                  Platform::PointerResult::Delivered);
        Advance(0.3);
        EXPECT_EQ(joined, c.joins) << c.button;
        // The shared pointer keeps the window object valid after it is closed, which is why it can
        // still be asked whether it was destroyed.
        EXPECT_TRUE(window->destroyed()) << c.button;
    }
}

TEST_F(FieldUIManagerTest, TappingTheOwnAvatarTwiceOpensThenClosesTheEmoteWindow) {
    std::vector<int> chosen;
    hud->CreateEmotionWindow([&](int i) { chosen.push_back(i); });
    ASSERT_TRUE(hud->IsEmotionWindow());
    EXPECT_EQ(hud->emotionWindowGO->parent(), hudObject) << "under the plate layer, the HUD here";
    // Kept in a variable of its own because the HUD's member is no use for this once the window
    // has been closed.
    auto first = hud->emotionWindowGO;
    // The same call opens and closes: with a window open it closes that one instead of opening
    // another. The window counts as closed at once, but its object is checked for destruction only
    // after the next frame.
    hud->CreateEmotionWindow([&](int i) { chosen.push_back(i); });
    EXPECT_FALSE(hud->IsEmotionWindow());
    Platform::Loop::Instance().Step();
    EXPECT_TRUE(first->destroyed());
    hud->HideEmotionWindow();  // nothing open: nothing to do
    // Neither closing by the second call nor the extra hide may report an emote as chosen.
    EXPECT_TRUE(chosen.empty());
}

TEST_F(FieldUIManagerTest, TheFavouriteUnitsGradeDecidesHowManyEmotesShowAndATapTellsWhichOne) {
    auto favourite = VO::UnitVOs::List().front();
    // The player names the favourite only by its unit code, and the grade is changed on the listed
    // unit itself, so the HUD has to find that unit through the code to see the new grade.
    VO::PlayerState::MyPlayer()->favorite_unit_code = favourite->unit_code;
    struct Case {
        int grade;
        size_t shown;
    };
    // One emote per grade up to six: grade 3 shows three, and grade 9 still shows six.
    for (const auto& c : {Case{1, 1}, Case{3, 3}, Case{6, 6}, Case{9, 6}}) {
        favourite->grade = c.grade;
        std::vector<int> chosen;
        hud->CreateEmotionWindow([&](int i) { chosen.push_back(i); });
        auto shown = ShownEmotes();
        ASSERT_EQ(shown.size(), c.shown) << "grade " << c.grade;
        auto window = hud->emotionWindowGO;
        // Taps the last emote shown. The callback gets an index counted from 0, so with three
        // shown the chosen value is 2.
        EXPECT_EQ(Platform::Tap(shown.back()->object()), Platform::PointerResult::Delivered) << "grade " << c.grade;
        EXPECT_EQ(chosen, std::vector<int>{static_cast<int>(c.shown) - 1}) << "grade " << c.grade;
        EXPECT_FALSE(window->activeSelf()) << "the window hides before telling";
        // Ends the round with no window open. CreateEmotionWindow also closes an open one, so a
        // window left over would make the next grade start by closing.
        hud->HideEmotionWindow();
    }
}

TEST_F(FieldUIManagerTest, TheQuestResultClosesOnATapAndCallsBackOnce) {
    int closed = 0;
    auto vo = std::make_shared<VO::QuestAchieveVO>();
    hud->OpenQuestResult(vo, [&] { ++closed; });
    auto screen = hud->questResultUIManager;
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->questResultRoot->activeInHierarchy());
    EXPECT_EQ(screen->questAchieveVO(), vo);
    EXPECT_EQ(Platform::Tap(screen->closeTapArea->object()), Platform::PointerResult::Delivered);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen->questResultRoot->activeSelf());
    // A second tap finds the closed screen inactive and isn't delivered, so the action can't run
    // twice for one result.
    EXPECT_EQ(Platform::Tap(screen->closeTapArea->object()), Platform::PointerResult::Inactive);
    EXPECT_EQ(closed, 1);

    // The next result uses the same screen and its own action.
    int second = 0;
    hud->OpenQuestResult(std::make_shared<VO::QuestAchieveVO>(), [&] { ++second; });
    // The screen is made once and then used again, so the action of the first result has to be
    // replaced: `closed` stays at 1 while `second` goes to 1.
    EXPECT_EQ(hud->questResultUIManager, screen);
    Platform::Tap(screen->closeTapArea->object());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(FieldUIManagerTest, AResultWhoseCloseOpensTheNextResultKeepsTheNewAction) {
    std::vector<std::string> order;
    // The first action runs while the screen is being closed and opens the second result on that
    // same screen. The HUD therefore has to hide the screen and let go of the old action before
    // calling it; done afterwards, either step would hide the second result or drop its action.
    hud->OpenQuestResult(std::make_shared<VO::QuestAchieveVO>(), [&] {
        order.push_back("first");
        hud->OpenQuestResult(std::make_shared<VO::QuestAchieveVO>(), [&] { order.push_back("second"); });
    });
    // One tap may run only the first action. If the second ran within the same tap, the screen
    // would be closed again by the next check.
    Platform::Tap(hud->questResultUIManager->closeTapArea->object());
    EXPECT_TRUE(hud->questResultUIManager->questResultRoot->activeSelf()) << "the second result is up";
    Platform::Tap(hud->questResultUIManager->closeTapArea->object());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(FieldUIManagerTest, EachAvatarGetsItsOwnNamePlateUnderThePlateLayer) {
    auto layer = SceneObject::Create("PlayerInfoLayer", hudObject);
    // With this slot set, plates go under the layer and not directly under the HUD.
    hud->playerInfoLayer = layer;
    auto a = hud->CreatePlayerInfo(MakeAvatar(3, "アオイ", 12));
    auto b = hud->CreatePlayerInfo(MakeAvatar(4, "Ken", 40));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), layer);
    EXPECT_EQ(TextOf(a, "Name"), "アオイ");
    EXPECT_EQ(TextOf(a, "Rank"), "12");
    EXPECT_EQ(TextOf(b, "Name"), "Ken");

    // With a template set, its copy is the plate.
    auto plateTemplate = SceneObject::Create("PlateTemplate", hudObject);
    SceneObject::Create("Name", plateTemplate)->AddComponent<Platform::Text>();
    // The template is inactive, so the copy made from it has to be switched on; the check of
    // activeSelf below covers that.
    plateTemplate->SetActive(false);
    hud->playerInfoTemplate = plateTemplate;
    auto c = hud->CreatePlayerInfo(MakeAvatar(5, "Mio", 3));
    ASSERT_TRUE(c);
    EXPECT_NE(c, plateTemplate);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(TextOf(c, "Name"), "Mio");
    EXPECT_EQ(TextOf(plateTemplate, "Name"), "") << "the template keeps its own text";
}

TEST_F(FieldUIManagerTest, SetupClearsTheMenuStateNamesTheFieldAndOffersTheChaseCancelOnlyWhileChasing) {
    auto field = std::make_shared<VO::FieldVO>();
    field->masterVO = std::make_shared<VO::FieldMasterVO>();
    field->masterVO->name = "港町";
    AppMain::CurrentFieldVO() = field;
    struct Case {
        int chased;
        bool cancelShown;
    };
    // -1 means that nobody is chased; 42 is just some id that counts as a chase. The chase case
    // has to stay last, because the tap after the loop needs the cancel button shown and the chase
    // running.
    for (const auto& c : {Case{-1, false}, Case{42, true}}) {
        FieldUIManager::mainMenuState() = true;
        // Puts the button into the opposite of the expected state, so that Setup must change it in
        // both cases and can't pass by leaving it alone.
        hud->_chaiseCancelButton->object()->SetActive(!c.cancelShown);
        ChaiseController::Instance().SetChaise(c.chased);
        hud->Setup();
        ASSERT_TRUE(Settled());
        EXPECT_FALSE(FieldUIManager::mainMenuState());
        EXPECT_EQ(hud->NowPositionInfoText->text, "港町");
        EXPECT_EQ(hud->_chaiseCancelButton->object()->activeSelf(), c.cancelShown) << c.chased;
    }
    // The cancel stops the chase and hides itself.
    EXPECT_EQ(Platform::Tap(hud->_chaiseCancelButton->object()), Platform::PointerResult::Delivered);
    EXPECT_FALSE(ChaiseController::Instance().isChaise());
    EXPECT_EQ(ChaiseController::Instance().chaice_unit_id(), -1);
    EXPECT_FALSE(hud->_chaiseCancelButton->object()->activeSelf());
}

TEST_F(FieldUIManagerTest, TheFieldDecidesWhichHudButtonsShow) {
    auto button = [&](const char* name, float x) {
        auto o = SceneObject::Create(name, hudObject);
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->sizeDelta = {40, 40};
        rect->anchoredPosition = {x, -300};
        o->AddComponent<Platform::Image>();
        o->AddComponent<Platform::Button>();
        return o;
    };
    hud->channelButton = button("Channel", -500);
    auto label = SceneObject::Create("Label", hud->channelButton)->AddComponent<Platform::Text>();
    // The label lies on the button, so it must not take the pointer hit in the button's place.
    label->raycastTarget = false;
    hud->whistleButtonObject = button("Whistle", -400);
    hud->battleSkipButtonObject = button("BattleSkip", -300);
    hud->RaidRecruitButton = button("RaidRecruit", -200);
    using Kind = VO::FieldMasterVO::KIND;
    // `owner` is the id of the player who owns the field, with 0 for a field without an owner;
    // `encounters` is the number of encounter rows given to its master.
    struct Case {
        const char* what;
        Kind kind;
        int encounters;
        int owner;
        std::string channelText;
        bool channel, whistle, skip, recruit;
    };
    const int me = AppMain::MyPlayerVO()->id;
    // Two things decide here. Encounter rows bring up the whistle and the battle skip. An owner
    // turns the channel text into "---" and hides its button, and the recruit button shows only if
    // that owner is the player, so me + 1 leaves it hidden.
    const Case cases[] = {
        {"town", Kind::town, 0, 0, "CH : 3", true, false, false, false},
        {"field with encounters", Kind::normal_field, 1, 0, "CH : 3", true, true, true, false},
        {"field without encounters", Kind::normal_field, 0, 0, "CH : 3", true, false, false, false},
        {"own raid field", Kind::normal_field, 1, me, "---", false, true, true, true},
        {"another's raid field", Kind::normal_field, 1, me + 1, "---", false, true, true, false},
    };
    for (const auto& c : cases) {
        // Turns the four buttons on before each case, so a button expected to be hidden must be
        // hidden by Setup and can't just be left over from the case before.
        for (const auto& o : {hud->channelButton, hud->whistleButtonObject, hud->battleSkipButtonObject,
                              hud->RaidRecruitButton})
            o->SetActive(true);
        auto field = std::make_shared<VO::FieldVO>();
        field->owner_id = c.owner;
        field->channel = "3";
        field->masterVO = std::make_shared<VO::FieldMasterVO>();
        field->masterVO->kind = c.kind;
        // Only the number of rows matters in this test, so they stay empty.
        for (int i = 0; i < c.encounters; ++i)
            field->masterVO->field_encounts.push_back(std::make_shared<VO::FieldEncountMasterVO>());
        AppMain::CurrentFieldVO() = field;
        hud->Setup();
        ASSERT_TRUE(Settled());
        // The text is read even when the channel button is hidden, since TextOf isn't used and the
        // label is held directly.
        EXPECT_EQ(label->text, c.channelText) << c.what;
        EXPECT_EQ(hud->channelButton->activeSelf(), c.channel) << c.what;
        EXPECT_EQ(hud->whistleButtonObject->activeSelf(), c.whistle) << c.what;
        EXPECT_EQ(hud->battleSkipButtonObject->activeSelf(), c.skip) << c.what;
        EXPECT_EQ(hud->RaidRecruitButton->activeSelf(), c.recruit) << c.what;
    }
}

TEST_F(FieldUIManagerTest, TheAutoBattleButtonTogglesUnlessChasing) {
    auto whistle = SceneObject::Create("Whistle", hudObject);
    auto rect = whistle->AddComponent<Platform::RectTransform>();
    rect->sizeDelta = {40, 40};
    rect->anchoredPosition = {-400, -300};
    whistle->AddComponent<Platform::Image>();
    whistle->AddComponent<Platform::Button>();
    hud->whistleButtonObject = whistle;
    auto field = std::make_shared<VO::FieldVO>();
    field->masterVO = std::make_shared<VO::FieldMasterVO>();
    field->masterVO->kind = VO::FieldMasterVO::KIND::normal_field;
    // Without an encounter row Setup would hide the whistle, and the taps below would not be
    // delivered.
    field->masterVO->field_encounts.push_back(std::make_shared<VO::FieldEncountMasterVO>());
    AppMain::CurrentFieldVO() = field;
    AppMain::MyPlayerVO()->ap = 3;
    // Auto mode is static, so it is reset before the controller is created and again at the end,
    // to keep it from leaking into other tests.
    Scenes::Field::AutoBattleController::ResetStatics();
    Scenes::Field::AutoBattleController driver;
    hud->Setup();
    ASSERT_TRUE(Settled());

    ChaiseController::Instance().SetChaise(42);
    // The tap must still arrive during a chase: the button stays usable, and only the switch to
    // auto battle is refused.
    EXPECT_EQ(Platform::Tap(whistle), Platform::PointerResult::Delivered);
    EXPECT_FALSE(Scenes::Field::AutoBattleController::AutoMode()) << "a chase keeps auto battle off";
    ChaiseController::Instance().SetChaise(-1);
    Platform::Tap(whistle);
    EXPECT_TRUE(Scenes::Field::AutoBattleController::AutoMode());
    Platform::Tap(whistle);
    EXPECT_FALSE(Scenes::Field::AutoBattleController::AutoMode());
    Scenes::Field::AutoBattleController::ResetStatics();
}

TEST_F(FieldUIManagerTest, TheTutorialSwitchHidesAndShowsTheHudsButtons) {
    std::vector<std::shared_ptr<SceneObject>> parts;
    // Goes through the addresses of the HUD's own slots, so assigning through the pointer fills
    // the HUD member itself; `parts` keeps the same objects for the checks.
    for (auto* slot : {&hud->channelButton, &hud->whistleButtonObject, &hud->RaidRecruitButton,
                       &hud->battleSkipButtonObject, &hud->skillInfoObject}) {
        *slot = SceneObject::Create("Part", hudObject);
        parts.push_back(*slot);
    }
    // Off, on and off again, so that hiding is tried both on fresh parts and on parts that the
    // switch itself has shown.
    for (bool activate : {false, true, false}) {
        hud->SetTutorialFieldUI(activate);
        for (const auto& p : parts) EXPECT_EQ(p->activeSelf(), activate) << activate;
    }
}

TEST_F(FieldUIManagerTest, AnotherPlayersProfileOpensOnTheServersReply) {
    using Scenes::Shared::Window::PlayerInfoWindow;
    auto holder = SceneObject::Create("Templates");
    // The inactive parent keeps the template out of sight while it is put together and afterwards,
    // so it isn't taken for an open window.
    holder->SetActive(false);
    auto root = SceneObject::Create("PlayerInfoWindow", holder);
    root->AddComponent<Platform::RectTransform>()->sizeDelta = {600, 600};
    root->AddComponent<Platform::CanvasGroup>();
    auto info = root->AddComponent<PlayerInfoWindow>();
    info->_playerName = SceneObject::Create("Name", root)->AddComponent<Platform::Text>();
    info->_guildName = SceneObject::Create("Guild", root)->AddComponent<Platform::Text>();
    Scenes::Shared::Window::WindowManager::instance()->playerInfoTemplate = info;

    hud->OpenPlayerProfileWindow(8);
    EXPECT_TRUE(Windows().empty()) << "nothing opens before the reply";
    // Exactly one request for the player with id 8 is expected. The window is waited for
    // separately, as the reply still has to be handled after the request has been seen.
    ASSERT_EQ(Await("/api/players/8.json").size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return !Windows().empty(); }));
    auto window = std::dynamic_pointer_cast<PlayerInfoWindow>(Windows().back());
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->playerVO());
    EXPECT_EQ(window->playerVO()->id, 8);
    // The guild has to arrive with the player, so it is checked on its own before its name is
    // read.
    ASSERT_TRUE(window->guildVO());
    EXPECT_EQ(window->guildVO()->name, "Northwind");
}

TEST_F(FieldUIManagerTest, PushedFieldNoticesReachTheRegistryOnlyWhileAHudExists) {
    auto screens = NetEnvironment::Instance().pushScreens;
    ASSERT_NE(screens, nullptr) << "installed at start-up";
    // Puts one notice straight into the registry. The push that follows must replace the list and
    // not add to it: id 1 is gone afterwards and two rows remain, not three.
    VO::FieldNotificationVOs::Update(boost::json::parse(R"([{"id": 1, "content": "old", "position": 1}])"));
    screens->UpdateFieldNotifications(boost::json::parse(R"([{"id": 2, "content": "新しいお知らせ", "position": 1},
                                                              {"id": 3, "content": "two", "position": 2}])"));
    ASSERT_EQ(VO::FieldNotificationVOs::List().size(), 2u);
    EXPECT_EQ(VO::FieldNotificationVOs::List().front()->content, "新しいお知らせ");

    // A list with a bad row changes nothing.
    EXPECT_ANY_THROW(screens->UpdateFieldNotifications(boost::json::parse(R"([{"id": 4, "content": "x"}, null])")));
    EXPECT_EQ(VO::FieldNotificationVOs::List().size(), 2u);

    Platform::DestroyImmediate(hudObject);
    // The push carries an empty list on purpose: if it were applied, the size would fall to 0, so
    // the 2 that remains shows that it was ignored.
    screens->UpdateFieldNotifications(boost::json::parse(R"([])"));
    EXPECT_EQ(VO::FieldNotificationVOs::List().size(), 2u) << "no HUD: the push changes nothing";
    // Empties the registry directly, because without a HUD a push can't do it, and the two notices
    // would otherwise stay for later tests.
    VO::FieldNotificationVOs::Update(boost::json::parse(R"([])"));
}

TEST_F(FieldUIManagerTest, CloseMainMenuClearsTheMenuState) {
    // Set again although SetUp has done so, which keeps the test valid if the fixture's starting
    // value changes.
    FieldUIManager::mainMenuState() = true;
    hud->CloseMainMenu();
    EXPECT_FALSE(FieldUIManager::mainMenuState());
}

}  // namespace
