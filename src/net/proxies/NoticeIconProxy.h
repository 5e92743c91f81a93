#pragma once

#include <functional>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The main menu's badge flags.
class NoticeIconProxy : public BaseProxy {
public:
    void Load(std::function<void()> callback = nullptr);
    // The same as a task for the start-up chain (faults on a reported failure or a bad reply).
    Platform::Task<void> LoadAsync();
};

}  // namespace Quillmere::Voranth2::Proxy
