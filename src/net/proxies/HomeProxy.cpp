/*
 * Loads the home data from the server and applies it to the player and unit models. The enter
 * reply goes through two passes: its shape and every unit row are tried first, and only then are
 * the player, the units and the caller told, in that order.
 */
#include "net/proxies/HomeProxy.h"

#include <boost/json.hpp>

#include <stdexcept>

#include "core/util/JsonRead.h"
#include "model/player/HomeBannerVOs.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/PlayerProxy.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

void HomeProxy::Enter(std::function<void()> callback, bool showTips, AppLoader::ErrorCallback errorCallback) {
    loader().GetJSON(
        "/api/homes/enter.json", std::nullopt,
        [callback](const boost::json::value& body) {
            const auto& player = JsonRead::At(body, "player");
            const auto& units = JsonRead::At(body, "units");
            // An empty units list passes: the loop below has nothing to try and the player is
            // still updated.
            if (!player.is_object() || !units.is_array())
                throw std::runtime_error("the home reply needs a player object and a units list");
            // Read before the player changes: the units onto scratch copies.
            for (const auto& unit : units.get_array()) {
                // Both results are dropped; the reads matter only because a bad row throws here.
                JsonRead::Int(JsonRead::At(unit, "id"));
                VO::UnitVO::CreateAndUpdate(unit, nullptr);
            }
            PlayerProxy::UpdateSelfPlayerVO(player);
            VO::UnitVOs::CreateAndUpdate(units);
            if (callback) callback();
        },
        std::move(errorCallback), std::nullopt, true, true, showTips);
}

Platform::Task<void> HomeProxy::LoadHomeBanners() {
    return GetTask("/api/homes/banners.json", std::nullopt,
                   [](const boost::json::value& body) { VO::HomeBannerVOs::Update(body); });
}

}  // namespace Quillmere::Voranth2::Proxy
