/*
 * Keeps the player's board mission in step with the server through one published current mission.
 * Every reply that carries a mission is tried on a new object before that value is updated.
 * Accepting and achieving may also bring rewards, which are prepared before anything changes and
 * applied just ahead of the mission.
 */
#include "net/proxies/MissionProxy.h"

#include <boost/json.hpp>

#include <string>

#include "model/field/PlayerMissionVO.h"
#include "net/proxies/FieldActionProxy.h"

namespace Quillmere::Voranth2::Proxy {

namespace {

// The mission is read once before the published value changes, so observers never see a
// half-read reply.
void ApplyMission(const boost::json::value& playerMission) {
    VO::PlayerMissionVO::CreateAndUpdate(playerMission, nullptr);
    VO::CurrentPlayerMissionVO::Update(playerMission);
}

void ApplyLoad(const boost::json::value& body) {
    // The key must be present but may hold null, so null is passed on to the mission update like
    // any other value.
    BaseProxy::RequireKeys(body, {{"player_mission", BaseProxy::Kind::ObjectOrNull}});
    ApplyMission(body.at("player_mission"));
}

}  // namespace

void MissionProxy::Load(std::function<void()> callback) {
    loader().GetJSON("/api/missions.json", std::nullopt, [callback](const boost::json::value& body) {
        ApplyLoad(body);
        Call(callback);
    });
}

Platform::Task<void> MissionProxy::LoadAsync() { return GetTask("/api/missions.json", std::nullopt, &ApplyLoad); }

Platform::Promise<void> MissionProxy::Accept(int mission_id) {
    return PostPromise("/api/missions/" + std::to_string(mission_id) + "/accept.json", Body(),
                       [](const boost::json::value& body) {
                           RequireKeys(body, {{"player_mission", Kind::ObjectOrNull}});
                           // Stays empty when the reply has no item_resource, so the Apply below
                           // can be called in either case.
                           VO::ItemResourceVO::Changes rewards;
                           if (const auto* r = Optional(body, "item_resource", Kind::Object))
                               rewards = VO::ItemResourceVO::Create(*r)->Prepare();
                           // Tried between preparing and applying the rewards: if the mission
                           // cannot be read, the rewards are not applied either.
                           VO::PlayerMissionVO::CreateAndUpdate(body.at("player_mission"), nullptr);
                           rewards.Apply();
                           VO::CurrentPlayerMissionVO::Update(body.at("player_mission"));
                       });
}

Platform::Promise<std::shared_ptr<MissionAchieveVO>> MissionProxy::Achieve() {
    return PostPromise<std::shared_ptr<MissionAchieveVO>>(
        "/api/missions/achieve.json", Body(), [](const boost::json::value& body) {
            RequireKeys(body, {{"item_resource", Kind::Object},
                               {"player_mission", Kind::ObjectOrNull},
                               {"field_object", Kind::Object}});
            // Kept in a variable because the same object is used twice: its changes are prepared
            // below, and the caller receives it in the result.
            auto resource = VO::ItemResourceVO::Create(body.at("item_resource"));
            VO::PlayerMissionVO::CreateAndUpdate(body.at("player_mission"), nullptr);
            // The field object is updated last, so it is checked here, while a throw still leaves
            // the rewards and the mission as they were.
            FieldActionProxy::CheckFieldObjectVO(body.at("field_object"));
            auto rewards = resource->Prepare();

            auto result = std::make_shared<MissionAchieveVO>();
            // Changes begin here, in the order rewards, mission, field object; new checks belong
            // above this line.
            rewards.Apply();
            result->itemResourceVO = resource;
            VO::CurrentPlayerMissionVO::Update(body.at("player_mission"));
            result->fieldObjectVO = FieldActionProxy::UpdateFieldObjectVO(body.at("field_object"));
            return result;
        });
}

Platform::Promise<void> MissionProxy::Cancel() {
    // The new mission value comes from the reply; nothing is cleared locally, so a failed cancel
    // keeps the current mission.
    return PostPromise("/api/missions/cancel.json", Body(), [](const boost::json::value& body) {
        RequireKeys(body, {{"player_mission", Kind::ObjectOrNull}});
        ApplyMission(body.at("player_mission"));
    });
}

}  // namespace Quillmere::Voranth2::Proxy
