#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "units/UnitModelStage.h"

namespace Quillmere::Voranth2::Scenes::Party {

// The model of one party slot in the party editor: set up only, its load started at the
// next pump of the main thread, its tap doing nothing.
class PartyModelLoader : public Platform::Cloneable<PartyModelLoader, Shared::UnitModelStage> {
public:
    using AnimState = Common::UnitConstants::AnimState;
    static const std::vector<AnimState>& motionList();

    PartyModelLoader();
    PartyModelLoader(const PartyModelLoader&) = default;

    void LoadModelAction(std::shared_ptr<VO::UnitVO> vo);
    void LoadModel(std::shared_ptr<VO::UnitVO> vo, std::function<void(int)> callback, int idx);
    // Runs `callback` at once only when there was a model to destroy.
    void DestroyModel(std::function<void()> callback);
    bool IsDestroyed() const { return destroyed() || !isActiveAndEnabled(); }

private:
    std::function<void(int)> _callback;
    int _index = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Party
