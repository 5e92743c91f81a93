#pragma once

#include <functional>
#include <vector>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The player's parties.
class PartyProxy : public BaseProxy {
public:
    // Replaces every party with the reply's, in order.
    void LoadSelfParties(std::function<void()> callback = nullptr);
    // The same as a task for the start-up chain (faults on a reported failure or a bad reply).
    Platform::Task<void> LoadSelfPartiesAsync();
    // One entry per party slot over all parties, 0 for an empty slot. The parties held
    // here change only with the next LoadSelfParties.
    void UpdateAllParty(int kind, const std::vector<int>& unitIds, std::function<void()> callback,
                        AppLoader::ErrorCallback errorCallBack = nullptr);
};

}  // namespace Quillmere::Voranth2::Proxy
