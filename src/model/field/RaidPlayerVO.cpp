/*
 * Builds a raid participant from a reply, the player first and then the party units in reply
 * order; a player or unit that is not an object stops the whole creation, so no null entry ends up
 * in the party.
 */
#include "model/field/RaidPlayerVO.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<RaidPlayerVO> RaidPlayerVO::Create(const boost::json::value& json) {
    auto raider = std::make_shared<RaidPlayerVO>();
    const auto& player = JsonRead::At(json, "player");
    JsonRead::Object(player);
    raider->playerVO = PlayerVO::Create(player);
    for (const auto& unit : JsonRead::Array(JsonRead::At(json, "units"))) {
        JsonRead::Object(unit);
        raider->partyUnitVOs.push_back(Mapped<UnitVO>(unit));
    }
    return raider;
}

}  // namespace Quillmere::Voranth2::VO
