/*
 * Breaks runes into items and levels a single rune up, applying each reply to the held items,
 * runes and units. Break doesn't edit the runes itself: it receives the items and then reloads the
 * units that wore them. Levelup writes the new state into the held rune.
 */
#include "net/proxies/RuneProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonValueExtension.h"

#include <string>

#include "model/player/ItemResourceVO.h"
#include "model/player/RuneVOs.h"
#include "net/proxies/UnitProxy.h"

namespace Quillmere::Voranth2::Proxy {

using Quillmere::Core::Util::JsonValueExtension;

void RuneProxy::Break(const std::vector<int>& target_rune_ids, Callback callback,
                      AppLoader::ErrorCallback errorCallBack) {
    // Noted before sending, while the runes still carry their unit ids. Runes 4 and 5 on unit 12
    // with an unworn rune 6 give {12, 12}; unknown runes add nothing.
    std::vector<int> holders;
    for (int id : target_rune_ids)
        if (auto rune = VO::RuneVOs::FindByID(id); rune && rune->unit_id != 0) holders.push_back(rune->unit_id);
    loader().PostJSON(
        "/api/runes/break.json", Body({{"ids", JsonValueExtension::ToJsonValue(target_rune_ids)}}),
        [holders, callback](const boost::json::value& reply) {
            RequireKeys(reply, {{"item_resource", Kind::Object}});
            VO::ItemResourceVO::CreateAndReceive(reply.at("item_resource"));
            // With no holders this calls back at once, without a second request.
            UnitProxy::ReloadThen(holders, callback);
        },
        std::move(errorCallBack));
}

void RuneProxy::Levelup(int id, Callback callback, AppLoader::ErrorCallback errorCallBack) {
    loader().PostJSON(
        "/api/runes/" + std::to_string(id) + "/levelup.json", Body(),
        [id, callback](const boost::json::value& reply) {
            RequireKeys(reply, {{"item_resource", Kind::Object}, {"rune", Kind::Object}});
            auto resource = VO::ItemResourceVO::Create(reply.at("item_resource"));
            auto rune = VO::RuneVOs::FindByID(id);
            std::shared_ptr<VO::RuneVO> next;
            // The new state is built on a copy, so a bad rune row fails before the items are
            // received.
            if (rune) next = VO::RuneVO::CreateAndUpdate(reply.at("rune"), std::make_shared<VO::RuneVO>(*rune));
            resource->Receive();
            // Assigned through the pointer, so those who share this rune see the new level. If the
            // rune isn't held, the items are still received and the callback still runs.
            if (rune) *rune = *next;
            Call(callback);
        },
        std::move(errorCallBack));
}

}  // namespace Quillmere::Voranth2::Proxy
