/*
 * Signs the player in, keeps the held player current and looks up other players. Replies that
 * carry the whole own player go through one function, which also saves the display id on the
 * device. Other players are built as separate objects for the caller, so viewing them does not
 * touch the held player. Renaming and choosing a favourite change single fields, and only once the
 * server has replied.
 */
#include "net/proxies/PlayerProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"
#include "model/player/Registry.h"
#include "net/proxies/PlayerID.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

void PlayerProxy::UpdateSelfPlayerVO(const boost::json::value& json) {
    // Updates the object already held, and must come before the display id is copied from it
    // below. If the read throws, nothing is saved.
    VO::MyPlayerVO::CreateAndUpdate(json, myPlayerVO());
    auto& record = Scenes::Shared::PlayerID::Instance();
    record.playerID = myPlayerVO()->display_id;
    record.Save();
}

void PlayerProxy::Login(std::function<void(int)> callback) {
    loader().PostJSON("/api/players/login.json", Body(), [callback](const boost::json::value& body) {
        // The client id and state are read up front, so a reply lacking either fails before any
        // state is reset.
        const std::string clientId = JsonRead::String(JsonRead::At(body, "client_id"));
        const int state = JsonRead::Int(JsonRead::At(body, "current_state"));
        const auto& player = JsonRead::At(body, "player");
        // Read whole before the state below is reset.
        VO::MyPlayerVO::CreateAndUpdate(player, nullptr);
        // Another player on this device: nothing of the one held before may show to them.
        if (const auto* id = JsonRead::Find(player, "id"); id && !id->is_null()) {
            // 0 means no player is held yet. With 41 held, a reply for 57 resets the state, while
            // one for 41 keeps it; with 0 held there is nothing to reset.
            const int held = myPlayerVO()->id;
            if (held != 0 && JsonRead::Int(*id) != held) VO::ResetPlayerState();
        }
        // Must follow the reset, which would otherwise wipe the player just signed in.
        UpdateSelfPlayerVO(player);
        // Set before the callback, so requests started from there find the new client id in place.
        AppLoader::Instance().client_id = clientId;
        callback(state);
    });
}

void PlayerProxy::LoadSelf(std::function<void()> callback) {
    loader().GetJSON("/api/players.json", std::nullopt, [callback](const boost::json::value& body) {
        UpdateSelfPlayerVO(body);
        if (callback) callback();
    });
}

void PlayerProxy::LoadOther(
    int playerId,
    std::function<void(std::shared_ptr<VO::PlayerVO>, std::vector<std::shared_ptr<VO::GuildVO>>)> callback) {
    loader().GetJSON("/api/players/" + std::to_string(playerId) + ".json", std::nullopt,
                     [callback](const boost::json::value& body) {
                         auto player = VO::PlayerVO::Create(JsonRead::At(body, "player"));
                         std::vector<std::shared_ptr<VO::GuildVO>> guilds;
                         // A missing or null list is not an error: the callback then gets an empty
                         // vector.
                         if (const auto* list = JsonRead::Find(body, "guilds"); list && !list->is_null()) {
                             for (const auto& element : JsonRead::Array(*list))
                                 guilds.push_back(
                                     VO::GuildVO::CreateAndUpdate(VO::RegistrySync::Record(element), nullptr));
                         }
                         callback(std::move(player), std::move(guilds));
                     });
}

void PlayerProxy::LoadOtherFromDisplayId(
    int displayId, std::function<void(std::shared_ptr<VO::PlayerVO>, std::shared_ptr<VO::UnitVO>)> callback) {
    loader().PostJSON("/api/players/search_display_id.json", Body({{"display_id", displayId}}),
                      [callback](const boost::json::value& body) {
                          // Here the reply itself is the player, with the support unit inside it,
                          // unlike the lookup by id, which wraps the player under a key.
                          auto player = VO::PlayerVO::Create(body);
                          auto unit = VO::UnitVO::CreateAndUpdate(JsonRead::At(body, "support_unit"), nullptr);
                          callback(std::move(player), std::move(unit));
                      });
}

void PlayerProxy::UpdateName(const std::string& name, std::function<void()> callback,
                             AppLoader::ErrorCallback error_callback) {
    loader().PostJSON(
        "/api/players/update_name.json", Body({{"name", name}}),
        [callback](const boost::json::value& body) {
            // The name is taken from the reply, not from the argument, so the held player shows
            // what the server stored.
            myPlayerVO()->name = JsonRead::String(JsonRead::At(body, "name"));
            if (callback) callback();
        },
        std::move(error_callback));
}

void PlayerProxy::UpdateFavoriteUnit(int unit_code, std::function<void()> callback) {
    loader().PostJSON("/api/players/favorite_unit", Body({{"unit_code", unit_code}}),
                      [callback, unit_code](const boost::json::value&) {
                          // The reply is not read, so the requested code is kept for this handler
                          // and written only when it runs.
                          myPlayerVO()->favorite_unit_code = unit_code;
                          if (callback) callback();
                      });
}

}  // namespace Quillmere::Voranth2::Proxy
