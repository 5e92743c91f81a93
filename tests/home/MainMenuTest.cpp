/*
 * Exercises the home's main menu end to end inside the shell fixture's scene, partly by calling
 * its controller and partly by tapping at screen positions, where whatever lies topmost takes the
 * tap. The menu comes from the canvas manager hidden, so the tests that open it first activate its
 * object. Opening, closing and the child screens are then judged by badges, animator states,
 * header parts and raycasts. The notice flags, current field, master data and world maps are
 * static state shared between tests, so a test that depends on one sets it before opening.
 * Download tests follow the same menu into its confirmation and progress screens.
 */
#include <gtest/gtest.h>

#include "model/player/NoticeIconVO.h"
#include "root/AppMain.h"
#include "model/field/FieldVO.h"
#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "home/HomeBannerManager.h"
#include "home/MainMenuScreenController.h"
#include "home/CanvasManager.h"
#include "home/MainMenuServices.h"
#include "scenes/ShellFixture.h"
#include "home/DownloadConfirmationWindow.h"
#include "home/DownloadFiles.h"
#include "home/FirstDownloadSceneController.h"
#include "home/HeaderManager.h"
#include "items/inventory/ItemListController.h"
#include "field/ui/QuestListController.h"
#include "core/assets/AssetTestCatalog.h"
#include "model/field/WorldMapVO.h"
#include "model/master/MasterVO.h"

using Quillmere::Voranth2::Scenes::CanvasManager;
using Quillmere::Voranth2::Scenes::HomeBannerManager;
using Quillmere::Voranth2::Scenes::MainMenuButtonManager;
using Quillmere::Voranth2::Scenes::MainMenuScreenController;
using Quillmere::Voranth2::VO::NoticeIconVO;

namespace {

// Returns whatever a tap at the object's own screen position would meet first. The object itself
// comes back when it is uncovered, another object when something lies over it, and null when
// nothing is hit.
std::shared_ptr<Platform::SceneObject> TopAt(const Platform::SceneObject& o) {
    auto& events = Platform::EventSystem::Current();
    return events.RaycastAt(Platform::EventSystem::ScreenPositionOf(o));
}

// The notice flags are static and outlive a test, so they are reset on both sides: before, against
// leftovers of earlier tests, and after, so that badges switched on here do not reach other
// suites.
class MainMenuTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellTest::ShellFixture::SetUp();
        NoticeIconVO::Reset();
    }
    void TearDown() override {
        NoticeIconVO::Reset();
        ShellTest::ShellFixture::TearDown();
    }
};

// The flags alone change nothing on screen: setting one while the menu is closed leaves its badge
// off, and opening the menu is what copies the flags to the badges.
TEST_F(MainMenuTest, TheHubIsMadeOnceHiddenAndItsBadgesFollowTheFlagsWhenItOpens) {
    auto hub = CanvasManager::Instance()->mainMenu();
    ASSERT_TRUE(hub);
    // A second call must hand back the same menu, since its buttons and child screens hang on that
    // one instance.
    EXPECT_EQ(CanvasManager::Instance()->mainMenu(), hub);
    EXPECT_FALSE(hub->object()->activeSelf());
    hub->object()->SetActive(true);
    NoticeIconVO::present_box_exist_flg = true;
    NoticeIconVO::enemy_catalog_can_receive_reward_flg = true;
    auto& b = *hub->buttonManager;
    EXPECT_FALSE(MainMenuButtonManager::BadgeShown(b.presentboxButton));
    hub->OpenMainMenuWithNaviKo();
    EXPECT_TRUE(hub->menuOpen());
    EXPECT_TRUE(MainMenuButtonManager::BadgeShown(b.presentboxButton));
    EXPECT_TRUE(MainMenuButtonManager::BadgeShown(b.catalogButton));
    // These two flags were left at their reset value, so their badges must stay off while the two
    // set ones come on.
    EXPECT_FALSE(MainMenuButtonManager::BadgeShown(b.guildButton));
    EXPECT_FALSE(MainMenuButtonManager::BadgeShown(b.achievementButton));
    // Clears the badges on the open menu, without closing and opening it again.
    hub->SetOffNoticeIcon();
    EXPECT_FALSE(MainMenuButtonManager::BadgeShown(b.presentboxButton));
    // Without a current field the party button is not usable.
    b.SetAllButtonActive();
    EXPECT_FALSE(b.partyButton->interactable);
    EXPECT_TRUE(b.gachaButton->interactable);
}

// No frame is advanced between a call and its check, so each state has to be in force by the time
// the call returns. The two ways of opening differ: with the navi the menu plays "menu_open",
// without it "navi_off_menu_open".
TEST_F(MainMenuTest, TheHubAndItsButtonsPlayTheirStates) {
    auto hub = CanvasManager::Instance()->mainMenu();
    hub->object()->SetActive(true);
    // Reads the state name of animator layer 0. The object must carry an Animator, as the result
    // of GetComponent is used unchecked.
    auto state = [](const std::shared_ptr<Platform::SceneObject>& o) {
        return o->GetComponent<Platform::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    };
    hub->OpenMainMenuWithNaviKo();
    EXPECT_EQ(state(hub->object()), "menu_open");
    // Hidden, the menu rests in its blank state.
    hub->CloseMainMenu();
    EXPECT_EQ(state(hub->object()), "menu_dummy");
    auto& b = *hub->buttonManager;
    hub->OpenMainMenu();
    EXPECT_EQ(state(hub->object()), "navi_off_menu_open");
    b.ButtonFocus(b.gachaButton);
    EXPECT_EQ(state(b.gachaButton->object()), "ButtonShine_start");
    b.ButtonStopFocus(b.gachaButton);
    EXPECT_EQ(state(b.gachaButton->object()), "ButtonShine_stop");
}

TEST_F(MainMenuTest, TheCatalogBadgeSwitchMakesTheMainMenuWhenThereIsNoneYet) {
    // No main menu yet: the one the canvas may have set up is gone.
    if (auto held = MainMenuScreenController::Instance()) Platform::DestroyImmediate(held->object());
    // The immediate destroy matters here: the instance has to be gone before the switch is called,
    // or the test would only see the old menu again.
    ASSERT_FALSE(MainMenuScreenController::Instance());
    // Even switching the badge off needs a menu to act on, so passing false is enough to have one
    // made.
    Quillmere::Voranth2::Scenes::MainMenuServices().SetCatalogNoticeIcon(false);
    auto made = MainMenuScreenController::Instance();
    ASSERT_TRUE(made) << "the switch made the menu";
    EXPECT_FALSE(MainMenuButtonManager::BadgeShown(made->buttonManager->catalogButton));
}

TEST_F(MainMenuTest, TheItemListButtonOpensTheInventoryWithoutTheHeadersPlayerInfoAndAPUntilItCloses) {
    auto hub = CanvasManager::Instance()->mainMenu();
    hub->object()->SetActive(true);
    hub->OpenMainMenuWithNaviKo();
    auto header = Quillmere::Voranth2::Menu::HeaderManager::Instance();
    ASSERT_TRUE(header && header->playerInfo && header->staminaRootObject);
    // Both header parts are switched on first; otherwise a part that was already hidden would pass
    // the check without the inventory having hidden it.
    header->playerInfo->SetActive(true);
    header->staminaRootObject->SetActive(true);
    auto screen = hub->itemList();
    ASSERT_TRUE(screen);
    // The inventory screen already exists before its button is pressed, but inactive.
    EXPECT_FALSE(screen->object()->activeSelf());
    // Sounds are counted from this baseline, because the start-up or the opening may already have
    // played the same one.
    const int decide = Plays("se_decide");
    // Invokes the click handler directly, so this test does not depend on what lies over the
    // button. The quest list test below goes through a real tap instead.
    hub->buttonManager->itemListButton->onClick.Invoke();
    EXPECT_TRUE(screen->object()->activeSelf());
    EXPECT_EQ(screen->_ItemText->text, "持ち物");
    EXPECT_FALSE(header->playerInfo->activeSelf());
    EXPECT_FALSE(header->staminaRootObject->activeSelf());
    EXPECT_EQ(Plays("se_decide"), decide + 1);
    // Closing through the menu, not through the inventory screen, is what has to bring both header
    // parts back.
    hub->CloseItemList();
    EXPECT_FALSE(screen->object()->activeSelf());
    EXPECT_TRUE(header->playerInfo->activeSelf());
    EXPECT_TRUE(header->staminaRootObject->activeSelf());
}

TEST_F(MainMenuTest, TheQuestListButtonHidesThePlayerInfoUntilTheListsBackgroundIsTapped) {
    auto hub = CanvasManager::Instance()->mainMenu();
    hub->object()->SetActive(true);
    hub->OpenMainMenuWithNaviKo();
    Step();
    auto header = Quillmere::Voranth2::Menu::HeaderManager::Instance();
    ASSERT_TRUE(header && header->playerInfo);
    header->playerInfo->SetActive(true);
    auto button = hub->buttonManager->questListButton;
    ASSERT_TRUE(button);
    const int decide = Plays("se_decide");
    // A tap by position has to reach the button, so this also proves that nothing covers it.
    ASSERT_EQ(Platform::Tap(button->object()), Platform::PointerResult::Delivered);
    EXPECT_FALSE(header->playerInfo->activeSelf());
    // The open list is recognised by catching taps, and the closed one further down by no longer
    // doing so.
    EXPECT_TRUE(hub->questListController->catchingTaps());
    EXPECT_EQ(Plays("se_decide"), decide) << "the quest list opens without a sound";
    // The list's background, beside its three entries.
    auto background = hub->questListController->_backGround;
    auto list = background->GetComponent<Platform::RectTransform>();
    ASSERT_TRUE(list);
    // A point 20 units inside the background's upper left corner. The list's position counts from
    // the middle of the screen, and adding (640, 360) turns it into screen coordinates with y
    // upwards. A list of 400 by 300 anchored at (0, 0) gives (-180, 130) and so the point (460,
    // 490).
    const auto corner = hub->questListController->object()->GetComponent<Platform::RectTransform>()->anchoredPosition +
                        glm::vec2(-list->sizeDelta.x / 2 + 20.0f, list->sizeDelta.y / 2 - 20.0f) + glm::vec2(640.0f, 360.0f);
    ASSERT_EQ(Platform::EventSystem::Current().TapAt(corner), Platform::PointerResult::Delivered);
    EXPECT_FALSE(hub->questListController->catchingTaps());
    EXPECT_TRUE(header->playerInfo->activeSelf());
}

// The banner strip and the quest menu are both shown while the menu is open: each of the
// quest menu's entries and a banner take their own taps.
TEST_F(MainMenuTest, TheQuestMenusEntriesAndTheBannersEachTakeTheirTaps) {
    // The start-up's connection modal would take the taps meant for the menu; the short advance
    // lets it go before anything is tapped.
    CanvasManager::Instance()->HideHTTPConnectionModal(false);
    Advance(0.3);
    // CurrentFieldVO returns a reference to shared state, so this assignment clears the field for
    // everything that reads it.
    Quillmere::Voranth2::AppMain::CurrentFieldVO() = nullptr;
    Quillmere::Voranth2::AppMain::TutorialVO().UpdateTutorial(-1);  // past the tutorial: every entry shown
    auto hub = CanvasManager::Instance()->mainMenu();
    hub->object()->SetActive(true);
    hub->OpenMainMenuWithNaviKo();
    // A banner page in the strip, as the banner list's set-up makes it.
    auto banners = hub->homeBannerManager;
    ASSERT_TRUE(banners && banners->_listItemTemplate);
    // The strip is switched on by hand and given one page from its own template, so the test has a
    // banner without loading a banner list.
    banners->_ScrollViewWithPagenation->SetActive(true);
    auto page = Platform::Instantiate(banners->_listItemTemplate->object(), banners->_bannerListParent, false);
    page->SetActive(true);
    // One frame runs with the new page in place before positions are compared.
    Step();
    auto quests = hub->questListController;
    ASSERT_EQ(Platform::Tap(hub->buttonManager->questListButton->object()), Platform::PointerResult::Delivered);
    // Each entry must be active all the way up its parents and also topmost at its own position.
    // An entry that shows but lies under the banner strip passes the first check and fails the
    // second, and the message then names what covers it.
    for (const auto& entry : {quests->_mainQbj, quests->_freeQobj, quests->_goTownObj}) {
        SCOPED_TRACE(entry->name());
        ASSERT_TRUE(entry->activeInHierarchy());
        EXPECT_EQ(TopAt(*entry), entry) << "covered by " << (TopAt(*entry) ? TopAt(*entry)->name() : "nothing");
    }
    // Checked while the quest menu is still open, since the two must not cover each other in
    // either direction.
    EXPECT_EQ(TopAt(*page), page);
}

// Outside the home a tap on the menu's background closes it; in the home, where the menu
// button is hidden and could not bring it back, it does nothing.
TEST_F(MainMenuTest, TheBackgroundClosesTheMenuOfAFieldButNotOfTheHome) {
    // Nothing over the menu: the start-up's connection overlay gone.
    CanvasManager::Instance()->HideHTTPConnectionModal(false);
    Advance(0.3);
    auto hub = CanvasManager::Instance()->mainMenu();
    hub->object()->SetActive(true);
    // Makes a field that holds nothing but its kind and installs it as the current one, replacing
    // the field of the round before.
    auto field = [](Quillmere::Voranth2::VO::FieldMasterVO::KIND kind) {
        auto f = std::make_shared<Quillmere::Voranth2::VO::FieldVO>();
        f->masterVO = std::make_shared<Quillmere::Voranth2::VO::FieldMasterVO>();
        f->masterVO->kind = kind;
        Quillmere::Voranth2::AppMain::CurrentFieldVO() = f;
    };
    using KIND = Quillmere::Voranth2::VO::FieldMasterVO::KIND;
    struct Case {
        KIND kind;
        bool closes;
    };
    // The order matters. The home follows the town, so a close handler left over from the town
    // would show up as a menu that closes, and the last case shows that closing comes back after
    // the home.
    for (const auto& c : {Case{KIND::town, true}, Case{KIND::home, false}, Case{KIND::normal_field, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        field(c.kind);
        // The background's step of the menu's set-up, run as often as fields are entered.
        hub->SetBackGround();
        // Running the set-up twice must have the same effect as running it once.
        hub->SetBackGround();
        // The home round leaves the menu open, so the round after it calls this on a menu that is
        // already open.
        hub->OpenMainMenu();
        ASSERT_TRUE(hub->menuOpen());
        hub->BackGround->object()->SetActive(true);  // the home's picture, whenever it comes
        // Low in the middle, where neither the buttons nor the quest list lie.
        ASSERT_EQ(Platform::EventSystem::Current().RaycastAt({640.0f, 160.0f}), hub->BackGround->object());
        Platform::EventSystem::Current().TapAt({640.0f, 160.0f});
        // With closes true the menu must be shut after the tap: the town expects menuOpen() to be
        // false, the home expects true.
        EXPECT_EQ(hub->menuOpen(), !c.closes);
    }
}

// The home's menu background is the current world map's picture: it shows once that arrives.
TEST_F(MainMenuTest, TheHomesMenuBackgroundShowsOnceTheWorldMapPictureIsLoaded) {
    CanvasManager::Instance()->HideHTTPConnectionModal(false);
    Advance(0.3);
    namespace VO = Quillmere::Voranth2::VO;
    // The catalog offers a single picture, and its path ends in the asset name given to the master
    // row below.
    VoranthTest::AssetTestCatalog pictures({"Assets/Quillmere/Lumivane3D/ui/Map/WorldMap/world_map_01"});
    auto master = std::make_shared<VO::MasterVO>();
    auto row = std::make_shared<VO::WorldMapMasterVO>();
    // The code ties the data together: the player's world map names world_map_code 1, this row has
    // code 1, and its asset name leads to the picture in the catalog.
    row->code = 1;
    row->asset_name = "world_map_01";
    master->WorldMapMasterVOs =
        std::make_shared<const std::vector<std::shared_ptr<VO::WorldMapMasterVO>>>(std::vector{row});
    VO::MasterVO::SetInstance(master);
    VO::WorldMapVOs::Update(boost::json::array{boost::json::object{{"id", 1}, {"world_map_code", 1}}});
    auto home = std::make_shared<VO::FieldVO>();
    home->masterVO = std::make_shared<VO::FieldMasterVO>();
    home->masterVO->kind = VO::FieldMasterVO::KIND::home;
    // Only a field of kind home is wanted here, as its background is the one taken from the world
    // map.
    Quillmere::Voranth2::AppMain::CurrentFieldVO() = home;
    auto hub = CanvasManager::Instance()->mainMenu();
    hub->object()->SetActive(true);
    hub->SetBackGround();
    hub->OpenMainMenu();
    ASSERT_TRUE(hub->menuOpen());
    // Gives the picture time to load. The background is not switched on by hand as in the test
    // above, so its being active can only come from the menu itself.
    Advance(0.2);
    EXPECT_TRUE(hub->BackGround->object()->activeSelf());
    // World maps and master data were put in through static calls, so the test empties them again
    // for those that follow.
    VO::WorldMapVOs::Update(boost::json::array{});
    VO::MasterVO::SetInstance(nullptr);
}

TEST(HomeBannerImage, OnlyAnAbsolutePathIsJoinedToTheApiBase) {
    // The base may end in a slash or not, and the result has exactly one between host and path. A
    // path without a leading slash would run into the host name: a leading dot would lengthen the
    // host, and a leading "@" would turn the base's host into the user part of the address. Such
    // paths, and an empty one, give an empty string.
    struct Case {
        const char* base;
        const char* path;
        const char* url;
    } cases[] = {
        {"https://api.test", "/banners/a.png", "https://api.test/banners/a.png"},
        {"https://api.test/", "/banners/a.png", "https://api.test/banners/a.png"},
        {"https://api.test", "banners/a.png", ""},
        {"https://api.test", "@evil.test/a.png", ""},
        {"https://api.test", ".evil.test/a.png", ""},
        {"https://api.test", "", ""},
    };
    for (auto& c : cases) EXPECT_EQ(HomeBannerManager::ImageUrl(c.base, c.path), c.url) << c.path;
}

TEST_F(MainMenuTest, NothingToDownloadRunsTheHomesActionAtOnceAndAsksAgainNextTime) {
    auto hub = CanvasManager::Instance()->mainMenu();
    int ran = 0;
    // With false for "something to download" no question is put to the player, so the action runs
    // without a button being pressed.
    Quillmere::Voranth2::Scenes::FirstDownload::DownloadConfirmationWindow::Open(false, [&] { ++ran; });
    // Several frames pass so that a second run of the action would be noticed, not only a missing
    // first one.
    Step(3);
    EXPECT_EQ(ran, 1);
    const auto& info = Quillmere::Voranth2::Scenes::FirstDownload::DownloadFiles::DownloadInfo::Instance();
    // The skipped question must not count as answered, or a later visit with files to fetch would
    // no longer ask.
    EXPECT_FALSE(info.made_decision);
}

TEST_F(MainMenuTest, AnEmptyDownloadListCompletesAtOnceAndATapRunsTheAction) {
    auto hub = CanvasManager::Instance()->mainMenu();
    hub->object()->SetActive(true);
    int completed = 0;
    // An empty list has no file whose completion could move the progress on, so the screen has to
    // reach its finished state by itself.
    hub->OpenDownloadScene({}, [&] { ++completed; });
    auto screen = hub->downloadSceneController;
    // Time for the screen to settle at 100% and for the finishing animation state to be entered.
    Advance(0.6);
    EXPECT_EQ(screen->_percentageText->text, "100%");
    EXPECT_EQ(screen->_progressText->text, "タップして進む");
    EXPECT_TRUE(screen->_tapScreen->interactable);
    EXPECT_TRUE(screen->downloadAnimator->GetCurrentAnimatorStateInfo(0).IsName("finish_downloading"));
    // Wherever the texts and the bar stand, a tap reaches the tap area.
    for (const auto& shown : {screen->_progressText->object(), screen->_percentageText->object(), screen->object()})
        EXPECT_EQ(Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*shown)),
                  screen->_tapScreen->object())
            << shown->name();
    EXPECT_EQ(Platform::Tap(screen->_tapScreen->object()), Platform::PointerResult::Delivered);
    // One run in total: reaching 100% and the tap together must not run the action twice.
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Quillmere::Voranth2::Scenes::FirstDownload::DownloadFiles::DownloadInfo::Instance().finished_download);
}

TEST_F(MainMenuTest, WhileDownloadingTheScreenKeepsTapsFromTheMenuAndItsTapClosesIt) {
    auto hub = CanvasManager::Instance()->mainMenu();
    hub->object()->SetActive(true);
    hub->OpenMainMenuWithNaviKo();
    auto gacha = hub->buttonManager->gachaButton;
    // Shows first that the button can be reached, so that the missed tap below can be put down to
    // the download screen.
    ASSERT_EQ(Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*gacha->object())),
              gacha->object());
    int completed = 0;
    // An address nothing answers for: the download fails and still counts as done.
    hub->OpenDownloadScene({"Nowhere/asset"}, [&] {
        ++completed;
        // The action closes the screen itself, as a caller would, and the checks after the tap
        // rely on that.
        hub->CloseDownloadScene();
    });
    auto screen = hub->downloadSceneController;
    EXPECT_NE(Platform::Tap(gacha->object()), Platform::PointerResult::Delivered) << "the screen lies over the menu";
    // The failed download has to be settled within this time, with the same prompt as after a
    // success; otherwise the player would be stuck on the screen.
    Advance(0.6);
    ASSERT_EQ(screen->_progressText->text, "タップして進む");
    ASSERT_EQ(Platform::EventSystem::Current().RaycastAt({640.0f, 360.0f}), screen->_tapScreen->object());
    Platform::EventSystem::Current().TapAt({640.0f, 360.0f});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(screen->object()->activeSelf());
    // Being inactive is not enough: the gacha button must be topmost again, so nothing of the
    // screen may remain over the menu.
    EXPECT_EQ(Platform::EventSystem::Current().RaycastAt(Platform::EventSystem::ScreenPositionOf(*gacha->object())),
              gacha->object());
}

}  // namespace
