/*
 * Carries a battle's traffic in both directions over one web socket. Incoming text reaches
 * CallHandler, which passes it to the recorder, parses it, finds its info type in the table filled
 * by the constructor and runs that handler against the current battle scene. Outgoing calls build
 * a message with Command, add their own fields and go through SendCommand, which stamps the
 * player, client and battle ids. Connect returns a promise kept in _connecting until the socket
 * opens, fails or is reopened by another Connect.
 */
#include "net/sockets/BattleWSProxy.h"

#include "net/sockets/TutorialBattleServer.h"

#include <stdexcept>

#include "core/save/BattleConfig.h"
#include "core/util/JsonRead.h"
#include "model/battle/BattlePartyVO.h"
#include "model/battle/PlayerBattleUnitVO.h"
#include "model/player/PlayerState.h"
#include "net/NetEnvironment.h"
#include "net/http/AppLoader.h"
#include "net/sockets/SocketMessage.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

namespace {

using boost::json::array;
using boost::json::object;
using boost::json::value;

// Looked up afresh on each call rather than stored, so handlers follow a change of scene. Null
// when there is no battle or it has no scene.
std::shared_ptr<NetBattleScene> CurrentBattle() {
    auto& battle = NetEnvironment::Instance().battle;
    return battle ? battle->currentBattle() : nullptr;
}

// Returns a reference into data, or to a static JSON null when info is absent, so it is valid only
// as long as data is.
const value& InfoOf(const object& data) {
    static const value none;
    const auto* info = data.if_contains("info");
    return info ? *info : none;
}

class ConnectFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

BattleWSProxy::BattleWSProxy() {
    // Each handler runs with a current battle scene (CallHandler checks it first).
    auto scene = [] { return CurrentBattle(); };
    // Some handlers capture this, so the table is tied to the object it was built in and must not
    // be carried over to another proxy.
    _handlers = {
        {"sync_all",
         [this, scene](const object& data, int64_t t) {
             const auto& info = InfoOf(data);
             const auto& playerInfos = SocketInfo::Array(info, "player_infos");
             // Read whole before anything changes.
             const auto battleInfo = ReadBattleInfo(SocketInfo::At(info, "battle_info"));
             // The party model is updated before the scene is synchronised, and pause, speed and
             // remaining time come last, once the scene has the new players.
             VO::BattlePartyVOs::CreateAndUpdate(playerInfos);
             VO::BattlePartyVOs::UpdatePartyPosition();
             scene()->SyncAll(playerInfos, t);
             ReflectionBattleInfo(battleInfo);
         }},
        {"sync_unit", [scene](const object& data, int64_t t) { scene()->SyncUnit(InfoOf(data), t); }},
        {"battle_info",
         [this](const object& data, int64_t) {
             ReflectionBattleInfo(ReadBattleInfo(SocketInfo::At(InfoOf(data), "battle_info")));
         }},
        {"failed",
         [scene](const object& data, int64_t t) { scene()->SyncUnit(SocketInfo::At(InfoOf(data), "actor"), t); }},
        {"next_auto_target", [scene](const object& data, int64_t) { scene()->NextAutoTarget(InfoOf(data)); }},
        {"battle_finished", [scene](const object&, int64_t) { scene()->BattleFinished(); }},
        {"mode",
         [scene](const object& data, int64_t) {
             scene()->ModePsoss(static_cast<int>(SocketInfo::Int(InfoOf(data), "mode")));
         }},
        {"action", [scene](const object& data, int64_t t) { scene()->Action(InfoOf(data), t); }},
        {"after_battle_recover", [scene](const object& data, int64_t t) { scene()->Action(InfoOf(data), t); }},
        {"stance_prepare", [scene](const object& data, int64_t) { scene()->StancePrepare(InfoOf(data)); }},
        {"hot_or_dot", [scene](const object& data, int64_t t) { scene()->HotOrDot(InfoOf(data), t); }},
        {"hp_burst", [scene](const object& data, int64_t t) { scene()->HpBurst(InfoOf(data), t); }},
        {"buff_notify", [scene](const object& data, int64_t t) { scene()->BuffNotify(InfoOf(data), t); }},
        {"battle_result",
         [scene](const object& data, int64_t) {
             const auto& info = InfoOf(data);
             scene()->BattleResult(SocketInfo::Bool(info, "won"), SocketInfo::Bool(info, "timeup"),
                                   SocketInfo::Bool(info, "surrender"));
         }},
        {"change_mode",
         [scene](const object& data, int64_t t) {
             const auto& info = InfoOf(data);
             // Thrown before the parties are touched; CallHandler catches it and drops the
             // message.
             if (!info.is_array()) throw std::runtime_error("change_mode info is not an array");
             VO::BattlePartyVOs::CreateAndUpdate(info);
             VO::BattlePartyVOs::UpdatePartyPosition();
             VO::BattlePartyVOs::DisableActionInquiry();
             scene()->ChangeMode(info.as_array(), t);
         }},
        {"battle_message",
         [scene](const object& data, int64_t) {
             const auto& info = InfoOf(data);
             if (!info.is_string()) throw std::runtime_error("battle_message info is not a text");
             scene()->ShowSmokeMsg(std::string(info.as_string()));
         }},
        {"gush_enemy", [scene](const object& data, int64_t t) { scene()->GushEnemy(InfoOf(data), t); }},
        {"joined",
         [scene](const object& data, int64_t t) {
             const auto& info = InfoOf(data);
             const auto& player = SocketInfo::At(info, "player");
             const auto& outPartyUnits = SocketInfo::At(info, "out_party_units");
             // Read before anything changes: the name, and the units onto scratch copies.
             const std::string name = SocketInfo::String(player, "name");
             for (const auto& unit : SocketInfo::Array(info, "out_party_units")) {
                 // The result is discarded; the read is here only as a check, so that a bad id
                 // stops the handler before the parties change.
                 Core::Util::JsonRead::Int(Core::Util::JsonRead::At(unit, "id"));
                 VO::PlayerBattleUnitVO::CreateAndUpdate(unit, nullptr);
             }
             VO::BattlePartyVOs::CreateAndUpdate(player);
             VO::PlayerBattleUnitVOs::CreateAndUpdate(outPartyUnits);
             VO::BattlePartyVOs::UpdatePartyPosition();
             auto current = scene();
             // SyncAll takes a list of players, so the newcomer is wrapped in an array of one.
             current->SyncAll(array{player}, t);
             current->OpenAnnotation(name + "が参戦！");
         }},
        {"stamp",
         [scene](const object& data, int64_t) {
             const auto& info = InfoOf(data);
             const auto stampName = SocketInfo::String(info, "stamp_name");
             scene()->ShowStamp(static_cast<int>(SocketInfo::Int(info, "player_id")), stampName);
         }},
        {"log",
         [scene](const object& data, int64_t) {
             for (const auto& line : SocketInfo::Array(InfoOf(data), "lines")) {
                 // A line that is not text is skipped on its own; the remaining lines are still
                 // shown.
                 if (!line.is_string()) continue;
                 const std::string text(line.as_string());
                 auto current = scene();
                 // The scene is fetched again for each line and may have gone since CallHandler
                 // checked it; the lines left over are then dropped.
                 if (!current) return;
                 current->AddBattleLog(text);
                 current->AddResultLog(text);
             }
         }},
    };
}

// Collects the four values into a plain struct without touching the scene, so a field that fails
// to read leaves pause, speed and time as they were.
BattleWSProxy::BattleInfo BattleWSProxy::ReadBattleInfo(const value& battleInfo) {
    return {SocketInfo::Bool(battleInfo, "speed2x"), SocketInfo::Bool(battleInfo, "pause"),
            static_cast<int>(SocketInfo::Int(battleInfo, "pause_type")), SocketInfo::Int(battleInfo, "remain_sec")};
}

void BattleWSProxy::ReflectionBattleInfo(const BattleInfo& info) {
    auto scene = CurrentBattle();
    if (!scene) return;
    scene->SetPause(info.pause, info.pause_type);
    // Speed is applied only while the battle runs. With pause true, speed2x true and remain_sec
    // 90, the scene is paused and its time set to 90, but its speed is left alone.
    if (!info.pause) scene->ChangeGameSpeed(info.speed2x);
    scene->SetRemainSec(static_cast<float>(info.remain_sec));
}

// Starts a connection and returns a promise that settles once. At most one connect is outstanding:
// a second call rejects the first caller's promise before taking its place.
Platform::Promise<void> BattleWSProxy::Connect(const std::string& url) {
    Platform::Promise<void> promise;
    // A connect still waiting for an earlier connection gives up on it.
    if (_connecting) _connecting->Reject(std::make_exception_ptr(ConnectFailed("the battle socket was reopened")));
    // Stored before Initialize, so that a failure reported during that call finds this promise and
    // not the previous one.
    _connecting = promise;
    Initialize(url, [this, promise](WebSocketProxy&) {
        // Cleared before resolving: a later close is then not taken for a failed connect, and a
        // continuation that calls Connect again does not have its new promise wiped.
        _connecting.reset();
        promise.Resolve();
    });
    return promise;
}

void BattleWSProxy::OnConnectFailed() {
    // With no connect outstanding there is nobody to tell, so a close after a successful open ends
    // here.
    if (!_connecting) return;
    // Copied out and cleared first, for the same reason as on success: the rejection may lead
    // straight to another Connect.
    auto promise = *_connecting;
    _connecting.reset();
    promise.Reject(std::make_exception_ptr(ConnectFailed("the battle socket closed before it opened")));
}

Platform::Promise<void> BattleWSProxy::Disconnect() {
    Finish();
    // The promise is already resolved on return; it does not wait for any answer from the server.
    return Platform::Promise<void>::Resolved();
}

// Every command leaves through here. The three identity fields are written last, so they replace
// any value a caller put under the same keys. When recording, a "sync_all" command adds the entry
// "Wait:sync_all" to the recording before it is sent.
void BattleWSProxy::SendCommand(Faye::Message m, const std::optional<std::string>& infoType) {
    // A recorded battle holds its replay at the commands whose answer the battle waits for.
    if (TutorialBattleServer::IsRecording())
        if (const auto* type = m.if_contains("command_type"); type && type->is_string())
            if (type->get_string() == "sync_all" || type->get_string() == "start")
                TutorialBattleServer::RecordMessage("Wait:" + std::string(type->get_string()));
    // The player object is dereferenced unchecked, so MyPlayer must exist before any command is
    // sent.
    m["player_id"] = VO::PlayerState::MyPlayer()->id;
    const auto& clientId = AppLoader::Instance().client_id;
    // Without a client id the key is still sent, with JSON null as its value.
    m["client_id"] = clientId ? value(*clientId) : value(nullptr);
    auto& battle = NetEnvironment::Instance().battle;
    // Zero is sent when there is no battle object.
    m["battle_id"] = battle ? battle->currentBattleId() : 0;
    Send(m.ToJson());
    // Only a command given an info type is registered for resending, and it is registered with its
    // ids filled in. The senders below all pass nullopt, so none of them is.
    if (infoType) AddResendCommand(m, *infoType);
}

// Takes one received text through to its handler. Each way out before the handler runs leaves the
// battle unchanged, and an unknown type or a missing scene is logged as an error.
void BattleWSProxy::CallHandler(const std::string& text) {
    // Kept as received while a battle is recorded for replay.
    TutorialBattleServer::RecordMessage(text);
    auto m = SocketMessage::Read(text, logger(), Tag);
    if (!m) return;
    const Handler* handler = nullptr;
    // Each type appears once in the table, so the missing break does not affect which handler is
    // found.
    for (auto& [type, h] : _handlers)
        if (type == m->infoType) handler = &h;
    if (!handler) {
        logger().Error(Tag, "handlerDictionary, not contain: " + m->infoType);
        return;
    }
    // Nearly all handlers use the scene without a null check and rely on this one; it must stay
    // ahead of the call.
    if (!CurrentBattle()) {
        logger().Error(Tag, "currentBattle is null.");
        return;
    }
    // The table never changes, so the handler outlives its own call.
    try {
        (*handler)(m->data, m->time);
    } catch (const std::exception& e) {
        // Only this message is lost, but changes a handler made before throwing are not undone.
        // That is why handlers read their fields before they update anything.
        logger().Error(Tag, m->infoType + " dropped: " + e.what());
    }
}

// Gives a message holding just its command type; senders add their fields and SendCommand the ids.
Faye::Message BattleWSProxy::Command(const char* type) {
    Faye::Message m;
    m["command_type"] = type;
    return m;
}

void BattleWSProxy::SendStartCommand(int join_condition) {
    auto m = Command("start");
    m["join_condition"] = join_condition;
    // The speed comes from the locally saved battle setting, not from the caller.
    m["speed2x"] = Core::LocalSaveData::BattleConfig::Instance().IsFast;
    SendCommand(std::move(m), std::nullopt);
}
void BattleWSProxy::SendHelpCommand() { SendCommand(Command("help"), std::nullopt); }
void BattleWSProxy::SendSyncAllCommand() { SendCommand(Command("sync_all"), std::nullopt); }
void BattleWSProxy::SendSyncUnitCommand(int unit_type, int battle_index) {
    auto m = Command("sync_unit");
    m["unit_type"] = unit_type;
    m["battle_index"] = battle_index;
    SendCommand(std::move(m), std::nullopt);
}
// An empty list is still sent, as an empty array under target_player_ids.
void BattleWSProxy::SendSyncPlayersCommand(const std::vector<int>& target_player_ids) {
    auto m = Command("sync_players");
    array ids;
    for (int id : target_player_ids) ids.push_back(id);
    m["target_player_ids"] = std::move(ids);
    SendCommand(std::move(m), std::nullopt);
}
void BattleWSProxy::SendModeCommand() { SendCommand(Command("mode"), std::nullopt); }
// The acting unit travels as battle_index and its target as enemy_index. Both are plain ints, so
// swapped arguments would compile unnoticed.
void BattleWSProxy::SendBattleCommandCommand(int activeBattleIndex, int targetBattleIndex) {
    auto m = Command("battle_command");
    m["battle_index"] = activeBattleIndex;
    m["enemy_index"] = targetBattleIndex;
    SendCommand(std::move(m), std::nullopt);
}
void BattleWSProxy::SendBattleSpeedCommand(bool speed2x) {
    auto m = Command("battle_speed");
    m["speed2x"] = speed2x;
    SendCommand(std::move(m), std::nullopt);
}
void BattleWSProxy::SendBattleInfoCommand() { SendCommand(Command("battle_info"), std::nullopt); }
void BattleWSProxy::SendOperationCommand(int operation) {
    auto m = Command("operation");
    m["operation"] = operation;
    SendCommand(std::move(m), std::nullopt);
}
// The same command pauses and resumes, depending on the flag; the type and index are sent in both
// cases.
void BattleWSProxy::SendPauseCommand(bool pause, int pause_type, int battle_index) {
    auto m = Command("pause");
    m["pause"] = pause;
    m["pause_type"] = pause_type;
    m["battle_index"] = battle_index;
    SendCommand(std::move(m), std::nullopt);
}
void BattleWSProxy::SendSurrenderCommand() { SendCommand(Command("surrender"), std::nullopt); }
void BattleWSProxy::SendFinishUnitPauseCommand(int activeBattleIndex) {
    auto m = Command("finish_unit_pause");
    m["battle_index"] = activeBattleIndex;
    SendCommand(std::move(m), std::nullopt);
}
// The parameter order is actor, ability, target, unlike SendBattleCommandCommand, where the target
// comes second.
void BattleWSProxy::SendAbilityEnemyOneCommand(int activeBattleIndex, int abilityCode, int targetBattleIndex) {
    auto m = Command("ability_enemy");
    m["battle_index"] = activeBattleIndex;
    m["enemy_index"] = targetBattleIndex;
    m["ability_code"] = abilityCode;
    SendCommand(std::move(m), std::nullopt);
}
// Uses the single-target command with index 0: arguments 2 and 15 send ability_enemy with
// battle_index 2, ability_code 15 and enemy_index 0.
void BattleWSProxy::SendAbilityEnemyAllCommand(int activeBattleIndex, int abilityCode) {
    SendAbilityEnemyOneCommand(activeBattleIndex, abilityCode, 0);
}
// Differs from the enemy version in its command type and in naming the target target_index instead
// of enemy_index.
void BattleWSProxy::SendAbilityPlayerOneCommand(int activeBattleIndex, int abilityCode, int targetBattleIndex) {
    auto m = Command("ability_player");
    m["battle_index"] = activeBattleIndex;
    m["target_index"] = targetBattleIndex;
    m["ability_code"] = abilityCode;
    SendCommand(std::move(m), std::nullopt);
}
void BattleWSProxy::SendAbilityPartyAllCommand(int activeBattleIndex, int abilityCode) {
    SendAbilityPlayerOneCommand(activeBattleIndex, abilityCode, 0);
}
// For equal arguments this sends the same message as SendAbilityPartyAllCommand, with target_index
// 0.
void BattleWSProxy::SendAbilityPlayerAllCommand(int activeBattleIndex, int abilityCode) {
    SendAbilityPlayerOneCommand(activeBattleIndex, abilityCode, 0);
}
void BattleWSProxy::SendSetAutoTargetCommand(int targetBattleIndex) {
    auto m = Command("set_auto_target");
    m["target_index"] = targetBattleIndex;
    SendCommand(std::move(m), std::nullopt);
}
void BattleWSProxy::SendStampCommand(const std::string& stamp_name) {
    auto m = Command("stamp");
    m["stamp_name"] = stamp_name;
    SendCommand(std::move(m), std::nullopt);
}
// The flag selects the command type and is not sent as a field: true with index 1 gives set_manual
// with battle_index 1, false gives unset_manual.
void BattleWSProxy::SendManualCommand(bool is_set, int battle_index) {
    auto m = Command(is_set ? "set_manual" : "unset_manual");
    m["battle_index"] = battle_index;
    SendCommand(std::move(m), std::nullopt);
}
void BattleWSProxy::SendForceWinCommand() { SendCommand(Command("force_win"), std::nullopt); }

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
