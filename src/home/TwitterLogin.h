#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/TwitterKit.h"

namespace Quillmere::Voranth2::Scenes {

// The Twitter sign-in as the account screens use it. An answer that comes after this
// object has gone is dropped.
class TwitterLogin {
public:
    using Success = std::function<void(const Platform::TwitterSession& session)>;
    using Error = std::function<void()>;

    // Initialises the kit; a missing callback keeps the one given before.
    void Initialize(Success successCallback, Error errorCallback);
    void Login();
    void LoginComplete(const Platform::TwitterSession& session);
    void LoginFailure(const std::string& error);

private:
    struct Callbacks {
        Success success;
        Error error;
    };
    std::shared_ptr<Callbacks> _callbacks = std::make_shared<Callbacks>();
};

}  // namespace Quillmere::Voranth2::Scenes
