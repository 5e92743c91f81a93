#pragma once

#include <functional>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The unit and enemy catalogs and their collection rewards. The receive operations switch
// the main menu's catalog badge off when no reward is left, call back, and then show what
// was received.
class CatalogProxy : public BaseProxy {
public:
    void Load(std::function<void()> callback);
    void ReceiveUnitReward(int catalogCode, int rewardCode, std::function<void()> callback);
    void ReceiveEnemyReward(int catalogCode, int rewardCode, std::function<void()> callback);
    void ReceiveAllUnitReward(std::function<void()> callback);
    void ReceiveAllEnemyReward(std::function<void()> callback);
    void ReceiveAll(std::function<void()> callback);
};

}  // namespace Quillmere::Voranth2::Proxy
