#include "net/proxies/HomeProxy.h"

#include <boost/json.hpp>

#include <stdexcept>

#include "core/util/JsonRead.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/PlayerProxy.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

void HomeProxy::Enter(std::function<void()> callback, bool showTips) {
    loader().GetJSON(
        "/api/homes/enter.json", std::nullopt,
        [callback](const boost::json::value& body) {
            const auto& player = JsonRead::At(body, "player");
            const auto& units = JsonRead::At(body, "units");
            if (!player.is_object() || !units.is_array())
                throw std::runtime_error("the home reply needs a player object and a units list");
            PlayerProxy::UpdateSelfPlayerVO(player);
            VO::UnitVOs::CreateAndUpdate(units);
            if (callback) callback();
        },
        nullptr, std::nullopt, true, true, showTips);
}

Platform::Task<void> HomeProxy::LoadHomeBanners() {
    co_await loader().GetJSONAsync("/api/homes/banners.json", std::nullopt);
}

}  // namespace Quillmere::Voranth2::Proxy
