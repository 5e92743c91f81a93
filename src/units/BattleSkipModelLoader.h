#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "field/ui/BattleSkipWindow.h"
#include "units/UnitModelStage.h"

namespace Quillmere::Voranth2::Scenes::Field::UI {

// The favourite unit on the battle-skip waiting screen, kept moving with random motions.
class BattleSkipModelLoader : public Platform::Cloneable<BattleSkipModelLoader, Shared::UnitModelStage>,
                              public IBattleSkipModelLoader {
public:
    using AnimState = Common::UnitConstants::AnimState;
    static const std::vector<AnimState>& randomMontionList();

    BattleSkipModelLoader();
    BattleSkipModelLoader(const BattleSkipModelLoader&) = default;

    void LoadModel(std::shared_ptr<VO::UnitVO> vo, std::function<void()> callback) override {
        Load(std::move(vo), std::move(callback));
    }
    void DestroyModel() override {
        DestroyCurrent();
        Sweep();
    }
    // One random motion with `callback` as its follow-up.
    void PlayRandomAnimation(std::function<void()> callback) override;
};

}  // namespace Quillmere::Voranth2::Scenes::Field::UI
