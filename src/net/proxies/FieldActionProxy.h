#pragma once

#include <boost/json.hpp>

#include <memory>
#include <vector>

#include "model/field/FieldObjectVO.h"
#include "model/field/MissionVO.h"
#include "model/player/ItemResourceVO.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// What reaching a goal changed: the whole reply, the goal object and the gimmicks it moved
// (an entry is null when the current field has no object of that id).
struct GoalResult {
    boost::json::value json;
    std::shared_ptr<VO::FieldObjectVO> vo;
    std::vector<std::shared_ptr<VO::FieldObjectVO>> vos;

    GoalResult(boost::json::value json, std::shared_ptr<VO::FieldObjectVO> vo,
               std::vector<std::shared_ptr<VO::FieldObjectVO>> vos)
        : json(std::move(json)), vo(std::move(vo)), vos(std::move(vos)) {}
};

// What the player does with the field's objects and the other players.
class FieldActionProxy : public BaseProxy {
public:
    using FieldObjects = std::vector<std::shared_ptr<VO::FieldObjectVO>>;

    Platform::Promise<void> Standing();
    Platform::Promise<void> Cheering(int player_id);
    Platform::Promise<void> Cheered();
    Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> TreasureBox(int code);
    Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> Mining(int code);
    Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> Harvesting(int code);
    Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> Felling(int code);
    Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> Fishing(int code);
    Platform::Promise<std::shared_ptr<VO::MissionVO>> LoadMission(int code);
    Platform::Promise<FieldObjects> Gimmick(int code);
    Platform::Promise<std::shared_ptr<GoalResult>> Goal(int code);
    Platform::Promise<boost::json::value> EnemySymbol(int code);
    Platform::Promise<boost::json::value> EnemyPop(int code);

    // The object of the current field with the reply's id, its scalar keys copied in;
    // null (and nothing changed) when the field has none.
    static std::shared_ptr<VO::FieldObjectVO> UpdateFieldObjectVO(const boost::json::value& json);
    // What UpdateFieldObjectVO would read, tried on a copy: raises where it would, changes
    // nothing.
    static void CheckFieldObjectVO(const boost::json::value& json);

private:
    Platform::Promise<std::shared_ptr<VO::ItemResourceVO>> Gather(const char* path, int code);
};

}  // namespace Quillmere::Voranth2::Proxy
