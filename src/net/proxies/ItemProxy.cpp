/*
 * Sells items on the server and applies the returned item_resource before the caller hears of it.
 */
#include "net/proxies/ItemProxy.h"

#include <boost/json.hpp>

#include "model/player/ItemResourceVO.h"

namespace Quillmere::Voranth2::Proxy {

Platform::Promise<void> ItemProxy::SellItem(int item_code, int num, std::function<void()> callback) {
    return PostPromise("/api/items/sell.json", Body({{"item_code", item_code}, {"num", num}}),
                       [callback](const boost::json::value& reply) {
                           // A reply without that object stops here, so neither the models nor the
                           // callback see a half-handled sale.
                           RequireKeys(reply, {{"item_resource", Kind::Object}});
                           VO::ItemResourceVO::CreateAndReceive(reply.at("item_resource"));
                           Call(callback);
                       });
}

}  // namespace Quillmere::Voranth2::Proxy
