/*
 * Shows an active ability in one of two frames, normal or limit, and reports taps with an index.
 * SetIcon and SetLimitBreakIcon both end in SetIconMaster, which stores the ability, callback and
 * index, switches the frame, starts a texture load and sets the stars. The load's callback comes
 * back with its request number and is dropped if a newer call has been made. Awake subscribes both
 * frame buttons to OnTapped, which reads the values SetIconMaster stored last.
 */
#include "windows/icons/SkillIconController.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SESoundAssets.h"
#include "windows/icons/IconLoaders.h"
#include "windows/icons/IconTextures.h"
#include "windows/icons/SkillStars.h"

namespace Quillmere::Voranth2::Scenes::Shared {

namespace {
void SetActive(const std::shared_ptr<Platform::SceneObject>& o, bool on) {
    if (Platform::IsAlive(o)) o->SetActive(on);
}
// A component is shown or hidden through the object that owns it. A SceneObject pointer still
// picks the plain overload above, since a non-template function wins over an equally good
// template.
template <class C>
void SetActive(const std::shared_ptr<C>& c, bool on) {
    if (Platform::IsAlive(c) && c->object()) c->object()->SetActive(on);
}
}  // namespace

// Ability, callback, index, request count and tap handles are left at their defaults, so a clone
// has no callback until it is set up itself.
SkillIconController::SkillIconController(const SkillIconController& o)
    : Platform::Cloneable<SkillIconController>(o), _nomalAbilityRoot(o._nomalAbilityRoot),
      _normalAbilityImage(o._normalAbilityImage), _normalAbilityButton(o._normalAbilityButton),
      _limitAbilityRoot(o._limitAbilityRoot), _limitAbilityImage(o._limitAbilityImage),
      _limitAbilityButton(o._limitAbilityButton), _starRoot(o._starRoot), _star5Root(o._star5Root), _n_star(o._n_star),
      _l_star(o._l_star), _emptyImage(o._emptyImage), _recastFill(o._recastFill) {}

// The star and empty textures are shared pictures, not parts of the cloned object tree, so they
// are copied but not remapped.
void SkillIconController::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_nomalAbilityRoot);
    map.Remap(_normalAbilityImage);
    map.Remap(_normalAbilityButton);
    map.Remap(_limitAbilityRoot);
    map.Remap(_limitAbilityImage);
    map.Remap(_limitAbilityButton);
    map.Remap(_starRoot);
    map.Remap(_star5Root);
    map.Remap(_recastFill);
}

void SkillIconController::Awake() {
    std::weak_ptr<SkillIconController> self = std::static_pointer_cast<SkillIconController>(shared_from_this());
    for (auto& button : {_normalAbilityButton, _limitAbilityButton})
        if (Platform::IsAlive(button))
            _taps.push_back(button->onClick.Subscribe([self] {
                // The listener holds the icon weakly, so a button does not keep it alive. Both
                // buttons lead here, whichever frame is showing.
                if (auto icon = self.lock(); icon && !icon->destroyed()) icon->OnTapped();
            }));
}

void SkillIconController::OnTapped() {
    // Copied first because the callback may call SetIconMaster or destroy this icon. No member is
    // read after the callback returns.
    const auto callback = _callback;
    const int index = _index;
    if (callback) callback(index);
    if (auto se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

// Lets go of the pictures and the ability. A load that ends later finds the icon destroyed and
// does not put a texture back.
void SkillIconController::OnDestroy() {
    _taps.clear();
    if (Platform::IsAlive(_normalAbilityImage)) _normalAbilityImage->texture = nullptr;
    if (Platform::IsAlive(_limitAbilityImage)) _limitAbilityImage->texture = nullptr;
    _abilityVO.reset();
}

void SkillIconController::SetIconMaster(const std::shared_ptr<VO::ActiveAbilityMasterVO>& ability,
                                        std::function<void(int)> callback, int index, float scale) {
    _abilityVO = ability;
    _callback = std::move(callback);
    _index = index;
    // Counted before the null check, so that clearing the icon also cancels a pending load. Ask
    // for one ability as request 1 and another as request 2: the first load ends, finds _request
    // at 2 and returns.
    const int request = ++_request;
    SetActive(_starRoot, false);
    // Hidden until the new texture arrives, so the normal frame does not show the previous
    // ability's picture meanwhile.
    SetActive(_normalAbilityImage, false);
    if (!ability) {
        SetActive(_nomalAbilityRoot, true);
        SetActive(_limitAbilityRoot, false);
        // With no ability the normal frame shows the empty picture at once. The stars stay hidden
        // and the scale is not touched.
        if (Platform::IsAlive(_normalAbilityImage)) _normalAbilityImage->texture = _emptyImage;
        SetActive(_normalAbilityImage, true);
        SetActive(_star5Root, false);
        return;
    }
    const bool limit = ability->limit_flg;
    SetActive(_limitAbilityRoot, limit);
    SetActive(_nomalAbilityRoot, !limit);
    std::weak_ptr<SkillIconController> self = std::static_pointer_cast<SkillIconController>(shared_from_this());
    IconTextures::Load(IconLoaders::Application(), ability->IconAssetAddress(), false,
                       [self, limit, request](std::shared_ptr<const Platform::Texture> texture) {
                           auto icon = self.lock();
                           if (!icon || icon->destroyed() || icon->_request != request) return;
                           // The frame was chosen when the load began and is captured with it, so
                           // the picture lands in the frame that was made active for this ability.
                           auto& picture = limit ? icon->_limitAbilityImage : icon->_normalAbilityImage;
                           if (!Platform::IsAlive(picture)) return;
                           picture->texture = std::move(texture);
                           SetActive(picture, true);
                       });
    // Level 3 shows the first three children of _starRoot with the chosen texture; level 5 shows
    // _star5Root instead and assigns no texture.
    ShowSkillStars(_starRoot, _star5Root, ability->level, limit ? _l_star : _n_star, true);
    if (scale != 1.0f) transform().setLocalScale({scale, scale, 1.0f});
}

void SkillIconController::SetIcon(const std::shared_ptr<VO::ActiveAbilityBaseVO>& ability,
                                  std::function<void(int)> callback, int index, float scale) {
    // Unlike SetIconMaster, this does nothing on a destroyed icon. A null ability is passed on as
    // a null master and gives the empty picture.
    if (destroyed() || !object()) return;
    SetIconMaster(ability ? ability->master() : nullptr, std::move(callback), index, scale);
}

void SkillIconController::SetLimitBreakIcon(const std::shared_ptr<VO::ActiveAbilityMasterVO>& ability,
                                            std::function<void(int)> callback) {
    // No list position exists here, so the callback receives -1.
    SetIconMaster(ability, std::move(callback), -1, 1.0f);
}

void SkillIconController::SetGauge(float fill) {
    if (!Platform::IsAlive(_recastFill)) return;
    // NaN compares false with both bounds and would pass through clamp unchanged, so it is caught
    // first. A fill of 1.3 becomes 1.
    _recastFill->setFillAmount(std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f));
}

void SkillIconController::SetAlpha(float alpha) {
    if (Platform::IsAlive(_normalAbilityImage)) _normalAbilityImage->color.a = alpha;
}

void SkillIconController::DisableRaycastTarget() {
    if (Platform::IsAlive(_normalAbilityImage)) _normalAbilityImage->raycastTarget = false;
}

}  // namespace Quillmere::Voranth2::Scenes::Shared
