/*
 * Fills, executes and closes one ability window. SetWindow stores the unit, callback and ability
 * code, then fills the widgets that are alive. OnClickExe later hands those stored values to the
 * unit proxy and closes the window, while a tap on the background only closes it. Both exits go
 * through DisableWindow, where clickBgFlg decides the sound, so the flag has to be set before that
 * call.
 */
#include "units/AwakeAbilityDetail.h"

#include "core/sound/SESoundAssets.h"
#include "game/GameEnvironment.h"
#include "platform/scene/SceneObject.h"
#include "units/AwakeAbilityIcon.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

void AwakeAbilityDetail::Awake() {
    // The handlers hold a weak pointer so that the buttons' subscriptions don't keep the window
    // alive. The destroyed check covers a window that is still referenced after its destruction.
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    auto self = [weak] { return std::static_pointer_cast<AwakeAbilityDetail>(weak.lock()); };
    if (Platform::IsAlive(_exeBtn))
        _bindings.push_back(_exeBtn->onClick.Subscribe([self] {
            if (auto d = self(); d && !d->destroyed()) d->OnClickExe();
        }));
    if (Platform::IsAlive(_bg))
        _bindings.push_back(_bg->onClick.Subscribe([self] {
            if (auto d = self(); d && !d->destroyed()) d->DisableWindow();
        }));
}

void AwakeAbilityDetail::SetWindow(const std::shared_ptr<VO::AwakeAbilityMasterVO>& row,
                                   std::shared_ptr<VO::UnitVO> unit, std::function<void()> callback, bool masterFlg) {
    _callback = std::move(callback);
    _unitVO = std::move(unit);
    _masterFlg = masterFlg;
    // Reset because the window is reused: a true left over from the last learned ability would
    // make a background tap sound like a confirmation.
    clickBgFlg = false;
    if (!row) return;
    AwakeAbilityIcon::ShowPicture(*row, icon, iconRoot, depend, expand, PassiveIcon, ActiveIcon, 1.0001f, true);
    if (Platform::IsAlive(_name)) _name->text = AwakeAbilityLook::Name(*row);
    if (Platform::IsAlive(_description)) _description->text = AwakeAbilityLook::Description(*row);
    if (Platform::IsAlive(_starPoint)) _starPoint->text = std::to_string(row->grade);
    if (Platform::IsAlive(_leranPoint)) _leranPoint->text = std::to_string(row->required_awake_point);
    // A unit of grade 3 with 40 points facing a grade 3 ability priced at 50 gives false: name and
    // price turn red, the picture grey, and the button stops responding. With masterFlg set the
    // same widgets are white and the button is hidden instead.
    const bool usable = _unitVO && row->grade <= _unitVO->grade && row->required_awake_point <= _unitVO->awake_point;
    const bool white = usable || masterFlg;
    if (Platform::IsAlive(_name)) _name->color = white ? AwakeAbilityLook::White : AwakeAbilityLook::Red;
    if (Platform::IsAlive(_leranPoint)) _leranPoint->color = white ? AwakeAbilityLook::White : AwakeAbilityLook::Red;
    if (Platform::IsAlive(icon)) icon->color = white ? AwakeAbilityLook::White : AwakeAbilityLook::Grey;
    if (Platform::IsAlive(_btnText)) _btnText->color = white ? AwakeAbilityLook::White : AwakeAbilityLook::Grey;
    if (Platform::IsAlive(_exeBtn)) {
        _exeBtn->interactable = white;
        _exeBtn->object()->SetActive(!masterFlg);
    }
    _awake_ability_code = row->code;
}

void AwakeAbilityDetail::OnClickExe() {
    if (_unitVO) GameEnvironment::Root().UnitProxy().AddAwakeAbility(*_unitVO, _awake_ability_code, _callback);
    clickBgFlg = true;
    DisableWindow();
}

void AwakeAbilityDetail::DisableWindow() {
    if (auto o = object()) o->SetActive(false);
    auto* se = Core::Sound::SESoundAssets::Instance();
    if (!se) return;
    clickBgFlg ? se->PlaySEDecide() : se->PlaySECancel();
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
