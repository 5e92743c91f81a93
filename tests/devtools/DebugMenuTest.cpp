/*
 * Drives the debug menu by taps in a running scene and checks what each control does to the
 * scene's objects, the key-value store and the socket logs. The fixture brings a saved account to
 * the home and then lays the menu scene over it, so objects of both scenes exist at once. A test
 * taps an object by name, pumps the loop where the effect needs frames, and reads the result from
 * the scene, the store or AppMain. Device settings and the store are shared by the process, so the
 * order of set-up and the clean-up matter.
 */
#include <gtest/gtest.h>

#include "core/debug/Logger.h"
#include "core/debug/SaveClear.h"
#include "core/save/DebugStatus.h"
#include "core/util/UtilsLog.h"
#include "devtools/DevelopmentScenes.h"
#include "devtools/Launchers.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Toggle.h"
#include "root/StartupFlowFixture.h"

using Quillmere::Core::LocalDebug::Logger;
using Quillmere::Core::LocalDebug::SaveClear;
using Quillmere::Core::LocalSaveData::DebugStatus;
using Quillmere::Voranth2::AppMain;
using VoranthTest::PumpFor;
using VoranthTest::PumpUntil;

namespace {

// The debug menu over the home of a signed-in player, in a development build.
class DebugMenuTest : public ShellTest::StartupFlowFixture {
protected:
    // The development flag is set before the home opens, and the menu scene is registered before
    // it is loaded by name. The additive load keeps the home underneath, and the short pump gives
    // the new scene's components frames to start.
    void SetUp() override {
        StartupFlowFixture::SetUp();
        Platform::Device::Mutable().isDevelopmentBuild = true;
        Quillmere::Voranth2::Development::DevelopmentScenes::Register();
        SavedAccountToHome();
        Platform::SceneManager::Instance().LoadScene("DebugMenu", Platform::LoadSceneMode::Additive);
        PumpFor(std::chrono::milliseconds(50));
    }
    // The device settings outlive the fixture, so the flag goes back to the build's defaults here;
    // otherwise a later test could start as a development build.
    void TearDown() override {
        Platform::Device::Configure(Platform::Device::BuildDefaults());
        StartupFlowFixture::TearDown();
    }
    static std::shared_ptr<Platform::SceneObject> Object(const std::string& name) {
        return Platform::SceneManager::Instance().Find(name);
    }
    // False both for an object that does not exist and for one that is inactive, so a false result
    // alone does not prove that the object was ever made.
    static bool Shown(const std::string& name) {
        auto o = Object(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(DebugMenuTest, TheLogPanelOpensOnItsButtonWithTheLogAndATapOnItClosesIt) {
    auto logger = Platform::SceneManager::Instance().FindObjectOfType<Logger>();
    ASSERT_TRUE(logger);
    // The static handle is weak: it does not keep the logger alive, and it has to lead to the very
    // component found in the scene.
    EXPECT_EQ(Quillmere::Core::Util::Utils::logger.lock(), logger);
    ASSERT_TRUE(Shown("LoggerOpenButton"));  // revealed in a development build
    EXPECT_FALSE(Shown("LogPanel"));

    // Logged while the panel is still closed, so the panel has to show what was collected before
    // it opened.
    Platform::Log::Warning("a tester's warning");
    TapWhenReady("LoggerOpenButton");
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Shown("LogPanel"));
    EXPECT_FALSE(Shown("LoggerOpenButton"));
    auto text = logger->_text.get();
    ASSERT_TRUE(text);
    EXPECT_NE(text->text.find("<color=yellow>a tester's warning</color>"), std::string::npos) << text->text;

    TapWhenReady("LogPanel");
    // No frames are pumped after this tap, so the panel and the button must have changed places by
    // the time the tap returns.
    EXPECT_FALSE(Shown("LogPanel"));
    EXPECT_TRUE(Shown("LoggerOpenButton"));

    // The root's development buttons are the menu's: hidden on the root's word.
    AppMain::Instance()->DisableLoggerButton();
    AppMain::Instance()->DisableCacheClearButton();
    EXPECT_FALSE(Shown("LoggerOpenButton"));
    EXPECT_FALSE(Shown("SaveClearButtons"));
}

TEST_F(DebugMenuTest, TheSaveClearsForgetTheSoloSaveAtOnceAndEverythingOnlyAfterYes) {
    auto& store = Platform::KeyValueStore::Current();
    // Two keys tell the buttons apart: the solo save goes with the first one, while the settings
    // key has to outlast it and go only with the full clear.
    store.Set(SaveClear::kSoloSaveKey, "{}");
    store.Set("Quillmere.Core.LocalSaveData.Settings", "{}");
    store.Save();
    TapWhenReady("ClearSaveButton");
    EXPECT_FALSE(store.Has(SaveClear::kSoloSaveKey));
    EXPECT_TRUE(store.Has("Quillmere.Core.LocalSaveData.Settings"));

    TapWhenReady("ClearAllSaveDataButton");
    ASSERT_TRUE(PumpUntil([] { return !WindowTexts().empty(); }, std::chrono::seconds(5)));
    // rfind with position 0 can match only at the start, so this is a prefix test: the result is 0
    // when the window begins with the sentence, whatever follows it.
    EXPECT_EQ(WindowTexts().front().rfind("ローカルに保存してあるAsset以外の全てのデータを削除します。", 0), 0u);
    TapWhenReady("NoButton");
    // The old window has to be gone before the next tap, or the second question could not be told
    // from the first.
    ASSERT_TRUE(PumpUntil([] { return WindowTexts().empty(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(store.Has("Quillmere.Core.LocalSaveData.Settings"));

    TapWhenReady("ClearAllSaveDataButton");
    TapWhenReady("YesButton");
    EXPECT_FALSE(store.Has("Quillmere.Core.LocalSaveData.Settings"));
}

TEST_F(DebugMenuTest, EachSocketLogToggleSavesItsSwitchAndTurnsItsOwnSocketsLogOnlyOffAndOn) {
    // Each row ties a toggle to its saved flag, by pointer to member, and to a probe of the
    // socket's logger. The lambdas capture nothing, so they convert to plain function pointers.
    const std::tuple<const char*, bool DebugStatus::*, bool (*)()> cases[] = {
        {"FieldWsLogToggle", &DebugStatus::FieldWsLogDisable, [] { return AppMain::FieldWSProxy().loggerEnabled(); }},
        {"BattleWsLogToggle", &DebugStatus::BattleWsLogDisable, [] { return AppMain::BattleWSProxy().loggerEnabled(); }}};
    for (const auto& [name, disable, logging] : cases) {
        auto toggle = Object(name) ? Object(name)->GetComponent<Platform::Toggle>() : nullptr;
        ASSERT_TRUE(toggle) << name;
        // Toggle and flag run opposite ways: an on toggle means logging, while the saved flag is a
        // Disable one. The first tap therefore gives flag true and logger off, the second flag
        // false and logger on.
        EXPECT_TRUE(toggle->isOn());
        TapWhenReady(name);
        EXPECT_TRUE(DebugStatus::Instance().*disable) << name;
        EXPECT_FALSE(logging()) << name;
        DebugStatus::ForgetCached();  // read again from the store, as the next start does
        EXPECT_TRUE(DebugStatus::Instance().*disable) << name;
        TapWhenReady(name);
        EXPECT_FALSE(DebugStatus::Instance().*disable) << name;
        EXPECT_TRUE(logging()) << name;
    }
    // The loop leaves both logs on, so tapping one toggle now shows that the other socket's log is
    // not touched.
    TapWhenReady("FieldWsLogToggle");
    EXPECT_FALSE(AppMain::FieldWSProxy().loggerEnabled());
    EXPECT_TRUE(AppMain::BattleWSProxy().loggerEnabled());
}

TEST_F(DebugMenuTest, TheDebugModeButtonHidesAndShowsTheLaunchersTogether) {
    const char* launchers[] = {"BattleCodeField", "GoBattleButton", "RaidIdField", "GoStoryButton", "GoTownButton",
                               "QuestDropdown"};
    // The menu's own: the home has a town button of that name too.
    auto menu = Object("DebugMenu");
    ASSERT_TRUE(menu);
    auto shown = [&](const char* name) {
        auto o = menu->FindChild(name);
        return o && o->activeInHierarchy();
    };
    for (const char* name : launchers) EXPECT_TRUE(shown(name)) << name;
    TapWhenReady("DebugModeButton");
    for (const char* name : launchers) EXPECT_FALSE(shown(name)) << name;
    // The log button is not one of the launchers and stays visible while they are hidden.
    EXPECT_TRUE(Shown("LoggerOpenButton"));
    TapWhenReady("DebugModeButton");
    for (const char* name : launchers) EXPECT_TRUE(shown(name)) << name;
}

}  // namespace
