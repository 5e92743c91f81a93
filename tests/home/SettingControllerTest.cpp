/*
 * Drives the settings screen with taps, swipes and slider changes, and checks what is then shown,
 * played, opened or saved. The fixture builds the screen under the main canvas and keeps its
 * volume panel in `env`; the tips viewer and the tutorial story list are reached through the
 * screen itself. Settings, master data, touches and opened addresses live in shared state, so each
 * test sets what it needs before it opens a panel. Volume changes act on the settings in memory at
 * once, while storage changes later, which is why some checks read the live settings and others go
 * through `saved()`.
 */
#include <gtest/gtest.h>

#include "core/save/SavedRecords.h"
#include "core/save/Settings.h"
#include "model/master/MasterVO.h"
#include "model/master/TipsMasterVO.h"
#include "model/player/PlayerState.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "home/EnvironmentalSetting.h"
#include "home/SettingController.h"
#include "home/TipController.h"
#include "home/TutorialStoryList.h"
#include "home/MenuServices.h"
#include "model/master/StoryMasterRows.h"
#include "home/CanvasManager.h"
#include "scenes/ShellFixture.h"

using namespace Quillmere::Voranth2;
using Quillmere::Core::LocalSaveData::Settings;
using Scenes::SettingController;

namespace {

class SettingControllerTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        // The base fixture comes first because the screen is built under the content object of the
        // canvas manager it leaves ready.
        ShellFixture::SetUp();
        screen = SettingController::Build(Scenes::CanvasManager::Instance()->mainUIContentGO());
        screen->object()->SetActive(true);
        env = screen->envSetting;
    }
    void TearDown() override {
        // Opened addresses, touches and the player are shared beyond one test. Clearing them here
        // keeps a swipe or a player name from reaching the next test, and the base fixture is
        // taken down last.
        Platform::Application::Reset();
        Platform::Input::SetTouches({});
        VO::ResetPlayerState();
        ShellFixture::TearDown();
    }
    // Drops the cached records so that the next `Settings::Instance()` has to load again. A change
    // that was made in memory but not stored is lost by this call, so a test that goes on
    // afterwards must make the change again.
    static Settings& saved() {
        // What storage holds, read afresh.
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        return Settings::Instance();
    }
    // Installs master data with `count` picture tips and one default row after them. `GiveTips(3)`
    // therefore makes four rows of which three can be shown, and `GiveTips(0)` still leaves one
    // row, which tests a list that isn't empty but has nothing to show.
    void GiveTips(int count) {
        auto master = std::make_shared<VO::MasterVO>();
        std::vector<std::shared_ptr<VO::TipsMasterVO>> rows;
        for (int i = 0; i < count; ++i) {
            rows.push_back(std::make_shared<VO::TipsMasterVO>());
            rows.back()->kind = VO::TipsMasterVO::TipsKind::Unit;
            rows.back()->image_name = "tip_a";
        }
        auto text = std::make_shared<VO::TipsMasterVO>();  // a text tip is not shown
        rows.push_back(text);
        master->TipsMasterVOs = std::make_shared<const std::vector<std::shared_ptr<VO::TipsMasterVO>>>(rows);
        VO::MasterVO::SetInstance(master);
    }
    // One touch from `from` to `to` over three frames.
    void Swipe(glm::vec2 from, glm::vec2 to) {
        // Each phase gets a frame of its own, since the screen sees just the touches set for the
        // current step. From (600, 300) to (500, 300) the middle frame reports (550, 300).
        for (auto [phase, at] : std::vector<std::pair<Platform::TouchPhase, glm::vec2>>{
                 {Platform::TouchPhase::Began, from}, {Platform::TouchPhase::Moved, (from + to) * 0.5f},
                 {Platform::TouchPhase::Ended, to}}) {
            Platform::Touch t;
            t.phase = phase;
            t.position = at;
            Platform::Input::SetTouches({t});
            Step();
        }
        // An extra frame without touches ends the gesture, so the next swipe starts from a clear
        // state.
        Platform::Input::SetTouches({});
        Step();
    }

    std::shared_ptr<SettingController> screen;
    std::shared_ptr<Scenes::EnvironmentalSetting> env;
};

TEST_F(SettingControllerTest, TheSupportAddressCarriesThePlayerAndDeviceEscapedInOrder) {
    // Spaces become %20 rather than a plus sign, and the ampersand and slash inside a value are
    // escaped so they can't split the query. The hyphen in API-34 stays as it is.
    EXPECT_EQ(SettingController::SupportUrl("https://site/supports", "A B&C", "12 3", "Android OS 14 / API-34", "Pixel 8"),
              "https://site/supports?player_name=A%20B%26C&display_id=12%203&device_os=Android%20OS%2014%20%2F%20API-34"
              "&device_model=Pixel%208");
    // Text outside ASCII is escaped byte by byte from its UTF-8 form, three bytes for each of
    // these two characters. Empty values keep their key, so the four parameters are present
    // whatever is known.
    EXPECT_EQ(SettingController::SupportUrl("s", "勇者", "", "", ""),
              "s?player_name=%E5%8B%87%E8%80%85&display_id=&device_os=&device_model=");

    auto& player = VO::PlayerState::MyPlayer();
    player->name = "Tom & Jerry";
    player->display_id = "123456789";
    Platform::Tap(screen->supportButton->object());
    ASSERT_EQ(Platform::Application::openedUrls().size(), 1u);
    const auto url = Platform::Application::openedUrls()[0];
    // A find result of 0 means the address starts with this text. The device values after it
    // depend on the platform layer, so they are left out of the comparison.
    EXPECT_EQ(url.find(ServerConfig::SUPPORT_URL() + "?player_name=Tom%20%26%20Jerry&display_id=123456789&device_os="), 0u)
        << url;
    EXPECT_NE(url.back(), '&');
    EXPECT_EQ(Plays("se_decide"), 1);
}

TEST_F(SettingControllerTest, ALevelOfZeroOpensMutedWithItsSliderUnusable) {
    // The three levels are in the order bgm, voice, se, as the slider checks below show. The mute
    // flags start false on purpose: opening the panel has to turn the bgm flag on from the level
    // of 0 alone.
    Settings::Instance().volumes = Settings::Volumes{0.0f, 0.4f, 0.6f, false, false, false};
    Platform::Tap(screen->settingButton->object());
    EXPECT_TRUE(env->object()->activeSelf());
    EXPECT_TRUE(env->bgmMuteToggle->isOn());
    EXPECT_FALSE(env->bgmVolumeSlider->interactable);
    EXPECT_TRUE(Settings::Instance().volumes.isMuteBGM);
    EXPECT_FALSE(env->seMuteToggle->isOn());
    EXPECT_TRUE(env->seVolumeSlider->interactable);
    EXPECT_FLOAT_EQ(env->seVolumeSlider->value(), 0.6f);
    EXPECT_FLOAT_EQ(env->voiceVolumeSlider->value(), 0.4f);
}

TEST_F(SettingControllerTest, MutingAndUnmutingLeavesTheLevelAtZeroWithTheSliderUsable) {
    // Voice starts at 0.8 so that a restored level would be seen. Muting overwrites it with 0 in
    // the settings and on the slider, and unmuting just clears the flag and frees the slider.
    Settings::Instance().volumes = Settings::Volumes{0.5f, 0.8f, 0.5f, false, false, false};
    env->Initialize();
    Platform::Tap(env->voiceMuteToggle->object());
    EXPECT_TRUE(Settings::Instance().volumes.isMuteVoice);
    EXPECT_FLOAT_EQ(Settings::Instance().volumes.voice, 0.0f);
    EXPECT_FLOAT_EQ(env->voiceVolumeSlider->value(), 0.0f);
    EXPECT_EQ(Plays("se_cancel"), 1);
    Platform::Tap(env->voiceMuteToggle->object());
    EXPECT_FALSE(Settings::Instance().volumes.isMuteVoice);
    EXPECT_FLOAT_EQ(Settings::Instance().volumes.voice, 0.0f);
    EXPECT_TRUE(env->voiceVolumeSlider->interactable);
}

TEST_F(SettingControllerTest, CancelPutsTheVolumesBackAndKeepsTheChatAndJoinChoices) {
    Settings::Instance().volumes = Settings::Volumes{0.5f, 0.5f, 0.5f, false, false, false};
    // Stores 0.5 as the state that cancel has to return to, and that the later reads from storage
    // compare with.
    Settings::Instance().Save();
    env->Initialize();
    env->bgmVolumeSlider->setValue(0.9f);
    EXPECT_FLOAT_EQ(Settings::Instance().volumes.bgm, 0.9f);  // heard at once
    // The chat toggle and the join choice are changed in the same visit as the volume, so one
    // cancel shows both outcomes: the volume goes from 0.9 back to 0.5, the two choices are found
    // in storage.
    Platform::Tap(env->chatSettingToggle->object());
    env->joinBattleSettingDropdown->setValue(1);
    Platform::Tap(env->cancelButton->object());
    EXPECT_FALSE(env->object()->activeSelf());
    EXPECT_FLOAT_EQ(Settings::Instance().volumes.bgm, 0.5f);
    auto& stored = saved();
    EXPECT_FLOAT_EQ(stored.volumes.bgm, 0.5f);
    EXPECT_TRUE(stored.chatSetting);
    EXPECT_EQ(stored.joinBattleSetting, 1);

    env->Initialize();
    env->seVolumeSlider->setValue(0.2f);
    EXPECT_FLOAT_EQ(saved().volumes.se, 0.5f);  // nothing stored before decide
    // The slider is moved again because `saved()` has just replaced the settings in memory with
    // the stored ones, which dropped the 0.2.
    env->seVolumeSlider->setValue(0.3f);
    Platform::Tap(env->decideButton->object());
    EXPECT_FLOAT_EQ(saved().volumes.se, 0.3f);
}

TEST_F(SettingControllerTest, TipsTurnOnLongHorizontalSwipesAndWrap) {
    Platform::Device::Mutable().screenHeight = 720;  // a tenth is 72 pixels
    GiveTips(3);
    Platform::Tap(screen->tipsButton->object());
    Step(3);
    auto tips = screen->tipController;
    ASSERT_TRUE(tips->object()->activeSelf());
    EXPECT_EQ(tips->validTipList().size(), 3u);
    EXPECT_FLOAT_EQ(tips->dragDistance(), 72.0f);
    EXPECT_EQ(tips->totalTipNumText->text, "3");
    // The main overlay is hidden while the tips are open and has to be back once they close, as
    // checked at the end.
    EXPECT_FALSE(Scenes::CanvasManager::Instance()->mainOverlayGO()->activeSelf());
    struct Case {
        glm::vec2 from, to;
        int page;
    };
    // The cases run on one viewer, so each starts from the page the one before it left: 1 to 2,
    // two refused swipes that stay on 2, back to 1, round to 3 and on to 1 again. The third case
    // moves 100 sideways and 120 upwards, so it is long enough but fails on direction.
    for (const auto& c : std::vector<Case>{
             {{600, 300}, {500, 300}, 2},   // to the left: next
             {{600, 300}, {540, 300}, 2},   // 60 px: too short
             {{600, 300}, {500, 420}, 2},   // more vertical than horizontal
             {{500, 300}, {600, 300}, 1},   // to the right: previous
             {{500, 300}, {600, 300}, 3},   // wraps to the last
             {{600, 300}, {500, 300}, 1}})  // and back to the first
    {
        Swipe(c.from, c.to);
        EXPECT_EQ(tips->currentTipNum(), c.page);
        EXPECT_EQ(tips->currentTipNumText->text, std::to_string(c.page));
    }
    Platform::Tap(tips->closeButton->object());
    EXPECT_FALSE(tips->object()->activeSelf());
    EXPECT_TRUE(Scenes::CanvasManager::Instance()->mainOverlayGO()->activeSelf());
}

TEST_F(SettingControllerTest, OneTipStaysOnTipOneAndNoTipOpensNothing) {
    GiveTips(0);
    screen->tipController->Initialize();
    Step(3);
    EXPECT_FALSE(screen->tipController->object()->activeSelf());
    GiveTips(1);
    screen->tipController->Initialize();
    Step(3);
    // With one tip, going back from the first and on from the last both wrap to tip 1, so neither
    // button may move the number.
    for (auto* button : {&screen->tipController->leftButton, &screen->tipController->rightButton}) {
        Platform::Tap((*button)->object());
        EXPECT_EQ(screen->tipController->currentTipNum(), 1);
    }
}

TEST_F(SettingControllerTest, CloseHidesTheScreen) {
    Platform::Tap(screen->closeButton->object());
    EXPECT_FALSE(screen->object()->activeSelf());
    EXPECT_EQ(Plays("se_cancel"), 1);
}

}  // namespace

namespace {

TEST_F(SettingControllerTest, TheTutorialStoriesAreListedAndATapPlaysOneAgain) {
    auto master = std::make_shared<VO::MasterVO>();
    std::vector<std::shared_ptr<VO::StoryMasterVO>> rows;
    // Story 12 lies between the two tutorial stories, so a list that ignored the flag or stopped
    // at the first miss would give other titles.
    for (auto [code, tutorial] : std::vector<std::pair<int, bool>>{{11, true}, {12, false}, {13, true}}) {
        rows.push_back(std::make_shared<VO::StoryMasterVO>());
        rows.back()->code = code;
        rows.back()->title = "Story " + std::to_string(code);
        rows.back()->tutorial_flg = tutorial;
    }
    master->StoryMasterVOs = std::make_shared<const std::vector<std::shared_ptr<VO::StoryMasterVO>>>(rows);
    VO::MasterVO::SetInstance(master);
    std::vector<int> played;
    // The callback holds a reference to the local `played`, so it must not stay in the shared
    // services after this test; the reset at the end removes it.
    Menu::MenuServices::Instance().playStory = [&](int code) { played.push_back(code); };
    Platform::Tap(screen->tutorialButton->object());
    Step(2);
    auto list = screen->tutorialStoryList;
    std::vector<std::string> titles;
    std::shared_ptr<Scenes::TutorialStoryCell> second;
    // The list can hold cells of another type or cells that are switched off, so the loop takes
    // just active story cells. The cell for code 13 is found by its row, not by its place.
    for (auto& base : list->cells)
        if (auto cell = std::dynamic_pointer_cast<Scenes::TutorialStoryCell>(base); cell && cell->object()->activeSelf()) {
            titles.push_back(cell->title->text);
            if (cell->masterVO() && cell->masterVO()->code == 13) second = cell;
        }
    EXPECT_EQ(titles, (std::vector<std::string>{"Story 11", "Story 13"}));
    ASSERT_TRUE(second);
    Platform::Tap(second->button->object());
    EXPECT_EQ(played, std::vector<int>{13});
    Platform::Tap(list->closeButton->object());
    EXPECT_TRUE(list->tableData.empty());
    Menu::MenuServices::Reset();
}

}  // namespace
