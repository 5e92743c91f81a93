#pragma once

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "core/util/SceneObjectExtensions.h"
#include "platform/loop/Loop.h"
#include "platform/ui/EventSystem.h"
#include "scenes/CanvasLayers.h"
#include "scenes/CanvasModal.h"
#include "support/PumpUntil.h"
#include "support/TestServer.h"
#include "windows/core/WindowBase.h"
#include "windows/core/WindowManager.h"

namespace FailingReplies {

// One way a reply fails: refused with an error status, not readable at all, or read but
// short of what the screen reads.
struct Failure {
    const char* name;
    boost::json::object envelope;
    // Read but not usable: a request made through a proxy's promise form is rejected without
    // a window of the sender's.
    bool unusable = false;
};

inline std::vector<Failure> All() {
    return {Failure{"Refused", {{"status", 1}, {"message", "できません"}}},
            Failure{"NotJson", {{"raw", "<html>busy</html>"}}},
            Failure{"NoBody", {{"omitBody", true}}},
            Failure{"NoKeys", {{"body", boost::json::object{}}}, true}};
}

inline std::string Name(const testing::TestParamInfo<Failure>& info) { return info.param.name; }

// The next answer of `path` fails as `failure` says; the one after it is the stand-in's own.
inline void Script(VoranthTest::TestServer& server, const std::string& path, const Failure& failure) {
    auto scripted = failure.envelope;
    scripted["path"] = path;
    scripted["times"] = 1;
    // The server keeps its state, so the next try meets it as the client last saw it.
    scripted["unchanged"] = true;
    server.Control("POST", "envelope", boost::json::serialize(scripted));
}

inline std::vector<std::shared_ptr<Quillmere::Voranth2::Scenes::Shared::Window::WindowBase>> OpenWindows() {
    std::vector<std::shared_ptr<Quillmere::Voranth2::Scenes::Shared::Window::WindowBase>> found;
    if (auto m = Quillmere::Voranth2::Scenes::Shared::Window::WindowManager::instance())
        for (const auto& child : m->object()->children())
            if (auto w = child->GetComponent<Quillmere::Voranth2::Scenes::Shared::Window::WindowBase>();
                w && child->activeInHierarchy())
                found.push_back(w);
    return found;
}

// Waits for the sender's window and answers it with its button, as the player would; an
// unusable reply shows it too, whichever form made the request. A reply the screen reads as
// empty shows none (`windowed` false): then there is only the reply to wait for.
inline bool AnswerWindow(bool windowed = true) {
    if (!windowed) {
        VoranthTest::PumpFor(std::chrono::milliseconds(500));
        return OpenWindows().empty();
    }
    if (!VoranthTest::PumpUntil([] { return !OpenWindows().empty(); })) return false;
    VoranthTest::PumpFor(std::chrono::milliseconds(300));
    auto windows = OpenWindows();
    if (windows.empty()) return false;
    auto button = SceneObjectExtensions::FindDeep(windows.back()->object(), "CloseButton", true);
    return button && Platform::Tap(button) == Platform::PointerResult::Delivered;
}

// Nothing left over the screen once the window is answered: no window, no connection
// overlay, no full-screen input blocker.
inline testing::AssertionResult NothingLeftOver() {
    const bool gone = VoranthTest::PumpUntil([] {
        auto canvas = Quillmere::Voranth2::Scenes::CanvasLayers::Instance();
        auto modal = canvas ? canvas->httpConnectionModal() : nullptr;
        const bool overlay = modal && modal->object() && modal->object()->activeInHierarchy();
        return OpenWindows().empty() && !overlay;
    });
    if (!gone) return testing::AssertionFailure() << "a window or the connection overlay is still up";
    if (auto blocker = Quillmere::Voranth2::CanvasModal::Instance(); blocker && blocker->raycast())
        return testing::AssertionFailure() << "the input blocker still takes every tap";
    return testing::AssertionSuccess();
}

}  // namespace FailingReplies
