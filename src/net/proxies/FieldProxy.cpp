/*
 * Takes the player into the town, out of a field and through a reload, keeping the current field,
 * the quest code and the field socket in step. Joining and reloading build a new field from the
 * reply, store it as the current one and then connect, since the socket takes its address from the
 * stored field. The channel calls only hand their outcome to a callback.
 */
#include "net/proxies/FieldProxy.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"
#include "model/field/FieldNotificationVO.h"
#include "model/field/QuestVO.h"
#include "model/units/UnitVOs.h"
#include "net/NetEnvironment.h"
#include "net/proxies/CurrentData.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {

// A trial read of the units, with the objects dropped, so that a bad entry raises before JoinTown
// changes anything.
void ReadUnits(const boost::json::value& units) {
    for (const auto& unit : JsonRead::Array(units)) {
        JsonRead::Int(JsonRead::At(unit, "id"));
        VO::UnitVO::CreateAndUpdate(unit, nullptr);
    }
}

}  // namespace

void FieldProxy::OpenFieldSocket() {
    auto field = CurrentData::CurrentFieldVO();
    auto& sockets = NetEnvironment::Instance().fieldSockets;
    // Without a current field or a socket holder this does nothing and reports nothing.
    if (!field || !sockets) return;
    sockets->OpenFieldSocket(field->wsUrl());
}

bool FieldProxy::IsFieldJoined() {
    auto& sockets = NetEnvironment::Instance().fieldSockets;
    return CurrentData::CurrentFieldVO() && sockets && sockets->IsFieldSocketOpen();
}

Platform::Promise<void> FieldProxy::JoinTown() {
    return PostPromise("/api/fields/join_town.json", Body(), [](const boost::json::value& body) {
        RequireKeys(body, {{"field_info", Kind::Object}, {"units", Kind::Array}});
        ReadUnits(body.at("units"));
        auto field = VO::FieldVO::Create(body.at("field_info"));
        // From here the player is on no quest: Leave takes a code of 0 or below to mean that there
        // is nothing to settle.
        myPlayerVO()->current_quest_code = 0;
        // Must come before OpenFieldSocket, which reads the address from the current field and
        // would otherwise use the previous one.
        CurrentData::CurrentFieldVO() = field;
        VO::UnitVOs::CreateAndUpdate(body.at("units"));
        OpenFieldSocket();
    });
}

void FieldProxy::ListCh(std::function<void(std::vector<std::shared_ptr<VO::FieldChListVO>>)> callback) {
    loader().PostJSON("/api/fields/list_ch.json", Body(), [callback](const boost::json::value& body) {
        std::vector<std::shared_ptr<VO::FieldChListVO>> list;
        // The list is complete before the callback runs; an entry that throws means no callback at
        // all.
        for (const auto& e : JsonRead::Array(body)) list.push_back(VO::FieldChListVO::Create(e));
        Call(callback, list);
    });
}

void FieldProxy::ChangeCh(const std::string& channel, std::function<void()> callback,
                          AppLoader::ErrorCallback errorCallback) {
    loader().PostJSON(
        "/api/fields/change_ch.json", Body({{"channel", channel}}),
        [callback](const boost::json::value&) { Call(callback); }, std::move(errorCallback));
}

Platform::Promise<void> FieldProxy::Leave() {
    return PostPromise("/api/fields/leave.json", Body(), [](const boost::json::value& body) {
        const auto* quest = Optional(body, "quest", Kind::Object);
        // With no quest in the reply, or no quest under way, the models stay as they are.
        if (!quest || myPlayerVO()->current_quest_code <= 0) return;
        VO::QuestVO::CreateAndUpdate(*quest, nullptr);
        if (auto current = CurrentData::CurrentQuest()) VO::QuestVO::CreateAndUpdate(*quest, current);
        // Cleared last, after the trial read and the update, so that a failing reply leaves the
        // player still on the quest.
        myPlayerVO()->current_quest_code = 0;
    });
}

Platform::Promise<void> FieldProxy::Reload() {
    return PostPromise("/api/fields/reload.json", Body(), [](const boost::json::value& body) {
        RequireKeys(body, {{"field_info", Kind::Object}});
        // The old field stays if Create throws.
        CurrentData::CurrentFieldVO() = VO::FieldVO::Create(body.at("field_info"));
        // With the field just stored, this comes down to whether the socket is open; an open one
        // is kept and not connected again.
        if (!IsFieldJoined()) OpenFieldSocket();
    });
}

Platform::Task<void> FieldProxy::LoadNotifications() {
    return GetTask("/api/fields/notifications.json", std::nullopt,
                   [](const boost::json::value& body) { VO::FieldNotificationVOs::Update(body); });
}

}  // namespace Quillmere::Voranth2::Proxy
