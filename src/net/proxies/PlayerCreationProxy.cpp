/*
 * Creates the player on the server and asks how far that creation has come.
 */
#include "net/proxies/PlayerCreationProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

// The callback must be set: unlike in other proxies it is called without a test, and an empty
// std::function throws when called. The reply is passed on unread, so checking its content is up
// to the caller. The same need for a callback holds for the state check below.
void PlayerCreationProxy::Create(const std::string& name, std::function<void(const boost::json::value&)> callback,
                                 AppLoader::ErrorCallback errorCallback) {
    loader().PostJSON(
        "/api/player_creations.json", Body({{"name", name}, {"os_type", 2}}),
        [callback](const boost::json::value& body) { callback(body); }, std::move(errorCallback));
}

void PlayerCreationProxy::CheckPlayerCreated(std::function<void(int)> callback, AppLoader::ErrorCallback errorCallback) {
    loader().GetJSON(
        "/api/player_creations/check_player_created.json", std::nullopt,
        [callback](const boost::json::value& body) { callback(JsonRead::Int(JsonRead::At(body, "state"))); },
        std::move(errorCallback));
}

}  // namespace Quillmere::Voranth2::Proxy
