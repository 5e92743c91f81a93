#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "units/UnitModelStage.h"

namespace Quillmere::Voranth2::Scenes::Field::UI {

// The favourite unit on the battle-skip waiting screen, kept moving with random motions.
class BattleSkipModelLoader : public Platform::Cloneable<BattleSkipModelLoader, Shared::UnitModelStage> {
public:
    using AnimState = Common::UnitConstants::AnimState;
    static const std::vector<AnimState>& randomMontionList();

    BattleSkipModelLoader();
    BattleSkipModelLoader(const BattleSkipModelLoader&) = default;

    void LoadModel(std::shared_ptr<VO::UnitVO> vo, std::function<void()> callback) { Load(std::move(vo), std::move(callback)); }
    void DestroyModel() {
        DestroyCurrent();
        Sweep();
    }
    // One random motion with `callback` as its follow-up.
    void PlayRandomAnimation(std::function<void()> callback);
};

}  // namespace Quillmere::Voranth2::Scenes::Field::UI
