/*
 * Runs the LINE sign-in and passes the user id or the failure to callbacks in a shared block,
 * which the SDK's lambdas hold only weakly so that they never prolong its life.
 */
#include "home/LineLogin.h"

namespace Quillmere::Voranth2::Scenes {

void LineLogin::Initialize(Success successCallback, Error errorCallback) {
    if (successCallback) _callbacks->success = std::move(successCallback);
    if (errorCallback) _callbacks->error = std::move(errorCallback);
}

void LineLogin::Login() {
    std::weak_ptr<Callbacks> weak = _callbacks;
    Platform::LineSdk::Login(
        {"profile"},
        [weak](const Platform::LineLoginResult& result) {
            if (auto c = weak.lock(); c && c->success) {
                auto success = c->success;  // the call may end this object
                success(result.userProfile.userId);
            }
        },
        [weak](const std::string&) {
            if (auto c = weak.lock(); c && c->error) {
                auto error = c->error;
                error();
            }
        });
}

void LineLogin::LoginComplete(const Platform::LineLoginResult& result) {
    // The local copy keeps the function alive while it runs, even if the call replaces the stored
    // callback or ends this object.
    if (auto success = _callbacks->success) success(result.userProfile.userId);
}

void LineLogin::LoginFailure(const std::string&) {
    if (auto error = _callbacks->error) error();
}

}  // namespace Quillmere::Voranth2::Scenes
