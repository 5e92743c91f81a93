/*
 * Loads the player's parties and sends changed line-ups to the server. Both loading forms replace
 * the held list through the same function, while an update only posts.
 */
#include "net/proxies/PartyProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonValueExtension.h"

#include "model/units/PartyVOs.h"

namespace Quillmere::Voranth2::Proxy {

using Quillmere::Core::Util::JsonValueExtension;

namespace {

// The list is read whole before it replaces the held one.
void ApplyParties(const boost::json::value& body) { VO::PartyVOs::Create(body); }

}  // namespace

void PartyProxy::LoadSelfParties(std::function<void()> callback) {
    loader().GetJSON("/api/parties.json", std::nullopt, [callback](const boost::json::value& body) {
        ApplyParties(body);
        Call(callback);
    });
}

Platform::Task<void> PartyProxy::LoadSelfPartiesAsync() { return GetTask("/api/parties.json", std::nullopt, &ApplyParties); }

// The ids go out in the order given, zeros included, since a slot is known only by its position.
// The reply's content is ignored, so a caller who needs the new line-up must load the parties
// again.
void PartyProxy::UpdateAllParty(int kind, const std::vector<int>& unitIds, std::function<void()> callback,
                                AppLoader::ErrorCallback errorCallBack) {
    loader().PostJSON(
        "/api/parties/update_all.json", Body({{"kind", kind}, {"unit_ids", JsonValueExtension::ToJsonValue(unitIds)}}),
        [callback](const boost::json::value&) { Call(callback); }, std::move(errorCallBack));
}

}  // namespace Quillmere::Voranth2::Proxy
