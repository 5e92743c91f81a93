/*
 * Checks how web pages open inside the app and how they go away again, against a local test server
 * with one page that loads and one that answers 404. The manager comes from the app object, so the
 * fixture resets the app's shared state before and after each test. Showing a page raises the
 * connection overlay first; the view and its title bar appear when loading has succeeded. The
 * tests then follow the ways out: the close button and a pause release the view, the back key
 * merely hides it.
 */
#include <gtest/gtest.h>

#include "net/support/NetFixture.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "root/AppMain.h"
#include "home/WebViewManager.h"
#include "platform/ui/EventSystem.h"

using namespace VoranthTest;
using Quillmere::Voranth2::AppMain;
using Quillmere::Voranth2::Scenes::WebViewManager;

namespace {

class WebViewManagerTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The environment's app and the app's statics are cleared before `AppMain::Instance()` is
        // asked for the manager, so it can't come from an earlier app.
        Quillmere::Voranth2::NetEnvironment::Instance().app.reset();
        AppMain::ResetStatics();
        Platform::Application::Reset();
        Platform::Device::Mutable().screenHeight = 1440;
        server->SetReply({"GET", "/terms", 200, {{"Content-Type", "text/html"}}, "<html>terms</html>"});
        server->SetReply({"GET", "/gone", 404, {}, "no"});
        manager = AppMain::Instance()->webView();
    }
    void TearDown() override {
        // The test's own reference goes first, so that it doesn't keep the manager alive while the
        // app's state is reset.
        manager.reset();
        AppMain::ResetStatics();
        Platform::Application::Reset();
        Platform::Device::Reset();
        NetTest::TearDown();
    }
    int Calls(const char* which) {
        return static_cast<int>(std::count(windows->calls.begin(), windows->calls.end(), which));
    }
    std::shared_ptr<WebViewManager> manager;
};

TEST_F(WebViewManagerTest, APageShowsWithItsTitleBarOnceLoadedBehindTheOverlay) {
    ASSERT_TRUE(manager);
    EXPECT_EQ(AppMain::Instance()->webView(), manager);  // found again, not made twice
    // Right after the call the overlay is up but neither the view nor the bar is visible, so the
    // player never sees a page that is half loaded.
    manager->Show(server->HttpUrl("/terms"), "利用規約");
    EXPECT_EQ(Calls("show"), 1);
    EXPECT_FALSE(manager->webView().visible());
    EXPECT_FALSE(manager->header->activeSelf());
    ASSERT_TRUE(PumpUntil([&] { return manager->webView().visible(); }));
    EXPECT_TRUE(manager->header->activeSelf());
    EXPECT_EQ(manager->headerText->text, "利用規約");
    EXPECT_EQ(Calls("hide"), 1);
    EXPECT_FLOAT_EQ(manager->webView().insets.top, 110.0f);

    // Only the close button of the bar takes taps, and only within the bar: the middle of
    // the screen is not the bar's.
    auto& events = Platform::EventSystem::Current();
    const auto close = manager->closeButton->object();
    EXPECT_EQ(events.RaycastAt(Platform::EventSystem::ScreenPositionOf(*close)), close);
    // The title text must not be what a tap hits, although it is drawn on the bar.
    EXPECT_NE(events.RaycastAt(Platform::EventSystem::ScreenPositionOf(*manager->headerText->object())),
              manager->headerText->object());
    auto middle = events.RaycastAt({640.0f, 360.0f});
    EXPECT_FALSE(middle && (middle == manager->header || middle->IsChildOf(*manager->header)));

    // The close button hides and releases it.
    EXPECT_EQ(Platform::Tap(close), Platform::PointerResult::Delivered);
    EXPECT_FALSE(manager->hasWebView());
    EXPECT_FALSE(manager->header->activeSelf());
    // A live count of 0 shows that the view was destroyed, not just hidden.
    EXPECT_EQ(Platform::WebView::liveCount(), 0);
}

TEST_F(WebViewManagerTest, AFailedLoadLeavesNothingShown) {
    manager->Show(server->HttpUrl("/gone"), "");
    // The wait is for the end of loading, since a page that failed doesn't become visible and
    // waiting for that would time out.
    ASSERT_TRUE(PumpUntil([&] { return !manager->webView().loading(); }));
    EXPECT_FALSE(manager->webView().visible());
    EXPECT_FALSE(manager->header->activeSelf());
    EXPECT_EQ(Calls("hide"), 1);
}

TEST_F(WebViewManagerTest, TheBackKeyHidesButKeepsTheViewAndPauseReleasesIt) {
    manager->Show(server->HttpUrl("/terms"), "");
    ASSERT_TRUE(PumpUntil([&] { return manager->webView().visible(); }));
    manager->webView().RequestClose();
    EXPECT_FALSE(manager->webView().closed());
    EXPECT_FALSE(manager->webView().visible());
    EXPECT_FALSE(manager->header->activeSelf());
    ASSERT_TRUE(manager->hasWebView());
    // The address of the kept view is compared after the second show, which proves that it is used
    // again and not replaced.
    auto* kept = &manager->webView();
    manager->Show(server->HttpUrl("/terms"), "");
    EXPECT_EQ(&manager->webView(), kept);
    ASSERT_TRUE(PumpUntil([&] { return manager->webView().visible(); }));

    Platform::Loop::Instance().SetApplicationPaused(true);
    Platform::Loop::Instance().Step(1);
    EXPECT_FALSE(manager->hasWebView());
    Platform::Loop::Instance().SetApplicationPaused(false);
    Platform::Loop::Instance().Step(1);
    EXPECT_FALSE(manager->hasWebView());
}

TEST_F(WebViewManagerTest, OnlyHttpAndHttpsAddressesOpen) {
    // These cover foreign schemes, http without the two slashes, a path without a scheme and an
    // empty address. Each goes through both forms of `OpenURL` and through the manager itself, and
    // none may create a view, raise the overlay or reach the system.
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "ftp://h/x", "http:x",
                            "/terms", ""}) {
        SCOPED_TRACE(url);
        AppMain::OpenURL(url);
        AppMain::OpenURL(url, true);
        manager->Show(url, "");
        EXPECT_FALSE(manager->hasWebView());
    }
    EXPECT_TRUE(Platform::Application::openedUrls().empty());
    EXPECT_EQ(Calls("show"), 0);
    // The scheme is matched without regard to case. With `true` the address goes to the system;
    // without it, as below, it opens in the app's own view.
    AppMain::OpenURL("HTTPS://site.test/x", true);
    EXPECT_EQ(Platform::Application::openedUrls().size(), 1u);
    AppMain::OpenURL(server->HttpUrl("/terms"));
    EXPECT_TRUE(manager->hasWebView());
}

}  // namespace
