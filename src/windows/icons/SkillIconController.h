#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/AbilityMasterRows.h"
#include "model/units/ActiveAbilityBaseVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "windows/icons/UITextureAssets.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// An active skill with its normal or limit-break frame, level stars, a recast gauge and a
// dimming alpha (the battle skill buttons and the unit menu's skill screens).
class SkillIconController : public Platform::Cloneable<SkillIconController> {
public:
    std::shared_ptr<Platform::SceneObject> _nomalAbilityRoot;
    std::shared_ptr<Platform::RawImage> _normalAbilityImage;
    std::shared_ptr<Platform::Button> _normalAbilityButton;
    std::shared_ptr<Platform::SceneObject> _limitAbilityRoot;
    std::shared_ptr<Platform::RawImage> _limitAbilityImage;
    std::shared_ptr<Platform::Button> _limitAbilityButton;
    std::shared_ptr<Platform::SceneObject> _starRoot;
    std::shared_ptr<Platform::SceneObject> _star5Root;
    TexturePtr _n_star, _l_star, _emptyImage;
    std::shared_ptr<Platform::Image> _recastFill;

    SkillIconController() = default;
    SkillIconController(const SkillIconController& other);

    void SetIconMaster(const std::shared_ptr<VO::ActiveAbilityMasterVO>& ability, std::function<void(int)> callback,
                       int index, float scale);
    void SetIcon(const std::shared_ptr<VO::ActiveAbilityBaseVO>& ability, std::function<void(int)> callback, int index,
                 float scale);
    void SetLimitBreakIcon(const std::shared_ptr<VO::ActiveAbilityMasterVO>& ability, std::function<void(int)> callback);
    // Within [0, 1]; not a number empties the gauge.
    void SetGauge(float fill);
    void SetAlpha(float alpha);
    void DisableRaycastTarget();

    const std::shared_ptr<VO::ActiveAbilityMasterVO>& abilityVO() const { return _abilityVO; }
    int index() const { return _index; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void OnTapped();

    std::shared_ptr<VO::ActiveAbilityMasterVO> _abilityVO;
    std::function<void(int)> _callback;
    int _index = -1;
    // Counts the requests, so a picture asked for earlier never replaces a later one.
    int _request = 0;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Shared
