#pragma once

#include <boost/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/sockets/WebSocketProxy.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

// The real-time channel of a shared field: join, sync start and stop, the own avatar's
// moves and motions out; the players present and a few notices in. "join" is repeated
// until "joined" arrives, "sync_start" and "sync_stop" until "sync_info" arrives.
class FieldWSProxy : public WebSocketProxy {
public:
    static constexpr const char* Sync = "sync";
    static constexpr const char* SyncInfo = "sync_info";
    static constexpr const char* Joined = "joined";
    static constexpr const char* Leaved = "leaved";
    static constexpr const char* Cheered = "cheered";
    static constexpr const char* Tag = "FieldWSProxy";
    using Handler = std::function<void(const boost::json::value& info)>;

    FieldWSProxy();

    // Adds player_id, client_id and field_id and sends; with an info type the command is
    // repeated until a message of that type is handled.
    virtual void SendCommand(Faye::Message m, const std::optional<std::string>& infoType);

    void SendJoinCommand();
    void SendSyncStartCommand();
    void SendSyncStopCommand();
    // The own avatar's direction and position.
    void SendMoveCommand(float direction, float pos_x, float pos_y, float pos_z);
    // `target_player_id` goes out only when above 0.
    void SendMotionCommand(int motion, int target_player_id = 0);

    const std::vector<std::pair<std::string, Handler>>& handlerDictionary() const { return _handlers; }

protected:
    const char* holderName() const override { return "FieldWSProxy"; }
    void CallHandler(const std::string& message) override;
    bool IsStale(const ResendCommand& command) const override;

private:
    static Faye::Message Command(const char* type);
    std::vector<std::pair<std::string, Handler>> _handlers;
};

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
