#pragma once

#include <functional>
#include <string>

#include "platform/async/Task.h"

namespace Quillmere::Voranth2::Development {

// Signing in on a typed server as a user id, then the normal login's steps. Development
// builds only (elsewhere they return at once); no input blocker, no failure handler (a
// failing step ends the chain in the error log), and the saved device account stays as it was.
struct DebugLoginChains {
    // The full chain; `onFinish` after the last step.
    static void DebugLoginStart(int user_id, const std::string& host, std::function<void()> onFinish = nullptr);
    // Stops after the units, then the push channels and chat.
    static void BattleDebugLoginStart(int user_id, const std::string& host);
    // The sign-in step: completes when the server has answered.
    static Platform::Task<void> DebugLogin(int user_id);
};

}  // namespace Quillmere::Voranth2::Development
