#pragma once

#include <boost/json.hpp>

#include <memory>
#include <string>

#include "core/util/SceneObjectExtensions.h"
#include "net/http/ServerConfig.h"
#include "platform/sdk/LineSdk.h"
#include "platform/sdk/TwitterKit.h"
#include "platform/ui/EventSystem.h"
#include "scenes/ShellFixture.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/core/WindowBase.h"
#include "windows/core/WindowManager.h"

namespace AccountTest {

using Quillmere::Voranth2::Scenes::Shared::Window::WindowBase;
using Quillmere::Voranth2::Scenes::Shared::Window::WindowManager;

// The start-up against the stand-in server, with the sign-in kits scripted.
class AccountScreensFixture : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        server = std::make_unique<VoranthTest::TestServer>();
        Quillmere::Voranth2::ServerConfig::Instance().apiUrl = server->HttpUrl("");
        Platform::LineSdk::Reset();
        Platform::TwitterKit::Reset();
    }
    // Undoes SetUp in reverse: kits first, then the server, and the shell last.
    void TearDown() override {
        Platform::LineSdk::Reset();
        Platform::TwitterKit::Reset();
        server.reset();
        ShellFixture::TearDown();
    }
    void Envelope(const std::string& path, boost::json::object body) {
        boost::json::object scripted{{"path", path}, {"body", std::move(body)}};
        server->Control("POST", "envelope", boost::json::serialize(scripted));
    }
    std::vector<VoranthTest::ReceivedRequest> RequestsTo(const std::string& path) {
        std::vector<VoranthTest::ReceivedRequest> found;
        for (auto& r : server->Requests())
            if (r.path == path) found.push_back(r);
        return found;
    }
    // The windows of the layer that are not on their way out, oldest first.
    static std::vector<std::shared_ptr<WindowBase>> OpenWindows() {
        std::vector<std::shared_ptr<WindowBase>> open;
        for (auto& w : WindowManager::instance()->object()->GetComponentsInChildren<WindowBase>())
            if (w->mode == WindowBase::Mode::Opening || w->mode == WindowBase::Mode::Opened) open.push_back(w);
        return open;
    }
    // Null when no window is open, so check it before passing it to TextOf or Press, which
    // dereference it.
    static std::shared_ptr<WindowBase> Top() {
        auto open = OpenWindows();
        return open.empty() ? nullptr : open.back();
    }
    // A missing text and an empty one both give an empty string.
    static std::string TextOf(const std::shared_ptr<WindowBase>& w, const std::string& part) {
        auto t = SceneObjectExtensions::FindDeep<Platform::Text>(w->object(), part, true);
        return t ? t->text : std::string();
    }
    // Waits for a window above `count` open ones, fully open.
    bool WaitForWindow(size_t count) {
        bool shown = VoranthTest::PumpUntil([&] { return OpenWindows().size() > count; });
        // Lets the opening finish, so that a tap right afterwards is taken.
        Advance(0.3);
        return shown;
    }
    static void Press(const std::shared_ptr<WindowBase>& w, const std::string& name) {
        Platform::Tap(SceneObjectExtensions::FindDeep(w->object(), name, true));
    }

    std::unique_ptr<VoranthTest::TestServer> server;
};

}  // namespace AccountTest
