#include "field/ui/CharacterSelectController.h"

#include "../FieldFixture.h"

#include "field/ui/MyProfileController.h"
#include "field/ui/PlayerInfoController.h"
#include "home/HeaderManager.h"
#include "units/UnitIconController.h"
#include "game/GameEnvironment.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"

namespace {

using namespace FieldTest;
using Quillmere::Voranth2::Scenes::Field::CharacterSelectController;
using Quillmere::Voranth2::Scenes::Field::MyProfileController;
using Quillmere::Voranth2::Scenes::Field::PlayerInfoController;
using Quillmere::Voranth2::Scenes::Field::UnitChoiceList;
using Platform::SceneObject;

// The home as the choice reaches it: only the chat buttons and the stamina area.
struct RecordingHome : Quillmere::Voranth2::GameHome {
    // Both start as shown, so a false can only come from a hide call, and a later true from the
    // matching show call.
    bool chatShown = true, staminaShown = true;
    void LoadHome(bool) override {}
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void SetMainMenuButtonShown(bool) override {}
    void CloseMainMenu() override {}
    void CloseMainMenuWithNaviKo() override {}
    void CloseMoveWorld() override {}
    void CloseUnitMenu() override {}
    void OpenUnitMenuAtField(const std::shared_ptr<VO::UnitVO>&) override {}
    void ClosePartyOrganize(int) override {}
    void RootSetActive(bool, bool) override {}
    void SetMainMenuTutorial(VO::TutorialMasterVO::TUTORIAL_MENU_BUTTON) override {}
    void HideHeader() override {}
    void SetHeader() override {}
    void ShowStaminaRootObject() override { staminaShown = true; }
    void HideStaminaRootObject() override { staminaShown = false; }
    void ShowChatButtons() override { chatShown = true; }
    void HideChatButtons() override { chatShown = false; }
};

// A sorted list given by the test, remembering where it was centred and what it showed.
struct ScriptedList : UnitChoiceList {
    UnitList units;
    std::function<void(int)> action;
    // -1 means the list was not centred yet, which no valid index can be mistaken for.
    int centred = -1;
    std::vector<int> shown;
    // Keeps the callback so that a test can play the list's part: action(1) reports that the unit
    // at index 1 was picked.
    void Initialize(std::function<void(int)> a) override { action = std::move(a); }
    const UnitList& SortUnitList() const override { return units; }
    // Only records the index and does not call the action back, so a unit shown on opening was
    // shown by the choice itself.
    void ChangeCenter(int index) override { centred = index; }
    void ShowUnitInfo(const std::shared_ptr<VO::UnitVO>& unit) override { shown.push_back(unit->id); }
};

// The profile and the choice as the header builds them, against the stand-in; the
// scenario's favourite is unit code 1010 (unit 5), its other units 9 (2010) and 12 (3010).
class FavouriteChoiceTest : public FieldFixture {
protected:
    // Builds the two panels by hand, both inactive, so that an active panel in a test proves that
    // something opened it.
    void SetUp() override {
        FieldFixture::SetUp();
        home = std::make_shared<RecordingHome>();
        // The controllers reach the home through this shared environment, so the recording one has
        // to be in place before a panel opens.
        GameEnvironment::Instance().home = home;
        auto player = VO::PlayerState::MyPlayer();
        player->favorite_unit_code = 1010;
        player->display_id = "123456789";

        auto top = SceneObject::Create("MyProfileTop");
        top->SetActive(false);
        profile = top->AddComponent<MyProfileController>();
        profile->_backGround = SceneObject::Create("Back", top)->AddComponent<Platform::Button>();
        profile->PlayerIdText = SceneObject::Create("Id", top)->AddComponent<Platform::Text>();
        profile->PlayerExpText = SceneObject::Create("Exp", top)->AddComponent<Platform::Text>();
        profile->UnitChoiceButton = SceneObject::Create("Choice", top)->AddComponent<Platform::Button>();
        auto choiceTop = SceneObject::Create("UnitChoiceTop");
        choiceTop->SetActive(false);
        profile->UnitChoiceTop = choiceTop;
        choice = choiceTop->AddComponent<CharacterSelectController>();
        choice->_backGround = SceneObject::Create("ChoiceBack", choiceTop)->AddComponent<Platform::Button>();
        choice->UnitDecidedButton = SceneObject::Create("Decide", choiceTop)->AddComponent<Platform::Button>();
        list = std::make_shared<ScriptedList>();
        // The order fixes the indexes: unit 12 is 0, unit 9 is 1 and unit 5, the favourite, is 2.
        // With the favourite away from 0, centring on it differs from falling back to the first
        // unit.
        for (int id : {12, 9, 5}) list->units.push_back(VO::UnitVOs::FindById(id));
        choice->_SortMainController = list;
        profile->_CharacterSelectController = choice;
    }
    void TearDown() override {
        // The fixture's references to the two controllers are dropped before the base class takes
        // the field down.
        profile.reset();
        choice.reset();
        FieldFixture::TearDown();
    }
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }
    // Long enough for a request that went out to arrive.
    static void Settle() { PumpUntil([] { return false; }, std::chrono::milliseconds(300)); }
    // Counts from the start of the test, so a later check has to include the posts made before it.
    int FavouritePosts() { return server->CountHttp("/api/players/favorite_unit"); }

    std::shared_ptr<RecordingHome> home;
    std::shared_ptr<MyProfileController> profile;
    std::shared_ptr<CharacterSelectController> choice;
    std::shared_ptr<ScriptedList> list;
};

TEST_F(FavouriteChoiceTest, TheProfileHoldsTheFieldInputOnceUntilItsBackgroundIsTapped) {
    int refreshed = 0;
    profile->SetStatus([&] { ++refreshed; });
    profile->SetStatus([&] { ++refreshed; });  // opened twice: still one lock
    Step();
    EXPECT_TRUE(profile->object()->activeSelf());
    EXPECT_TRUE(input->IsLocked());
    EXPECT_EQ(profile->PlayerIdText->text, "123456789");
    // One close has to free the input although the profile was opened twice; a lock taken on each
    // opening would leave the field locked here.
    profile->_backGround->onClick.Invoke();
    EXPECT_FALSE(profile->object()->activeSelf());
    EXPECT_FALSE(input->IsLocked());
    // Invoke runs the listeners directly, so the tap arrives even though the panel is already
    // hidden.
    profile->_backGround->onClick.Invoke();  // a second tap gives back nothing it does not hold
    EXPECT_FALSE(input->IsLocked());
}

TEST_F(FavouriteChoiceTest, TheChoiceCentresOnTheFavouriteAndPutsTheChatAndStaminaAway) {
    profile->SetStatus(nullptr);
    Step();
    profile->UnitChoiceButton->onClick.Invoke();
    EXPECT_TRUE(choice->object()->activeSelf());
    // Favourite code 1010 belongs to unit 5, which stands at index 2 of the list.
    EXPECT_EQ(list->centred, 2);
    ASSERT_TRUE(choice->selectedUnit());
    EXPECT_EQ(choice->selectedUnit()->id, 5);
    EXPECT_EQ(list->shown, std::vector<int>{5});
    EXPECT_FALSE(home->chatShown);
    EXPECT_FALSE(home->staminaShown);
    Step();
    choice->_backGround->onClick.Invoke();
    EXPECT_FALSE(choice->object()->activeSelf());
    EXPECT_TRUE(home->chatShown);
    EXPECT_TRUE(home->staminaShown);
    // A favourite that is not in the list opens on the first unit.
    VO::PlayerState::MyPlayer()->favorite_unit_code = 9999;
    // Code 9999 matches no unit, so the search falls back to index 0. Reopening also shows that
    // the choice works again after being closed by its background.
    profile->UnitChoiceButton->onClick.Invoke();
    EXPECT_EQ(list->centred, 0);
}

TEST_F(FavouriteChoiceTest, AnotherUnitIsSentAndThePanelsRefreshOnTheReplyTheSameUnitSendsNothing) {
    int refreshed = 0;
    profile->SetStatus([&] { ++refreshed; });
    Step();
    // The same unit: the choice closes and nothing goes out.
    profile->UnitChoiceButton->onClick.Invoke();
    choice->UnitDecidedButton->onClick.Invoke();
    EXPECT_FALSE(choice->object()->activeSelf());
    // That nothing was sent can only be shown by waiting: the full 300 ms pass before the count is
    // read.
    Settle();
    EXPECT_EQ(FavouritePosts(), 0);

    profile->UnitChoiceButton->onClick.Invoke();
    // Stands for the player moving the list to index 1; the choice selects that unit and shows its
    // details.
    list->action(1);  // unit 9
    EXPECT_EQ(list->shown.back(), 9);
    choice->UnitDecidedButton->onClick.Invoke();
    auto posts = Await("/api/players/favorite_unit");
    ASSERT_EQ(posts.size(), 1u);
    // The request carries the unit code, 2010, and not the unit's id, 9.
    EXPECT_EQ(boost::json::parse(posts[0].body).at("unit_code").as_int64(), 2010);
    EXPECT_TRUE(PumpUntil([&] { return refreshed == 1; }));
    // Read only after the refresh has run, as the favourite changes with the reply and not with
    // the tap.
    EXPECT_EQ(VO::PlayerState::MyPlayer()->favorite_unit_code, 2010);
    // The decide button was bound until the choice closed: a stray click sends nothing.
    choice->UnitDecidedButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(FavouritePosts(), 1);
}

TEST_F(FavouriteChoiceTest, AnEmptyListOpensEmptyAndItsDecisionSendsNothing) {
    // Emptied before the choice opens, so there is no favourite to find and no first unit to fall
    // back to.
    list->units.clear();
    profile->SetStatus(nullptr);
    Step();
    profile->UnitChoiceButton->onClick.Invoke();
    EXPECT_FALSE(choice->selectedUnit());
    // With no unit selected the button must cope with a null selection and send no request.
    choice->UnitDecidedButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(FavouritePosts(), 0);
}

// The header's panel passes its own refresh to the profile, and the refresh reaches the
// profile's face as well.
TEST_F(FavouriteChoiceTest, ThePlayerPanelOpensTheProfileWithItsRefresh) {
    // A panel with just the parts this test needs, joined to the fixture's profile in place of one
    // built by the header.
    auto root = SceneObject::Create("PlayerInfo");
    auto panel = root->AddComponent<PlayerInfoController>();
    panel->PlayerName = SceneObject::Create("Name", root)->AddComponent<Platform::Text>();
    panel->MyProfileTop = profile->object();
    panel->_MyProfileController = profile;
    Step();
    panel->OnClickPlayerProfileButton();
    EXPECT_TRUE(profile->object()->activeSelf());
    EXPECT_TRUE(input->IsLocked());
    // Changed in the player's data only, after the profile is open. The panel's text can follow
    // only if its own refresh runs, which makes the name a marker for the callback.
    VO::PlayerState::MyPlayer()->name = "Renamed";
    profile->UnitChoiceButton->onClick.Invoke();
    list->action(0);  // unit 12
    choice->UnitDecidedButton->onClick.Invoke();
    // Waits for the text and not for the request, because the refresh comes after the reply.
    EXPECT_TRUE(PumpUntil([&] { return panel->PlayerName->text == "Renamed"; }));
    EXPECT_EQ(VO::PlayerState::MyPlayer()->favorite_unit_code, 3010);
}

}  // namespace

namespace {

// The profile and the choice as the header bar builds them, on the unit screens' sort bar:
// a tap on another unit's icon and the decide button send it.
TEST_F(FavouriteChoiceTest, TheHeadersChoiceDecidesAnotherUnitFromItsIcons) {
    // Uses the controllers that the header builds, so the fixture's profile, choice and scripted
    // list play no part here; the recording home still does.
    auto header = Quillmere::Voranth2::Menu::HeaderManager::Build(SceneObject::Create("Canvas"));
    header->object()->SetActive(true);
    Step();
    // Opens the profile through the header, which also passes on the refresh, so SetStatus is not
    // called here.
    header->ShowMyProfile();
    auto info = header->playerInfo->GetComponent<PlayerInfoController>();
    auto built = info->_MyProfileController;
    Step();
    Platform::Tap(built->UnitChoiceButton->object());
    auto select = built->_CharacterSelectController;
    ASSERT_TRUE(select->selectedUnit());
    EXPECT_EQ(select->selectedUnit()->id, 5);
    EXPECT_FALSE(home->staminaShown);
    Step(3);
    // Stays null if no visible icon has index 1, and the assertion after the loop then ends the
    // test before a null is used.
    std::shared_ptr<Quillmere::Voranth2::Scenes::Shared::UnitIconController> other;
    for (const auto& cell :
         built->UnitChoiceTop->GetComponentsInChildren<Quillmere::Voranth2::Scenes::Shared::UnitIconController>())
        if (cell->object()->activeInHierarchy() && cell->UnitIconIndex == 1) other = cell;
    ASSERT_TRUE(other);
    Platform::Tap(SceneObjectExtensions::FindDeep(other->object(), "UnitIconButton", true));
    ASSERT_TRUE(select->selectedUnit());
    // The expected unit is read from the list's own order, so the test does not depend on how the
    // sort bar arranges the units.
    const auto chosen = select->_SortMainController->SortUnitList().at(1);
    EXPECT_EQ(select->selectedUnit(), chosen);
    // The chosen unit must differ from the favourite: deciding on the same one sends nothing, and
    // the wait for a post below would fail for the wrong reason.
    ASSERT_NE(chosen->id, 5);
    Platform::Tap(select->UnitDecidedButton->object());
    auto posts = Await("/api/players/favorite_unit");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(boost::json::parse(posts[0].body).at("unit_code").as_int64(), chosen->unit_code);
    // Deciding closes the choice just as the background does, so the stamina area hidden on
    // opening is shown again.
    EXPECT_TRUE(home->staminaShown);
}

}  // namespace
