#include "units/WorldMapModelLoader.h"

#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "model/units/UnitVOs.h"

namespace Quillmere::Voranth2::Scenes::Field::UI {

const std::vector<Common::UnitConstants::AnimState>& WorldMapModelLoader::motionList() {
    static const std::vector<AnimState> list{AnimState::start, AnimState::win, AnimState::cure};
    return list;
}

WorldMapModelLoader::WorldMapModelLoader() : Cloneable(Steps{.quality = true}) {}

void WorldMapModelLoader::LoadModel() {
    const auto& me = VO::PlayerState::MyPlayer();
    if (!me) return;
    if (auto unit = VO::UnitVOs::FindByUnitCode(me->favorite_unit_code)) Load(unit, nullptr);
}

}  // namespace Quillmere::Voranth2::Scenes::Field::UI
