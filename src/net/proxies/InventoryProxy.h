#pragma once

#include <functional>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The whole inventory at sign-in: items, equipment, runes, recipes, the gacha states and
// the achievements.
class InventoryProxy : public BaseProxy {
public:
    void LoadInventory(std::function<void()> callback = nullptr);
    // The same as a task for the start-up chain (faults on a reported failure or a bad reply).
    Platform::Task<void> LoadInventoryAsync();
};

}  // namespace Quillmere::Voranth2::Proxy
