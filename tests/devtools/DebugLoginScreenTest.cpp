#include <gtest/gtest.h>

#include "BuildSettings.h"

#include "core/save/LoginID.h"
#include "devtools/DebugLoginScreen.h"
#include "devtools/DevelopmentScenes.h"
#include "platform/device/Device.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/EventSystem.h"
#include "root/StartupFlowFixture.h"

using Quillmere::Core::LocalSaveData::LoginID;
using Quillmere::Voranth2::Development::DebugLogin;

using Quillmere::Voranth2::AppMain;
using VoranthTest::PumpFor;
using VoranthTest::PumpUntil;

namespace {

class DebugLoginScreenTest : public ShellTest::StartupFlowFixture {
protected:
    void SetUp() override {
        StartupFlowFixture::SetUp();
        Quillmere::Voranth2::Development::DevelopmentScenes::Register();
    }
    void TearDown() override {
        Platform::Device::Reset();
        StartupFlowFixture::TearDown();
    }
    std::shared_ptr<DebugLogin> Open() {
        Platform::SceneManager::Instance().LoadScene("DebugLogin");
        PumpFor(std::chrono::milliseconds(20));
        return DebugLogin::Instance();
    }
    static void ExpectNoSavedId(const DebugLogin& screen) {
        EXPECT_EQ(screen._uuidField->text(), "");
        EXPECT_TRUE(screen._createPlayerButton->interactable);
        EXPECT_FALSE(screen._uuidLoginButton->interactable);
    }
    // Pumps for that long, counting each newly active scene of that name.
    int CountActivations(const std::string& name, std::chrono::milliseconds span) {
        int count = 0;
        auto last = Platform::SceneManager::Instance().activeScene();
        const auto until = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < until) {
            PumpFor(std::chrono::milliseconds(5));
            auto active = Platform::SceneManager::Instance().activeScene();
            if (active != last && active && active->name() == name) ++count;
            last = active;
        }
        return count;
    }
    static boost::json::object BodyOf(const VoranthTest::ReceivedRequest& r) {
        return boost::json::parse(r.body).as_object();
    }
};

TEST(DebugLoginParse, OnlyAWholeDecimalIntegerIsAUserId) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"4711", 4711}, {"-3", -3}, {"0", 0},   {"12a", std::nullopt}, {"x", std::nullopt},
        {"", std::nullopt}, {" 12", std::nullopt}, {"99999999999", std::nullopt}, {"1.5", std::nullopt}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(DebugLogin::ParseUserId(text), expected) << text;
}

TEST_F(DebugLoginScreenTest, WithoutASavedIdOnlyPlayerCreationIsUsableAndAnOverwriteSwapsThemAtOnce) {
    auto screen = Open();
    ASSERT_TRUE(screen);
    ExpectNoSavedId(*screen);

    screen->_uuidField->setText("abc");
    screen->OnClickUuidOverwrite();
    EXPECT_FALSE(screen->_createPlayerButton->interactable);
    EXPECT_TRUE(screen->_uuidLoginButton->interactable);
    // Saved at once: a fresh read of the store has it.
    LoginID::ForgetCached();
    EXPECT_EQ(LoginID::Instance().uuid.value_or(""), "abc");

    screen->OnClickUuidDelete();
    ExpectNoSavedId(*screen);
    LoginID::ForgetCached();
    EXPECT_FALSE(LoginID::Instance().uuid.has_value());

    // Saved as empty text counts as none.
    screen->_uuidField->setText("");
    screen->OnClickUuidOverwrite();
    ExpectNoSavedId(*screen);
}

TEST_F(DebugLoginScreenTest, AUserIdSignInSendsTheIdAsTextAndTwoCompletedSignInsHandOverOnce) {
    Platform::Device::Mutable().isDevelopmentBuild = true;
    Game({{"scenario", {{"playerCreated", true}}}});
    AppMain::TutorialVO().UpdateTutorial(-1);
    auto screen = Open();
    ASSERT_TRUE(screen);
    screen->_ipaddrInputField->setText(server->HttpUrl(""));
    screen->_inputField->setText("12a");
    screen->OnClickUserIdLogin();
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Count("/api/users/debug_login"), 0);

    // Two chains side by side, both calling back to this screen.
    screen->_inputField->setText("4711");
    screen->OnClickUserIdLogin();
    screen->OnClickUserIdLogin();
    ASSERT_TRUE(WaitScene("Home"));
    EXPECT_EQ(CountActivations("Home", std::chrono::milliseconds(1500)), 0);
    EXPECT_EQ(Count("/api/users/debug_login"), 2);
    const auto first = server->Requests().at(0);
    EXPECT_EQ(first.path, "/api/users/debug_login");
    EXPECT_EQ(BodyOf(first).at("user_id"), boost::json::value("4711"));
    EXPECT_FALSE(AppMain::Instance()->isExistingUser);
}

TEST_F(DebugLoginScreenTest, EachPresetButtonPutsItsBuildAddressIntoTheHostFieldAndNothingElse) {
    auto screen = Open();
    ASSERT_TRUE(screen);
    const std::pair<const char*, const char*> cases[] = {{"StagingAddrButton", BuildSettings::kDevStagingApiUrl},
                                                         {"TestAddrButton", BuildSettings::kDevTestApiUrl},
                                                         {"ProductionAddrButton", BuildSettings::kDevProductionApiUrl}};
    for (const auto& [button, address] : cases) {
        SCOPED_TRACE(button);
        ASSERT_NE(std::string(address), "");
        EXPECT_EQ(Platform::Tap(screen->object()->FindChild(button)), Platform::PointerResult::Delivered);
        EXPECT_EQ(screen->_ipaddrInputField->text(), address);
    }
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Paths().empty());
}

TEST_F(DebugLoginScreenTest, AnAddressFromAPresetSignsIn) {
    Platform::Device::Mutable().isDevelopmentBuild = true;
    Game({{"scenario", {{"playerCreated", true}}}});
    AppMain::TutorialVO().UpdateTutorial(-1);
    const auto kept = DebugLogin::presets();
    DebugLogin::presets().test = server->HttpUrl("");
    auto screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(Platform::Tap(screen->object()->FindChild("TestAddrButton")), Platform::PointerResult::Delivered);
    screen->_inputField->setText("4711");
    ASSERT_EQ(Platform::Tap(screen->object()->FindChild("UserIdLoginButton")), Platform::PointerResult::Delivered);
    EXPECT_TRUE(WaitScene("Home"));
    DebugLogin::presets() = kept;
    EXPECT_EQ(Count("/api/users/debug_login"), 1);
}

TEST_F(DebugLoginScreenTest, OutsideADevelopmentBuildTheUserIdButtonSendsNothing) {
    Platform::Device::Mutable().isDevelopmentBuild = false;
    auto screen = Open();
    ASSERT_TRUE(screen);
    screen->_ipaddrInputField->setText(server->HttpUrl(""));
    screen->_inputField->setText("4711");
    screen->OnClickUserIdLogin();
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(Paths().empty());
}

}  // namespace
