#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/save/SavedRecords.h"
#include "model/player/PlayerState.h"
#include "net/NetEnvironment.h"
#include "net/http/AppLoader.h"
#include "net/http/ServerConfig.h"
#include "platform/device/WallClock.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/net/IHttpClient.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/storage/MemoryStore.h"
#include "support/PumpUntil.h"
#include "support/TestEnvironment.h"
#include "support/TestServer.h"

namespace VoranthTest {

// Records every window and overlay call; a test answers a window by pressing its buttons.
class RecordingWindows : public Quillmere::Voranth2::NetWindows {
public:
    struct Window {
        std::string kind;  // "yesno" or "confirm"
        std::string title, text, yesLabel, noLabel;
        std::function<void()> onYes, onNo;
        // Turns false when the window is answered or CloseAllWindow runs; the entry itself stays
        // in the list.
        bool open = true;
    };
    std::vector<Window> windows;
    std::vector<std::string> calls;  // "show", "hide", "closeAll", "blockerOff"

    void OpenYesNo(const std::string& title, const std::string& text, std::function<void()> onYes,
                   std::function<void()> onNo, const std::string& yesLabel, const std::string& noLabel) override {
        windows.push_back({"yesno", title, text, yesLabel, noLabel, std::move(onYes), std::move(onNo)});
    }
    void OpenConfirm(const std::string& title, const std::string& text, std::function<void()> onConfirm) override {
        // The confirm action is stored as onYes, so Yes() answers both kinds of window. With onNo
        // empty, No() only marks a confirm window as closed.
        windows.push_back({"confirm", title, text, "", "", std::move(onConfirm), nullptr});
    }
    void CloseAllWindow() override {
        calls.push_back("closeAll");
        // Closing all windows runs none of their callbacks.
        for (auto& w : windows) w.open = false;
    }
    void ShowHTTPConnectionModal(const std::string& message, bool isShowImage) override { calls.push_back("show"); }
    void HideHTTPConnectionModal(bool wait) override { calls.push_back("hide"); }
    void SetInputBlocker(bool raycast) override { calls.push_back(raycast ? "blockerOn" : "blockerOff"); }

    // Presses yes (or confirm) on the last window.
    void Yes() {
        ASSERT_FALSE(windows.empty());
        // Works on a copy, because the callback may open another window and so move the vector's
        // elements. The entry is also marked closed first, while back() still means this window.
        auto w = windows.back();
        windows.back().open = false;
        if (w.onYes) w.onYes();
    }
    void No() {
        ASSERT_FALSE(windows.empty());
        auto w = windows.back();
        windows.back().open = false;
        if (w.onNo) w.onNo();
    }
};

class RecordingApp : public Quillmere::Voranth2::NetApplication {
public:
    Platform::RoutineRunner runner;
    int returnToTitle = 0;
    int titleLoads = 0;
    std::vector<std::string> browser;
    // Shared by both actions so that a test can tell which came first, which the separate records
    // cannot show.
    std::vector<std::string> order;  // "title", "browser"

    void StartRoutine(Platform::Routine routine) override { runner.Start(std::move(routine)); }
    void ReturnToTitle() override {
        ++returnToTitle;
        order.push_back("title");
    }
    void LoadTitleScene() override { ++titleLoads; }
    void OpenBrowser(const std::string& url) override {
        browser.push_back(url);
        order.push_back("browser");
    }
};

// A stand-in game server on loopback, the sender pointed at it, and recording windows and
// application root. Every singleton the sender touches starts fresh.
class NetTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // The server builds the body cipher from the same build settings as the client.
        setenv("VORANTH2_CDATA_KEY_OFFSET", std::to_string(BuildSettings::kCdataKeyOffset).c_str(), 1);
        setenv("VORANTH2_CDATA_IV_OFFSET", std::to_string(BuildSettings::kCdataIvOffset).c_str(), 1);
        // Created after the variables are set, so that they are already in the environment when
        // the server starts.
        server = std::make_unique<TestServer>();
        // The reset comes before anything is installed, since a later one would undo the windows,
        // application and address set below.
        ResetAll();
        Platform::KeyValueStore::SetCurrent(std::make_shared<Platform::MemoryStore>());
        windows = std::make_shared<RecordingWindows>();
        app = std::make_shared<RecordingApp>();
        auto& env = Quillmere::Voranth2::NetEnvironment::Instance();
        env.windows = windows;
        env.app = app;
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
    }
    void TearDown() override {
        // The fixture gives up its reference first, so that the application and the routines in
        // its runner can go when the environment is reset, while the server is still up.
        app.reset();
        ResetAll();
        Platform::KeyValueStore::ResetCurrent();
        server.reset();
        LoopTest::TearDown();
    }
    // Runs before and after each test, so neither state left by earlier code nor this test's own
    // state leaks into the next one.
    static void ResetAll() {
        Platform::WallClock::Reset();
        Quillmere::Voranth2::NetEnvironment::Reset();
        Quillmere::Voranth2::AppLoader::Reset();
        Quillmere::Voranth2::ServerConfig::Reset();
        Quillmere::Voranth2::VO::ResetPlayerState();
        Quillmere::Core::LocalSaveData::SavedRecords::ForgetAllCached();
        Platform::AttributionSdk::Reset();
        Platform::IHttpClient::ResetDefault();
    }

    Quillmere::Voranth2::AppLoader& loader() { return Quillmere::Voranth2::AppLoader::Instance(); }

    // Scripts a game path's envelope ({"path": ..., "status": ..., ...}).
    void Envelope(const boost::json::object& scripted) {
        server->Control("POST", "envelope", boost::json::serialize(scripted));
    }
    void Game(const boost::json::object& scripted) { server->Control("POST", "game", boost::json::serialize(scripted)); }

    // The game-server requests received (control calls aside), for one path.
    std::vector<ReceivedRequest> RequestsTo(const std::string& path) {
        std::vector<ReceivedRequest> found;
        for (auto& r : server->Requests())
            if (r.path == path) found.push_back(r);
        return found;
    }
    // The body must be a JSON object in plain text; boost::json::parse throws on anything that is
    // not JSON.
    static boost::json::object BodyOf(const ReceivedRequest& r) { return boost::json::parse(r.body).as_object(); }

    bool PumpUntilWindow(size_t count = 1) {
        // Counts windows opened since the start of the test, closed ones included, so waiting for
        // a second window takes a count of 2.
        return PumpUntil([&] { return windows->windows.size() >= count; });
    }

    std::unique_ptr<TestServer> server;
    std::shared_ptr<RecordingWindows> windows;
    std::shared_ptr<RecordingApp> app;
};

}  // namespace VoranthTest
