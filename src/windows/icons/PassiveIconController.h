/*
 * Declares the widget for one passive ability: SetIcon receives the ability row, a callback taking
 * an int, an index and a scale, and abilityVO() hands the row back. The image, button, frame, star
 * and texture members are public, so code outside the class can wire them, while the item state
 * stays private.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/AbilityMasterRows.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// A passive skill with its passive or gathering frame and level stars.
class PassiveIconController : public Platform::Cloneable<PassiveIconController> {
public:
    std::shared_ptr<Platform::RawImage> _normalAbilityImage;
    std::shared_ptr<Platform::Button> _normalAbilityButton;
    std::shared_ptr<Platform::RawImage> _frame;
    std::shared_ptr<Platform::SceneObject> _starRoot;
    std::shared_ptr<Platform::SceneObject> _star5Root;
    TexturePtr _emptyImage, _lifeFrame, _passiveFrame;

    PassiveIconController() = default;
    PassiveIconController(const PassiveIconController& other);

    void SetIcon(const std::shared_ptr<VO::PassiveAbilityMasterVO>& ability, std::function<void(int)> callback,
                 int index, float scale);
    void DisableRaycastTarget();

    const std::shared_ptr<VO::PassiveAbilityMasterVO>& abilityVO() const { return _abilityVO; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::shared_ptr<VO::PassiveAbilityMasterVO> _abilityVO;
    std::function<void(int)> _callback;
    // Starts at -1, a value no zero-based position can have, so an icon that was not given an
    // index is distinguishable from the first one.
    int _index = -1;
    int _request = 0;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
