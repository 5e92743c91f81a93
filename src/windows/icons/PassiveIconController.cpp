/*
 * Shows a passive ability's picture, frame and stars, or an empty picture when there is none, and
 * forwards taps with the bound index. Awake subscribes the button once, and the handler reads
 * whatever callback and index SetIcon stored last, so rebinding needs no new subscription.
 * Pictures load asynchronously, and a request number ties each result to its binding.
 */
#include "windows/icons/PassiveIconController.h"

#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/SkillStars.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The callback, index and ability are not copied, so a clone needs its own SetIcon. The empty,
// life and passive textures are shared with the source, which is why OnCloned does not remap them.
PassiveIconController::PassiveIconController(const PassiveIconController& o)
    : Platform::Cloneable<PassiveIconController>(o), _normalAbilityImage(o._normalAbilityImage),
      _normalAbilityButton(o._normalAbilityButton), _frame(o._frame), _starRoot(o._starRoot), _star5Root(o._star5Root),
      _emptyImage(o._emptyImage), _lifeFrame(o._lifeFrame), _passiveFrame(o._passiveFrame) {}

void PassiveIconController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_normalAbilityImage);
    map.Remap(_normalAbilityButton);
    map.Remap(_frame);
    map.Remap(_starRoot);
    map.Remap(_star5Root);
}

void PassiveIconController::Awake() {
    if (!Platform::IsAlive(_normalAbilityButton)) return;
    std::weak_ptr<PassiveIconController> self = std::static_pointer_cast<PassiveIconController>(shared_from_this());
    _taps.push_back(_normalAbilityButton->onClick.Subscribe([self] {
        auto icon = self.lock();
        if (!icon || icon->destroyed()) return;
        // Works on a copy, because the callback may call SetIcon on this icon and replace the
        // stored function while it is running.
        const auto callback = icon->_callback;
        if (callback) callback(icon->_index);
    }));
}

void PassiveIconController::OnDestroy() {
    _taps.clear();
    if (Platform::IsAlive(_normalAbilityImage)) _normalAbilityImage->texture = nullptr;
    _abilityVO.reset();
}

void PassiveIconController::SetIcon(const std::shared_ptr<VO::PassiveAbilityMasterVO>& ability,
                                    std::function<void(int)> callback, int index, float scale) {
    _abilityVO = ability;
    _callback = std::move(callback);
    _index = index;
    if (destroyed() || !object()) return;
    // Raised before the empty case returns, so a picture still loading for the previous ability
    // cannot land on an icon that has since been emptied.
    const int request = ++_request;
    if (Platform::IsAlive(_starRoot)) _starRoot->SetActive(false);
    if (!ability) {
        if (Platform::IsAlive(_normalAbilityImage)) _normalAbilityImage->texture = _emptyImage;
        return;
    }
    if (Platform::IsAlive(_frame)) _frame->texture = ability->life_flg() ? _lifeFrame : _passiveFrame;
    // Hidden until the new picture arrives, so the old ability's image is not seen under the new
    // frame.
    if (Platform::IsAlive(_normalAbilityImage) && _normalAbilityImage->object())
        _normalAbilityImage->object()->SetActive(false);
    std::weak_ptr<PassiveIconController> self = std::static_pointer_cast<PassiveIconController>(shared_from_this());
    IconTextures::Load(IconLoaders::Application(), ability->IconAssetAddress(), false,
                       [self, request](std::shared_ptr<const Platform::Texture> texture) {
                           auto icon = self.lock();
                           // If ability A is request 1 and B is request 2, A's late result finds 2
                           // stored and is dropped.
                           if (!icon || icon->destroyed() || icon->_request != request) return;
                           auto& picture = icon->_normalAbilityImage;
                           if (!Platform::IsAlive(picture) || !picture->object()) return;
                           picture->texture = std::move(texture);
                           picture->object()->SetActive(true);
                       });
    ShowSkillStars(_starRoot, _star5Root, ability->level, nullptr, false);
    // A scale of 1 leaves the transform as it is; it does not reset an earlier scale.
    if (scale != 1.0f) transform().setLocalScale({scale, scale, 1.0f});
}

void PassiveIconController::DisableRaycastTarget() {
    if (Platform::IsAlive(_normalAbilityImage)) _normalAbilityImage->raycastTarget = false;
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
