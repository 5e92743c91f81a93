/*
 * Loads the quest list, starts or joins a quest's field, and reports a quest achieved. Starting
 * and joining differ only in their path: both replies go through ApplyFieldStart, which reads
 * everything, then sets the current quest, field and units, and opens the field socket last.
 * Achieve follows the same read-then-apply order and resolves with the result it has applied.
 */
#include "net/proxies/QuestProxy.h"

#include <boost/json.hpp>

#include <string>

#include "core/util/JsonRead.h"
#include "model/field/QuestVO.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/CurrentData.h"
#include "net/proxies/FieldProxy.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {

void ApplyQuests(const boost::json::value& body) { VO::QuestVOs::Update(body); }

// The suffix brings its own slash: quest 12 with "/achieve.json" gives
// "/api/quests/12/achieve.json".
std::string QuestPath(int quest_id, const char* suffix) { return "/api/quests/" + std::to_string(quest_id) + suffix; }

}  // namespace

void QuestProxy::Load(std::function<void()> callback) {
    loader().GetJSON("/api/quests.json", std::nullopt, [callback](const boost::json::value& body) {
        ApplyQuests(body);
        Call(callback);
    });
}

// Hands the reply to the same ApplyQuests as Load, so both ways of loading leave the same quests
// behind.
Platform::Task<void> QuestProxy::LoadAsync() { return GetTask("/api/quests.json", std::nullopt, &ApplyQuests); }

void QuestProxy::ApplyFieldStart(const boost::json::value& body) {
    RequireKeys(body, {{"quest", Kind::Object}, {"field_info", Kind::Object}, {"units", Kind::Array}});
    const auto& quest = body.at("quest");
    const int questCode = JsonRead::Int(JsonRead::At(quest, "quest_code"));
    // Read before anything changes: the quest, and the units onto scratch copies.
    VO::QuestVO::CreateAndUpdate(quest, nullptr);
    for (const auto& unit : body.at("units").as_array()) {
        // The id is read on its own besides the scratch read, and its value is dropped; only the
        // check matters here.
        JsonRead::Int(JsonRead::At(unit, "id"));
        VO::UnitVO::CreateAndUpdate(unit, nullptr);
    }
    auto field = VO::FieldVO::Create(body.at("field_info"));

    myPlayerVO()->current_quest_code = questCode;
    // With no current quest held, the quest row is dropped, but the field and units below are
    // still put in place.
    if (auto current = CurrentData::CurrentQuest()) VO::QuestVO::CreateAndUpdate(quest, current);
    CurrentData::CurrentFieldVO() = field;
    VO::UnitVOs::CreateAndUpdate(body.at("units"));
    // Must stay last: the quest, field and units have to be there before anything can come in over
    // the socket.
    FieldProxy::OpenFieldSocket();
}

Platform::Promise<void> QuestProxy::StartField(int quest_id) {
    return PostPromise(QuestPath(quest_id, "/start_field.json"), Body(), &ApplyFieldStart);
}

Platform::Promise<void> QuestProxy::JoinRaidField(int quest_id) {
    return PostPromise(QuestPath(quest_id, "/join_raid_field.json"), Body(), &ApplyFieldStart);
}

Platform::Promise<std::shared_ptr<VO::QuestAchieveVO>> QuestProxy::Achieve(int quest_id) {
    return PostPromise<std::shared_ptr<VO::QuestAchieveVO>>(
        QuestPath(quest_id, "/achieve.json"), Body(), [](const boost::json::value& body) {
            RequireKeys(body, {{"quest", Kind::Object}, {"item_resource", Kind::Object}, {"new_quests", Kind::Array},
                               {"new_areas", Kind::Array}});
            // A trial read whose result is dropped, so a bad quest row fails before the held quest
            // is touched.
            VO::QuestVO::CreateAndUpdate(body.at("quest"), nullptr);
            auto result = VO::QuestAchieveVO::Read(body);
            if (auto current = CurrentData::CurrentQuest()) VO::QuestVO::CreateAndUpdate(body.at("quest"), current);
            result->Apply();
            return result;
        });
}

}  // namespace Quillmere::Voranth2::Proxy
