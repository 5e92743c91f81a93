#pragma once

#include <functional>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// Stackable items.
class ItemProxy : public BaseProxy {
public:
    // The callback runs, then the promise resolves; a failure the sender reports to an
    // error callback rejects it instead.
    Platform::Promise<void> SellItem(int item_code, int num, std::function<void()> callback = nullptr);
};

}  // namespace Quillmere::Voranth2::Proxy
