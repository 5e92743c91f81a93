#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/sockets/WebSocketProxy.h"
#include "platform/async/Promise.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

// The real-time channel of one battle: the player's battle commands out, every server
// message to the current battle scene. No battle command waits for an answer.
class BattleWSProxy : public WebSocketProxy {
public:
    static constexpr const char* Tag = "BattleWSProxy";
    using Handler = std::function<void(const boost::json::object& data, int64_t time)>;

    BattleWSProxy();

    // Opens the battle's socket; resolves when it opens, rejects when it closes or fails first.
    virtual Platform::Promise<void> Connect(const std::string& url);
    Platform::Promise<void> Disconnect();
    // Adds player_id, client_id and battle_id and sends; a non-null info type would wait for it.
    virtual void SendCommand(Faye::Message m, const std::optional<std::string>& infoType);

    void SendStartCommand(int join_condition);
    void SendHelpCommand();
    void SendSyncAllCommand();
    void SendSyncUnitCommand(int unit_type, int battle_index);
    void SendSyncPlayersCommand(const std::vector<int>& target_player_ids);
    void SendModeCommand();
    void SendBattleCommandCommand(int activeBattleIndex, int targetBattleIndex);
    void SendBattleSpeedCommand(bool speed2x);
    void SendBattleInfoCommand();
    void SendOperationCommand(int operation);
    void SendPauseCommand(bool pause, int pause_type, int battle_index);
    void SendSurrenderCommand();
    void SendFinishUnitPauseCommand(int activeBattleIndex);
    void SendAbilityEnemyOneCommand(int activeBattleIndex, int abilityCode, int targetBattleIndex);
    void SendAbilityEnemyAllCommand(int activeBattleIndex, int abilityCode);
    void SendAbilityPlayerOneCommand(int activeBattleIndex, int abilityCode, int targetBattleIndex);
    void SendAbilityPartyAllCommand(int activeBattleIndex, int abilityCode);
    void SendAbilityPlayerAllCommand(int activeBattleIndex, int abilityCode);
    void SendSetAutoTargetCommand(int targetBattleIndex);
    void SendStampCommand(const std::string& stamp_name);
    void SendManualCommand(bool is_set, int battle_index);
    void SendForceWinCommand();

    const std::vector<std::pair<std::string, Handler>>& handlerDictionary() const { return _handlers; }

protected:
    void CallHandler(const std::string& message) override;
    void OnConnectFailed() override;

private:
    struct BattleInfo {
        bool speed2x = false;
        bool pause = false;
        int pause_type = 0;
        int64_t remain_sec = 0;
    };
    static Faye::Message Command(const char* type);
    static BattleInfo ReadBattleInfo(const boost::json::value& battleInfo);
    void ReflectionBattleInfo(const BattleInfo& info);

    std::vector<std::pair<std::string, Handler>> _handlers;
    std::optional<Platform::Promise<void>> _connecting;
};

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
