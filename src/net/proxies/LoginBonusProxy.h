#pragma once

#include <functional>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The daily login bonus.
class LoginBonusProxy : public BaseProxy {
public:
    // The flag takes the reply's value, true or false.
    void Load(std::function<void()> callback = nullptr);
    // The same as a task for the start-up chain (faults on a reported failure or a bad reply).
    Platform::Task<void> LoadAsync();
    // The flag goes false whatever the reply holds; a failure leaves it as it was.
    void ReceiveLoginBonus(std::function<void()> callback = nullptr, AppLoader::ErrorCallback errorCallback = nullptr);
};

}  // namespace Quillmere::Voranth2::Proxy
