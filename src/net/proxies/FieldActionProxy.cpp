/*
 * Posts what the player does on the field and turns the replies into changes of the units, field
 * objects, quest, mission and items. The handlers work in two passes: the parts of the reply are
 * first read onto copies or throwaway objects, and then the shared models are changed, so that a
 * malformed reply raises while those models are still as they were. The Check helpers belong to
 * the first pass; UpdateFieldObjectVO, TargetsOf and QuestStep belong to the second. Requests name
 * an object by code, while replies name it by id.
 */
#include "net/proxies/FieldActionProxy.h"

#include "core/util/JsonRead.h"
#include "model/field/PlayerMissionVO.h"
#include "model/field/QuestVO.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/CurrentData.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {

// The loop builds each unit with no target and drops it; the registry is touched only by the last
// line. If the third of five units cannot be read, the first two have not been changed either.
void ApplyUnits(const boost::json::value& body) {
    BaseProxy::RequireKeys(body, {{"units", BaseProxy::Kind::Array}});
    for (const auto& unit : body.at("units").as_array()) {
        // The value is not used; the read is here so that an unusable id fails in this pass and
        // not in the registry update.
        JsonRead::Int(JsonRead::At(unit, "id"));
        VO::UnitVO::CreateAndUpdate(unit, nullptr);
    }
    VO::UnitVOs::CreateAndUpdate(body.at("units"));
}

// The object a reply names, found before anything changes; null when the field lacks it.
std::shared_ptr<VO::FieldObjectVO> Find(const boost::json::value& json) {
    // Read before the field is looked up, so a bad id raises even when there is no current field.
    const int id = JsonRead::Int(JsonRead::At(json, "id"));
    auto field = CurrentData::CurrentFieldVO();
    if (!field) return nullptr;
    // A linear search that skips null entries and stops at the first match.
    for (const auto& object : field->field_objects)
        if (object && object->id == id) return object;
    return nullptr;
}

void CheckObject(const boost::json::value& json) { FieldActionProxy::CheckFieldObjectVO(json); }

// The quest step of the goal and the enemy actions: into the current quest record when
// the player has one; the current quest code stays.
void QuestStep(const boost::json::value& body) {
    const auto* quest = BaseProxy::Optional(body, "quest", BaseProxy::Kind::Object);
    if (!quest) return;
    // The record is updated in place. Without a current quest the step is dropped, which is no
    // error.
    if (auto current = CurrentData::CurrentQuest()) VO::QuestVO::CreateAndUpdate(*quest, current);
}

void CheckQuest(const boost::json::value& body) {
    // Parsed whether or not the player has a current quest, so a broken quest rejects the reply in
    // both cases. A reply without one passes.
    if (const auto* quest = BaseProxy::Optional(body, "quest", BaseProxy::Kind::Object))
        VO::QuestVO::CreateAndUpdate(*quest, nullptr);
}

// Keeps one entry for each element, in the order of the reply, so indexes match
// gimmick_target_objects: three elements with the second unknown give {object, null, object}. The
// key must already have been required as an array, and CheckTargets run, since a failure halfway
// would leave the earlier targets changed.
FieldActionProxy::FieldObjects TargetsOf(const boost::json::value& body) {
    FieldActionProxy::FieldObjects updated;
    for (const auto& element : body.at("gimmick_target_objects").as_array())
        updated.push_back(FieldActionProxy::UpdateFieldObjectVO(element));
    return updated;
}

void CheckTargets(const boost::json::value& body) {
    for (const auto& element : body.at("gimmick_target_objects").as_array()) CheckObject(element);
}

boost::json::object Code(int code) { return {{"code", code}}; }

}  // namespace

void FieldActionProxy::CheckFieldObjectVO(const boost::json::value& json) {
    if (auto found = Find(json)) {
        // A copy by value takes the trial update and is then thrown away. For an id the field does
        // not have, nothing beyond the id is read, just as the real update would read nothing
        // more.
        VO::FieldObjectVO copy = *found;
        copy.Update(json);
    }
}

std::shared_ptr<VO::FieldObjectVO> FieldActionProxy::UpdateFieldObjectVO(const boost::json::value& json) {
    auto found = Find(json);
    // Changes the object the field already holds, so anyone sharing the pointer sees the new state
    // without looking it up again.
    if (found) found->Update(json);
    return found;
}

Platform::Promise<void> FieldActionProxy::Standing() {
    // Standing, Cheering and Cheered differ only in path and parameters: each needs a "units"
    // array in the reply and resolves without a value once the registry is updated.
    return PostPromise("/api/field_actions/standing.json", Body(), &ApplyUnits);
}

Platform::Promise<void> FieldActionProxy::Cheering(int player_id) {
    return PostPromise("/api/field_actions/cheering.json", Body({{"player_id", player_id}}), &ApplyUnits);
}

Platform::Promise<void> FieldActionProxy::Cheered() {
    return PostPromise("/api/field_actions/cheered.json", Body(), &ApplyUnits);
}

// The shared body of the five gathering actions. The promise carries the resource that was built
// from the reply.
Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> FieldActionProxy::Gather(const char* path, int code) {
    return PostPromise<std::shared_ptr<VO::ItemResourceVO>>(path, Body(Code(code)), [](const boost::json::value& body) {
        RequireKeys(body, {{"field_object", Kind::Object}, {"item_resource", Kind::Object}});
        CheckObject(body.at("field_object"));
        auto resource = VO::ItemResourceVO::Create(body.at("item_resource"));
        // The rewards are worked out before the field object changes and put in place after it.
        // Keep this order: a failure in Create or Prepare then leaves both the object and the
        // player's items alone.
        auto rewards = resource->Prepare();
        UpdateFieldObjectVO(body.at("field_object"));
        rewards.Apply();
        return resource;
    });
}

Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> FieldActionProxy::TreasureBox(int code) {
    return Gather("/api/field_actions/treasure_box.json", code);
}
Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> FieldActionProxy::Mining(int code) {
    return Gather("/api/field_actions/mining.json", code);
}
Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> FieldActionProxy::Harvesting(int code) {
    return Gather("/api/field_actions/harvesting.json", code);
}
Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> FieldActionProxy::Felling(int code) {
    return Gather("/api/field_actions/felling.json", code);
}
Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> FieldActionProxy::Fishing(int code) {
    return Gather("/api/field_actions/fishing.json", code);
}

Platform::Promise<std::shared_ptr<VO::MissionVO>> FieldActionProxy::LoadMission(int code) {
    return PostPromise<std::shared_ptr<VO::MissionVO>>(
        "/api/field_actions/load_mission.json", Body(Code(code)), [](const boost::json::value& body) {
            // "player_mission" may be null, and that null is handed on to the current mission as
            // well; "mission" has to be an object.
            RequireKeys(body, {{"player_mission", Kind::ObjectOrNull}, {"mission", Kind::Object}});
            // A trial read whose result is dropped. The current mission is replaced only after
            // this and the mission itself have been read.
            VO::PlayerMissionVO::CreateAndUpdate(body.at("player_mission"), nullptr);
            auto mission = VO::MissionVO::CreateAndUpdate(body.at("mission"), nullptr);
            VO::CurrentPlayerMissionVO::Update(body.at("player_mission"));
            return mission;
        });
}

Platform::Promise<FieldActionProxy::FieldObjects> FieldActionProxy::Gimmick(int code) {
    return PostPromise<FieldObjects>(
        "/api/field_actions/gimmick.json", Body(Code(code)), [](const boost::json::value& body) {
            RequireKeys(body, {{"field_object", Kind::Object}, {"gimmick_target_objects", Kind::Array}});
            CheckObject(body.at("field_object"));
            CheckTargets(body);
            // The operated object goes first and the targets follow, so if the reply lists the
            // same id in both, the target's values are the ones that stay. Only the targets are
            // returned.
            UpdateFieldObjectVO(body.at("field_object"));
            return TargetsOf(body);
        });
}

Platform::Promise<std::shared_ptr<GoalResult>> FieldActionProxy::Goal(int code) {
    return PostPromise<std::shared_ptr<GoalResult>>(
        "/api/field_actions/goal.json", Body(Code(code)), [](const boost::json::value& body) {
            RequireKeys(body, {{"field_object", Kind::Object}, {"gimmick_target_objects", Kind::Array}});
            CheckObject(body.at("field_object"));
            CheckTargets(body);
            // All three checks stand before the first update, because the quest is applied last: a
            // bad quest found only then would leave the objects already moved.
            CheckQuest(body);
            auto vo = UpdateFieldObjectVO(body.at("field_object"));
            auto vos = TargetsOf(body);
            QuestStep(body);
            // The result takes its own copy of the reply, since body is only a reference lent to
            // this handler.
            return std::make_shared<GoalResult>(body, vo, vos);
        });
}

Platform::Promise<boost::json::value> FieldActionProxy::EnemySymbol(int code) {
    return PostPromise<boost::json::value>(
        "/api/field_actions/enemy_symbol.json", Body(Code(code)), [](const boost::json::value& body) {
            RequireKeys(body, {{"field_object", Kind::Object}});
            CheckObject(body.at("field_object"));
            CheckQuest(body);
            UpdateFieldObjectVO(body.at("field_object"));
            QuestStep(body);
            // Returns a copy of the whole reply, so the caller can read keys that are not handled
            // here.
            return body;
        });
}

Platform::Promise<boost::json::value> FieldActionProxy::EnemyPop(int code) {
    return PostPromise<boost::json::value>(
        "/api/field_actions/enemy_pop.json", Body(Code(code)), [](const boost::json::value& body) {
            RequireKeys(body, {{"field_object", Kind::Object}});
            CheckObject(body.at("field_object"));
            CheckQuest(body);
            // Starts out empty, so a reply without "item_resource" takes the same path and Apply
            // is called on an empty set of changes.
            VO::ItemResourceVO::Changes rewards;
            if (const auto* r = Optional(body, "item_resource", Kind::Object))
                rewards = VO::ItemResourceVO::Create(*r)->Prepare();
            // Same order as in Gather: object, then rewards, with the quest step at the end, all
            // after the reads that may fail.
            UpdateFieldObjectVO(body.at("field_object"));
            rewards.Apply();
            QuestStep(body);
            return body;
        });
}

}  // namespace Quillmere::Voranth2::Proxy
