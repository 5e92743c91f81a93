#pragma once

#include <memory>
#include <vector>

#include "model/player/MarketListVOs.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The players' market. Its request values go as decimal text.
class MarketProxy : public BaseProxy {
public:
    // The list summaries of one item kind, updated in place or added; none removed.
    Platform::Promise<void> UpdateMarketLists(int itemKind);
    Platform::Task<std::vector<std::shared_ptr<VO::MarketItemVO>>> LoadMarketItems(int listID);
    Platform::Task<void> Exhibit(int itemCode, int price, int num, int targetID);
    Platform::Task<void> Buy(int marketItemID, int num);
    Platform::Task<void> Cancel(int marketItemID);
};

}  // namespace Quillmere::Voranth2::Proxy
