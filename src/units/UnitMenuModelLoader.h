#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "units/UnitModelStage.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The full model stage of the unit menu, the possession and hair-colour panels and the
// catalog: the latest request decides which model stays, a tap greets, a drag turns the
// model, and a cheer follows growth.
class UnitMenuModelLoader : public Platform::Cloneable<UnitMenuModelLoader, Shared::UnitModelStage> {
public:
    using AnimState = Common::UnitConstants::AnimState;
    // The greetings, unlocked one per grade.
    static const std::vector<AnimState>& motionList();

    UnitMenuModelLoader();
    UnitMenuModelLoader(const UnitMenuModelLoader&) = default;

    void LoadModel(std::shared_ptr<VO::UnitVO> vo, std::function<void()> callback);
    void DestroyModel();
    // A newer cheer's follow-up replaces one that has not run yet.
    void PlayHappyMotion(std::function<void()> callback);
    void SetHairColor(const glm::vec4& newColor);
    void ResetHairColor();
    void weaponModelSet(const VO::UnitVO& vo);

protected:
    void TappedHandle() override;

private:
    void PlayEndHappy();
    std::function<void()> _callback;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
