/*
 * Picks one of five motions at random and plays it, passing the caller's callback along; the list
 * is built once and handed out by reference.
 */
#include "units/BattleSkipModelLoader.h"

#include "core/util/RandomGenerator.h"

namespace Quillmere::Voranth2::Scenes::Field::UI {

const std::vector<Common::UnitConstants::AnimState>& BattleSkipModelLoader::randomMontionList() {
    static const std::vector<AnimState> list{AnimState::mine, AnimState::attack_normal, AnimState::cure, AnimState::walk,
                                             AnimState::win};
    return list;
}

BattleSkipModelLoader::BattleSkipModelLoader()
    : Cloneable(Steps{.dropStale = true, .overlapCheck = true, .quality = true, .runCallback = true}) {}

void BattleSkipModelLoader::PlayRandomAnimation(std::function<void()> callback) {
    const auto& list = randomMontionList();
    // With five entries the bounds are 0 and 5, so the indexing below relies on Range not
    // returning its upper bound.
    const auto i = Core::Util::RandomGenerator::Current().Range(0, static_cast<int64_t>(list.size()));
    Play(list[static_cast<size_t>(i)], std::move(callback));
}

}  // namespace Quillmere::Voranth2::Scenes::Field::UI
