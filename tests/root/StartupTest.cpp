/*
 * Checks what Startup::Start connects: the service interfaces, the root object with its canvas,
 * and the windows that failed requests open. Clear empties the process-wide registries around each
 * test, so a test sees nothing installed until it calls Start itself. The request tests then
 * script a reply, move the platform loop, and read or tap the parts of the resulting window by
 * name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CoreEnvironment.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtensions.h"
#include "game/GameEnvironment.h"
#include "model/ModelEnvironment.h"
#include "net/support/NetFixture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "root/AppMain.h"
#include "root/Startup.h"
#include "home/CanvasManager.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

using namespace VoranthTest;
using namespace Quillmere::Voranth2;
using Scenes::Shared::Window::WindowBase;
using Scenes::Shared::Window::WindowManager;

namespace {

// The executable's own start-up against the stand-in server: no recording windows.
class StartupTest : public NetTest {
protected:
    // Clear follows the base set-up so that what it installed in these registries is gone too; the
    // first test expects a full list of missing services before Start.
    void SetUp() override {
        NetTest::SetUp();
        Clear();
    }
    // The reverse order of SetUp: what Start installed is dropped before the base class takes down
    // its own part.
    void TearDown() override {
        Clear();
        NetTest::TearDown();
    }
    static void Clear() {
        NetEnvironment::Reset();
        Quillmere::Core::CoreEnvironment::Reset();
        ModelEnvironment::Reset();
        AppMain::ResetStatics();
        Quillmere::Core::Sound::SoundManager::ResetInstance();
        Quillmere::Core::Sound::SESoundAssets::ResetInstance();
    }

    // The windows of the layer, oldest first.
    static std::vector<std::shared_ptr<WindowBase>> Windows() {
        // Gives an empty list when there is no window manager, and looks at direct children of the
        // layer, not deeper.
        std::vector<std::shared_ptr<WindowBase>> found;
        if (auto m = WindowManager::instance())
            for (const auto& child : m->object()->children())
                if (auto w = child->GetComponent<WindowBase>()) found.push_back(w);
        return found;
    }
    static std::string TextOf(const std::shared_ptr<WindowBase>& w, const std::string& name) {
        auto part = SceneObjectExtensions::FindDeep(w->object(), name, true);
        if (!part) return "<none>";
        // A label itself, or a button's label.
        auto text = part->GetComponent<Platform::Text>();
        if (!text) text = SceneObjectExtensions::FindDeep<Platform::Text>(part, "Text", true);
        return text ? text->text : std::string("<none>");
    }
    static std::shared_ptr<Platform::SceneObject> Part(const std::shared_ptr<WindowBase>& w, const std::string& name) {
        return SceneObjectExtensions::FindDeep(w->object(), name, true);
    }
};

TEST_F(StartupTest, InstallsEveryUpwardInterfaceAndBuildsTheRootOnce) {
    // The comparison includes the order, so a new service has to be added here at the position
    // where MissingServices reports it.
    EXPECT_EQ(Startup::MissingServices(),
              (std::vector<std::string>{"core windows", "net windows", "net application", "net battle",
                                        "net main menu", "net push screens", "net item dialogs",
                                        "net field sockets", "net push", "net matching", "net field",
                                        "model master download", "model windows", "model web view", "model browser",
                                        "model tutorial battle mode", "window layer"}));
    Startup::Start();
    EXPECT_TRUE(Startup::MissingServices().empty());
    // A second Start must leave the existing root alone; building it again would make the canvas
    // count 2.
    Startup::Start();
    int canvases = 0;
    for (const auto& child : AppMain::Instance()->object()->children()) canvases += child->name() == "Canvas";
    EXPECT_EQ(canvases, 1);
    EXPECT_TRUE(Scenes::CanvasManager::Instance());
    EXPECT_TRUE(WindowManager::instance());
}

TEST_F(StartupTest, FillsTheGamesHubAndReportsItsEmptySlots) {
    // Clear does not touch GameEnvironment, so this test empties it itself before looking for the
    // vacant slots.
    GameEnvironment::Reset();
    auto missing = Startup::MissingServices();
    for (const char* slot : {"game root", "game windows", "game battle", "game field", "game chat", "game home"})
        EXPECT_NE(std::find(missing.begin(), missing.end(), slot), missing.end()) << slot;
    Startup::Start();
    EXPECT_TRUE(Startup::MissingServices().empty());
    EXPECT_TRUE(GameEnvironment::Instance().Missing().empty());
    EXPECT_EQ(GameEnvironment::Root().rootObject(), AppMain::Instance()->object());
}

TEST_F(StartupTest, ATimedOutRequestShowsItsTwoButtonsAndRetryAsksAgain) {
    Startup::Start();
    // The reply is held back for 5 seconds so that the request is still open when the loop's clock
    // passes its time-out.
    Envelope({{"path", "/api/slow"}, {"delayMs", 5000}});
    int replies = 0;
    loader().GetJSON("/api/slow", std::nullopt, [&](const boost::json::value&) { ++replies; });
    auto& loop = Platform::Loop::Instance();
    // With frames of 1.0 second, 61 steps move the loop's clock by 61 seconds without a real wait
    // of that length.
    loop.setFrameSeconds(1.0);
    loop.Step(61);
    // Back to normal frames before the window is examined: 0.2 seconds is then about 12 frames,
    // enough for it to finish opening.
    loop.setFrameSeconds(1.0 / 60);
    loop.Advance(0.2);
    auto windows = Windows();
    // Fatal on purpose, because the next line indexes the list.
    ASSERT_EQ(windows.size(), 1u);
    auto window = windows[0];
    EXPECT_EQ(window->windowType(), WindowBase::WindowType::YesNo);
    EXPECT_EQ(window->mode, WindowBase::Mode::Opened);
    EXPECT_EQ(TextOf(window, "TitleText"), "タイムアウト");
    EXPECT_EQ(TextOf(window, "MainText"), "サーバーからの応答がありません\nタイムアウトが発生しました");
    EXPECT_EQ(TextOf(window, "YesButton"), "リトライ");
    EXPECT_EQ(TextOf(window, "NoButton"), "諦める");

    // Scripted before the tap, since the retry goes out in answer to it and would otherwise meet
    // the delayed reply again.
    Envelope({{"path", "/api/slow"}, {"body", {{"a", 2}}}});
    EXPECT_EQ(Platform::Tap(Part(window, "YesButton")), Platform::PointerResult::Delivered);
    // The timed-out request has not called back, so the count reaches 1 through the retry alone,
    // while the server has seen two requests.
    ASSERT_TRUE(PumpUntil([&] { return replies == 1; }));
    EXPECT_EQ(RequestsTo("/api/slow").size(), 2u);
    loop.Advance(0.2);
    // The shared pointer keeps the window object alive after it leaves the scene, so it can still
    // be asked.
    EXPECT_TRUE(window->destroyed());
}

TEST_F(StartupTest, AReplyWithAnUnknownStatusShowsItsWindow) {
    Startup::Start();
    Envelope({{"path", "/api/odd"}, {"status", 77}});
    bool called = false;
    loader().GetJSON("/api/odd", std::nullopt, [&](const boost::json::value&) { called = true; });
    // The reply arrives in real time, so this pumps until a window exists; the Advance after it
    // lets the window finish opening before the tap.
    ASSERT_TRUE(PumpUntil([&] { return !Windows().empty(); }));
    Platform::Loop::Instance().Advance(0.2);
    auto window = Windows().front();
    EXPECT_EQ(window->windowType(), WindowBase::WindowType::Confirm);
    EXPECT_EQ(TextOf(window, "TitleText"), "エラー");
    EXPECT_EQ(TextOf(window, "MainText"), "不明なステータスを受け取りました。");
    Platform::Tap(Part(window, "CloseButton"));
    Platform::Loop::Instance().Advance(0.2);
    EXPECT_TRUE(window->destroyed());
    // Checked after the window has closed, so it also shows that confirming the error does not
    // hand the reply to the caller.
    EXPECT_FALSE(called);
}

}  // namespace
