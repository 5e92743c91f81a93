/*
 * Sends the player's field commands and routes the field's messages to a table of handlers keyed
 * by info type. SendCommand stamps a command with the current ids, sends it and, when given an
 * info type, registers it for resending. CallHandler takes it off again once that type arrives,
 * and IsStale compares the stamped ids with the present ones.
 */
#include "net/sockets/FieldWSProxy.h"

#include "model/field/FieldPlayerVO.h"
#include "model/player/PlayerState.h"
#include "net/NetEnvironment.h"
#include "net/http/AppLoader.h"
#include "net/sockets/SocketMessage.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

namespace {

using boost::json::value;

NetField* Field() { return NetEnvironment::Instance().field.get(); }

// A JSON null stands for "no client id yet". A command stamped with null stays current in IsStale
// until an id exists, because null equals null.
value CurrentClientId() {
    const auto& clientId = AppLoader::Instance().client_id;
    return clientId ? value(*clientId) : value(nullptr);
}

int64_t CurrentFieldId() {
    auto* field = Field();
    return field ? field->currentFieldId() : 0;
}

}  // namespace

FieldWSProxy::FieldWSProxy() {
    // "sync_info" and "joined" do nothing here but must stay in the table: CallHandler returns
    // early for an unlisted type, so their waiting commands would go on being repeated.
    _handlers = {
        {Sync,
         [](const value& info) {
             // Throws when "players" is missing or not an array; CallHandler then drops the
             // message and the field is not refreshed.
             VO::FieldPlayerVOs::CreateAndUpdateAndCleanUp(SocketInfo::Array(info, "players"));
             if (auto* field = Field()) field->UpdateFieldPlayers();
         }},
        {SyncInfo, [](const value&) {}},
        {Joined, [](const value&) {}},
        {Leaved,
         [](const value&) {
             auto* field = Field();
             if (field && field->HasCurrentField()) field->SetLeaved();
         }},
        {Cheered,
         [](const value& info) {
             auto* field = Field();
             if (field && field->HasCurrentField())
                 field->DebugCheered(static_cast<int>(SocketInfo::Int(info, "player_id")));
         }},
    };
}

void FieldWSProxy::SendCommand(Faye::Message m, const std::optional<std::string>& infoType) {
    m["player_id"] = VO::PlayerState::MyPlayer()->id;
    m["client_id"] = CurrentClientId();
    m["field_id"] = CurrentFieldId();
    Send(m.ToJson());
    // Registered after stamping, so the stored copy carries the ids it was sent with, which
    // IsStale relies on.
    if (infoType) AddResendCommand(m, *infoType);
}

bool FieldWSProxy::IsStale(const ResendCommand& command) const {
    const auto* clientId = command.message.if_contains("client_id");
    const auto* fieldId = command.message.if_contains("field_id");
    if (!clientId || !fieldId) return true;
    boost::system::error_code ec;
    // An id that is no number becomes -1, so it cannot match the 0 that CurrentFieldId gives
    // without a field. Example: a "join" stamped with field 12 is stale once the current field is
    // 15.
    const auto id = fieldId->is_number() ? fieldId->to_number<int64_t>(ec) : -1;
    return *clientId != CurrentClientId() || ec || id != CurrentFieldId();
}

void FieldWSProxy::CallHandler(const std::string& text) {
    auto m = SocketMessage::Read(text, logger(), Tag);
    if (!m) return;
    const Handler* handler = nullptr;
    for (auto& [type, h] : _handlers)
        if (type == m->infoType) handler = &h;
    if (!handler) {
        logger().Error(Tag, "handlerDictionary, not contain: " + m->infoType);
        return;
    }
    // Handlers take a reference, so a message without "info" hands them this null. One that reads
    // a member of it throws and is caught below.
    static const value none;
    const auto* info = m->data.if_contains("info");
    try {
        (*handler)(info ? *info : none);
    } catch (const std::exception& e) {
        logger().Error(Tag, m->infoType + " dropped: " + e.what());
    }
    // The awaited type arrived, whatever its content.
    RemoveResendCommand(m->infoType);
}

Faye::Message FieldWSProxy::Command(const char* type) {
    Faye::Message m;
    m["command_type"] = type;
    return m;
}

void FieldWSProxy::SendJoinCommand() { SendCommand(Command("join"), std::string(Joined)); }
void FieldWSProxy::SendSyncStartCommand() { SendCommand(Command("sync_start"), std::string(SyncInfo)); }
void FieldWSProxy::SendSyncStopCommand() { SendCommand(Command("sync_stop"), std::string(SyncInfo)); }

void FieldWSProxy::SendMoveCommand(float direction, float pos_x, float pos_y, float pos_z) {
    auto m = Command("move");
    m["direction"] = static_cast<double>(direction);
    m["pos_x"] = static_cast<double>(pos_x);
    m["pos_y"] = static_cast<double>(pos_y);
    m["pos_z"] = static_cast<double>(pos_z);
    // No info type: a move is sent once and never repeated.
    SendCommand(std::move(m), std::nullopt);
}

void FieldWSProxy::SendMotionCommand(int motion, int target_player_id) {
    auto m = Command("motion");
    m["motion"] = motion;
    if (target_player_id > 0) m["target_player_id"] = target_player_id;
    SendCommand(std::move(m), std::nullopt);
}

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
