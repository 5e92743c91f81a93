/*
 * Fetches a field shop's stock and sends purchases, putting what was bought into the player's
 * items. Stock comes back as a promise, while the two purchases use callbacks that run after the
 * items have been received.
 */
#include "net/proxies/ShopProxy.h"

#include <boost/json.hpp>

#include <string>

#include "model/player/ItemResourceVO.h"

namespace Quillmere::Voranth2::Proxy {

// The code travels as a query parameter, and the whole reply body is the shop, with no wrapping
// key.
Platform::Promise<std::shared_ptr<VO::ShopVO>> ShopProxy::LoadShop(int fieldObjectCode) {
    return GetPromise<std::shared_ptr<VO::ShopVO>>(
        "/api/shops.json", AppLoader::Params{{"field_object_code", std::to_string(fieldObjectCode)}},
        [](const boost::json::value& body) { return VO::ShopVO::Create(body); });
}

void ShopProxy::Buy(int shopItemCode, int count, std::function<void(std::shared_ptr<VO::ShopItemVO>)> callback,
                    AppLoader::ErrorCallback errorCallBack) {
    loader().PostJSON(
        "/api/shops/buy.json", Body({{"shop_item_code", shopItemCode}, {"count", count}}),
        [callback](const boost::json::value& body) {
            RequireKeys(body, {{"item_resource", Kind::Object}, {"shop_item", Kind::Object}});
            auto resource = VO::ItemResourceVO::Create(body.at("item_resource"));
            // Read before Receive, so a bad slot row can't leave the items received without the
            // callback hearing of it.
            auto slot = VO::ShopItemVO::Create(body.at("shop_item"));
            resource->Receive();
            Call(callback, slot);
        },
        std::move(errorCallBack));
}

void ShopProxy::BuyAp(std::function<void()> callback, AppLoader::ErrorCallback errorCallBack) {
    loader().PostJSON(
        "/api/shops/buy_ap.json", Body(),
        [callback](const boost::json::value& body) {
            RequireKeys(body, {{"item_resource", Kind::Object}});
            // Created and received in one step, as there is nothing else in this reply to read
            // first.
            VO::ItemResourceVO::CreateAndReceive(body.at("item_resource"));
            Call(callback);
        },
        std::move(errorCallBack));
}

}  // namespace Quillmere::Voranth2::Proxy
