#pragma once

#include <functional>
#include <memory>

#include "model/player/ShopVO.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// A field shop's stock and purchases, and the AP refill for premium currency.
class ShopProxy : public BaseProxy {
public:
    Platform::Promise<std::shared_ptr<VO::ShopVO>> LoadShop(int fieldObjectCode);
    // Calls back with the bought slot after the purchase.
    void Buy(int shopItemCode, int count, std::function<void(std::shared_ptr<VO::ShopItemVO>)> callback,
             AppLoader::ErrorCallback errorCallBack = nullptr);
    void BuyAp(std::function<void()> callback = nullptr, AppLoader::ErrorCallback errorCallBack = nullptr);
};

}  // namespace Quillmere::Voranth2::Proxy
