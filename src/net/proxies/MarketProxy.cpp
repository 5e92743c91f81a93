/*
 * Talks to the players' market: list summaries go into a shared registry, while the items of one
 * list are handed straight to the caller. Exhibiting, buying and cancelling share one reply
 * handler, which applies an item_resource when there is one. None of these three refreshes the
 * lists, so a caller who wants them current must load them again.
 */
#include "net/proxies/MarketProxy.h"

#include <boost/json.hpp>

#include <string>

#include "core/util/JsonRead.h"
#include "model/player/ItemResourceVO.h"

namespace Quillmere::Voranth2::Proxy {

namespace {

// Turns a number into the text form the requests use, so 120 is sent as "120".
boost::json::string Text(int value) { return boost::json::string(std::to_string(value)); }

// The market's replies may carry what was credited or taken.
void ApplyResource(const boost::json::value& body) {
    // Optional gives a null pointer when there is nothing to apply, and the request then still
    // succeeds.
    if (const auto* r = BaseProxy::Optional(body, "item_resource", BaseProxy::Kind::Object))
        VO::ItemResourceVO::CreateAndReceive(*r);
}

}  // namespace

Platform::Promise<void> MarketProxy::UpdateMarketLists(int itemKind) {
    return GetPromise("/api/markets/lists.json", AppLoader::Params{{"item_kind", std::to_string(itemKind)}},
                      [](const boost::json::value& body) { VO::MarketListVOs::Update(body); });
}

Platform::Task<std::vector<std::shared_ptr<VO::MarketItemVO>>> MarketProxy::LoadMarketItems(int listID) {
    return GetTask<std::vector<std::shared_ptr<VO::MarketItemVO>>>(
        "/api/markets/listed_items.json", AppLoader::Params{{"list_id", std::to_string(listID)}},
        [](const boost::json::value& body) {
            // Built locally and returned whole: a row that throws discards the items read before
            // it, and an empty reply array gives an empty vector.
            std::vector<std::shared_ptr<VO::MarketItemVO>> items;
            for (const auto& e : Core::Util::JsonRead::Array(body)) {
                Core::Util::JsonRead::Object(e);
                items.push_back(VO::MarketItemVO::Create(e));
            }
            return items;
        });
}

Platform::Task<void> MarketProxy::Exhibit(int itemCode, int price, int num, int targetID) {
    return PostTask("/api/markets/exhibit.json",
                    Body({{"item_code", Text(itemCode)},
                          {"price", Text(price)},
                          {"num", Text(num)},
                          {"target_id", Text(targetID)}}),
                    &ApplyResource);
}

Platform::Task<void> MarketProxy::Buy(int marketItemID, int num) {
    return PostTask("/api/markets/buy.json", Body({{"market_item_id", Text(marketItemID)}, {"num", Text(num)}}),
                    &ApplyResource);
}

Platform::Task<void> MarketProxy::Cancel(int marketItemID) {
    return PostTask("/api/markets/cancel.json", Body({{"market_item_id", Text(marketItemID)}}), &ApplyResource);
}

}  // namespace Quillmere::Voranth2::Proxy
