/*
 * Shows a unit's bookmark state on a toggle picture and lets a tap change it. A tap marks an
 * update as pending and sends the request; the confirmed unit comes back through setButtonStatus,
 * which redraws the picture and then runs the re-sort callback. The same method also serves plain
 * display, where no update is pending and the callback stays silent.
 */
#include "units/FavoriteContlloer.h"

#include "core/sound/SESoundAssets.h"
#include "game/GameEnvironment.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

void FavoriteContlloer::Start() {
    auto button = GetComponent<Platform::Button>();
    if (!button) return;
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // The handler holds only a weak pointer, so the subscription does not keep the toggle alive.
    _click = button->onClick.Subscribe([weak] {
        auto self = std::static_pointer_cast<FavoriteContlloer>(weak.lock());
        if (self && !self->destroyed()) self->OnClickFavoriteButton();
    });
}

void FavoriteContlloer::setButtonStatus(const std::shared_ptr<VO::UnitVO>& vo) {
    if (!vo) return;
    _unitVO = vo;
    _unitCode = vo->unit_code;
    if (Platform::IsAlive(_image)) _image->texture = vo->bookmark_flg ? _on_image : _off_image;
    if (!_updateFlg) return;
    // Cleared before the callback runs, so a setButtonStatus call made from inside the re-sort
    // does not start another one.
    _updateFlg = false;
    if (_callback) {
        auto callback = _callback;  // the re-sort may rebuild the screen around this toggle
        callback();
    }
}

void FavoriteContlloer::OnClickFavoriteButton() {
    if (!_unitVO) return;
    _updateFlg = true;
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    GameEnvironment::Root().UnitProxy().ChangeUnitBookmark(
        _unitVO,
        [weak](std::shared_ptr<VO::UnitVO> unit) {
            auto self = std::static_pointer_cast<FavoriteContlloer>(weak.lock());
            if (self && !self->destroyed()) self->setButtonStatus(unit);
        },
        [weak](const std::string&) {
            // Not changed: no re-sort is owed to the next unit the toggle shows.
            auto self = std::static_pointer_cast<FavoriteContlloer>(weak.lock());
            if (self && !self->destroyed()) self->_updateFlg = false;
        });
    if (auto* se = Core::Sound::SESoundAssets::Instance()) se->PlaySEDecide();
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
