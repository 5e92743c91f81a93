#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/LineSdk.h"

namespace Quillmere::Voranth2::Scenes {

// The LINE sign-in as the account screens use it: the "profile" scope, answered with the
// profile's user id. An answer that comes after this object has gone is dropped.
class LineLogin {
public:
    using Success = std::function<void(const std::string& userId)>;
    using Error = std::function<void()>;

    // A missing callback keeps the one given before.
    void Initialize(Success successCallback, Error errorCallback);
    void Login();
    void LoginComplete(const Platform::LineLoginResult& result);
    void LoginFailure(const std::string& error);

private:
    struct Callbacks {
        Success success;
        Error error;
    };
    std::shared_ptr<Callbacks> _callbacks = std::make_shared<Callbacks>();
};

}  // namespace Quillmere::Voranth2::Scenes
