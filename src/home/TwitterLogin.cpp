/*
 * Passes the outcome of a Twitter sign-in to callbacks stored by Initialize. They live in a shared
 * block that Login captures weakly, so a pending request does not keep them alive.
 */
#include "home/TwitterLogin.h"

namespace Quillmere::Voranth2::Scenes {

void TwitterLogin::Initialize(Success successCallback, Error errorCallback) {
    Platform::TwitterKit::Initialize();
    if (successCallback) _callbacks->success = std::move(successCallback);
    if (errorCallback) _callbacks->error = std::move(errorCallback);
}

void TwitterLogin::Login() {
    std::weak_ptr<Callbacks> weak = _callbacks;
    Platform::TwitterKit::LogIn(
        [weak](const Platform::TwitterSession& session) {
            if (auto c = weak.lock(); c && c->success) {
                auto success = c->success;  // the call may end this object
                success(session);
            }
        },
        [weak](const std::string&) {
            // The kit's error text is dropped here, since the stored callback takes no argument.
            if (auto c = weak.lock(); c && c->error) {
                auto error = c->error;
                error();
            }
        });
}

// Runs the stored callback directly, without going through the kit.
void TwitterLogin::LoginComplete(const Platform::TwitterSession& session) {
    if (auto success = _callbacks->success) success(session);
}

void TwitterLogin::LoginFailure(const std::string&) {
    if (auto error = _callbacks->error) error();
}

}  // namespace Quillmere::Voranth2::Scenes
