#include <gtest/gtest.h>

#include "net/support/NetFixture.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/AttributionSdk.h"
#include "model/ModelEnvironment.h"
#include "model/field/FieldNotificationVO.h"
#include "root/AppMain.h"
#include "core/save/DebugStatus.h"
#include "platform/log/Log.h"

using namespace VoranthTest;
using Quillmere::Voranth2::AppMain;

namespace {

class AppMainTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The root installs its own application services.
        Quillmere::Voranth2::NetEnvironment::Instance().app.reset();
        // Statics go before the application state, and both go again in TearDown, so a root or an
        // opened address from one test can't be counted in the next.
        AppMain::ResetStatics();
        Platform::Application::Reset();
    }
    void TearDown() override {
        AppMain::ResetStatics();
        Platform::Application::Reset();
        NetTest::TearDown();
    }
};

TEST_F(AppMainTest, InstanceMakesOneRootOrTakesTheSceneOne) {
    auto first = AppMain::Instance();
    auto second = AppMain::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->object()->name(), "App");
    int apps = 0;
    // The comparison adds 0 or 1 per root object, so a second "App" made by the second Instance()
    // call would give 2.
    for (const auto& root : Platform::SceneManager::Instance().AllRoots()) apps += root->name() == "App";
    EXPECT_EQ(apps, 1);
    EXPECT_TRUE(Platform::Application::neverSleep());

    // Second half: with the loop and the statics cleared, an "App" object that already carries the
    // component is in place before Instance() is first asked, and that component must be returned
    // instead of a new one.
    Platform::Loop::Reset();
    AppMain::ResetStatics();
    auto placed = Platform::SceneObject::Create("App");
    auto own = placed->AddComponent<AppMain>();
    EXPECT_EQ(AppMain::Instance(), own);
}

TEST_F(AppMainTest, RequestsRunOnTheRootAndOutliveSceneChanges) {
    auto root = AppMain::Instance();
    Platform::SceneManager::Instance().Register("Other", [](Platform::Scene&) { Platform::SceneObject::Create("x"); });
    bool done = false;
    // The callback writes to a local through a reference, so the test has to wait for it before
    // returning. The scene change on the next line falls while the request is still open; a
    // request tied to the old scene would never set done.
    AppMain::loader().GetJSON("/api/players.json", std::nullopt, [&](const boost::json::value&) { done = true; });
    Platform::SceneManager::Instance().LoadScene("Other");
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_FALSE(root->destroyed());
}

TEST_F(AppMainTest, FrameStepAndServices) {
    AppMain::Instance();
    Platform::Loop::Instance().Step(2);
    EXPECT_GT(AppMain::RealtimeSinceStartup(), 0.0);
    EXPECT_FALSE(Platform::AttributionSdk::devKey().empty());

    // Empty addresses come first with both forms of the call. The list compared below holds just
    // the last address, so neither of them may leave an entry.
    AppMain::OpenURL("");
    AppMain::OpenURL("", true);
    AppMain::OpenURL("http://site.test/x", true);
    EXPECT_EQ(Platform::Application::openedUrls(), std::vector<std::string>{"http://site.test/x"});
    EXPECT_EQ(AppMain::OSTypeKey(), std::string("ANDROID"));
    EXPECT_EQ(AppMain::AccessPointURL(), BuildSettings::kWebBaseUrl);
}

TEST_F(AppMainTest, TheSlotsPumpTheRootsOwnPushClientAndSockets) {
    AppMain::Instance();
    auto& field = AppMain::FieldWSProxy();
    auto& battle = AppMain::BattleWSProxy();
    // The field socket gets two messages and the battle socket one, so a single frame leaves 1 and
    // 0. The text doesn't parse as JSON, yet it must still leave the queue instead of blocking
    // those behind it.
    field.EnqueueMessage("not json");
    battle.EnqueueMessage("not json");
    field.EnqueueMessage("not json");
    Platform::Loop::Instance().Step(1);
    EXPECT_EQ(field.messageCount(), 1) << "one message per socket per frame";
    EXPECT_EQ(battle.messageCount(), 0);
    auto& home = AppMain::HomeWSProxy();
    home.EnqueueMessage("x");
    home.EnqueueMessage("y");
    // This frame takes the field's second message and the first of home's two, leaving 0 and 1;
    // the next one empties home.
    Platform::Loop::Instance().Step(1);
    EXPECT_EQ(field.messageCount(), 0);
    EXPECT_EQ(home.messageCount(), 1) << "the home socket is pumped like the field socket";
    Platform::Loop::Instance().Step(1);
    EXPECT_EQ(home.messageCount(), 0);
    EXPECT_EQ(&AppMain::FayeProxy(), &AppMain::FayeProxy());
}

TEST_F(AppMainTest, RootInstallsTheClickActions) {
    // The reset must come before the root is made, because the root fills the slots that the
    // notifications call. Resetting afterwards would leave openWebview empty.
    Quillmere::Voranth2::ModelEnvironment::Reset();
    AppMain::Instance();
    using Quillmere::Voranth2::VO::FieldNotificationVO;
    // Function 1 sends its address to the browser and function 0 doesn't, so one entry is expected
    // from the two calls.
    FieldNotificationVO::Create(boost::json::object{{"function", 1}, {"site_url", "https://site.test/news"}})->CallFunction();
    FieldNotificationVO::Create(boost::json::object{{"function", 0}, {"site_url", "https://site.test/inside"}})->CallFunction();
    EXPECT_EQ(Platform::Application::openedUrls(), std::vector<std::string>{"https://site.test/news"})
        << "the in-game page does not go to the browser";
    EXPECT_TRUE(Quillmere::Voranth2::ModelEnvironment::Instance().openWebview);
    Quillmere::Voranth2::ModelEnvironment::Reset();
}

TEST_F(AppMainTest, FrameStepRefreshesTheTimeThenPumpsPushBattleFieldAndHomeInOrder) {
    AppMain::Instance();
    std::vector<std::string> order;
    // Starts at a value no clock gives, so a slot that never ran can't pass for a time of zero.
    double seenTime = -1.0;
    auto& pumps = AppMain::messagePumps();
    // These slots hold references to locals of this body, so no frame may be stepped with them
    // once the body has returned. Reading the time inside the first slot shows whether it was
    // refreshed before the pumps: a refresh after them would leave seenTime one frame behind the
    // loop.
    pumps.faye = [&] {
        seenTime = AppMain::RealtimeSinceStartup();
        order.push_back("faye");
    };
    pumps.battle = [&] { order.push_back("battle"); };
    pumps.field = [&] { order.push_back("field"); };
    pumps.home = [&] { order.push_back("home"); };
    Platform::Loop::Instance().Step(1);
    Platform::Loop::Instance().Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"faye", "battle", "field", "home", "faye", "battle", "field", "home"}));
    EXPECT_DOUBLE_EQ(seenTime, Platform::Loop::Instance().realtimeSinceStartup());

    pumps.battle = nullptr;  // an empty slot is skipped
    order.clear();
    Platform::Loop::Instance().Step(1);
    EXPECT_EQ(order, (std::vector<std::string>{"faye", "field", "home"}));
}

TEST_F(AppMainTest, TheDevelopmentOperationsHideTheirObjectsAndGiveTheSavedLogSwitchesToTheSockets) {
    auto root = AppMain::Instance();
    // Nothing to hide yet: each does nothing.
    root->DisableMenuCamera();
    root->DisableCacheClearButton();
    root->DisableLoggerButton();
    // The camera sits two levels below the root, under "Cameras", so a search of direct children
    // alone would miss it. The two buttons are reached through the root's fields instead.
    auto camera = Platform::SceneObject::Create("MenuCamera", Platform::SceneObject::Create("Cameras", root->object()));
    auto cacheClear = Platform::SceneObject::Create("CacheClear");
    auto logger = Platform::SceneObject::Create("Logger");
    root->cacheClearButton = cacheClear;
    root->loggerButton = logger;
    root->DisableMenuCamera();
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_TRUE(cacheClear->activeSelf());
    root->DisableCacheClearButton();
    EXPECT_FALSE(cacheClear->activeSelf());
    EXPECT_TRUE(logger->activeSelf());
    root->DisableLoggerButton();
    EXPECT_FALSE(logger->activeSelf());

    // What each socket writes to the log under the saved switches.
    std::mutex lock;
    // Declared before the listener, so the mutex and the list are destroyed after it.
    std::vector<std::string> lines;
    auto listening = Platform::Log::OnMessageReceivedThreaded([&](const std::string& line, const std::string&, Platform::LogType) {
        std::lock_guard<std::mutex> guard(lock);
        if (line.find("Finish") != std::string::npos) lines.push_back(line);
    });
    // Counts the "Finish" lines one socket logs: 1 with its log on, 0 with it off. Generic,
    // because it is given both the field and the battle socket.
    auto finishes = [&](auto& socket) {
        {
            std::lock_guard<std::mutex> guard(lock);
            lines.clear();
        }
        // The lock must be free here: Finish() may log, and the listener takes the same mutex,
        // which isn't recursive.
        socket.Finish();
        std::lock_guard<std::mutex> guard(lock);
        return lines.size();
    };
    auto& status = Quillmere::Core::LocalSaveData::DebugStatus::Instance();
    status.FieldWsLogDisable = true;
    status.BattleWsLogDisable = false;
    AppMain::ChangeFieldWsLogMode();
    AppMain::ChangeBattleWsLogMode();
    EXPECT_EQ(finishes(AppMain::FieldWSProxy()), 0u);
    EXPECT_EQ(finishes(AppMain::BattleWSProxy()), 1u);
    status.FieldWsLogDisable = false;
    status.BattleWsLogDisable = true;
    EXPECT_EQ(finishes(AppMain::FieldWSProxy()), 0u);  // a switch changes nothing until it is given
    AppMain::ChangeFieldWsLogMode();
    AppMain::ChangeBattleWsLogMode();
    EXPECT_EQ(finishes(AppMain::FieldWSProxy()), 1u);
    EXPECT_EQ(finishes(AppMain::BattleWSProxy()), 0u);
    // The battle socket was last given a disabled log, so it is handed the reset switch as well;
    // the field socket already got false above.
    status.Reset();
    AppMain::ChangeBattleWsLogMode();
}

}  // namespace
