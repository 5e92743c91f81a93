/*
 * Asks for confirmation before a unit's hair is dyed. SetWindow stores the unit, the dye and the
 * callback without showing the window; execute then sends them through the unit proxy, and cancel
 * sends nothing.
 */
#include "units/HairColorNoticeWindow.h"

#include "game/GameEnvironment.h"
#include "model/master/ItemMasterVO.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "windows/icons/HairColorIconController.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

void HairColorNoticeWindow::Awake() {
    std::weak_ptr<Platform::Component> weak = shared_from_this();
    // Casting an expired pointer gives null, so the null test in each listener also covers a
    // window that is already gone.
    auto self = [weak] { return std::static_pointer_cast<HairColorNoticeWindow>(weak.lock()); };
    if (Platform::IsAlive(_executeButton))
        _bindings.push_back(_executeButton->onClick.Subscribe([self] {
            if (auto w = self(); w && !w->destroyed()) w->OnClickExecute();
        }));
    if (Platform::IsAlive(_cancelButton))
        _bindings.push_back(_cancelButton->onClick.Subscribe([self] {
            if (auto w = self(); w && !w->destroyed()) w->OnClickCancel();
        }));
}

void HairColorNoticeWindow::SetWindow(std::shared_ptr<VO::UnitVO> unit, std::shared_ptr<VO::ItemVO> item,
                                      std::function<void()> callback, const Platform::Color& color) {
    _unitVO = std::move(unit);
    _itemVO = std::move(item);
    _callback = std::move(callback);
    auto master = _itemVO ? _itemVO->master() : nullptr;
    if (master && Platform::IsAlive(_icon)) _icon->SetIcon(*master, color, _itemVO->num, nullptr, 0);
}

void HairColorNoticeWindow::DisableWindow() {
    if (auto o = object()) o->SetActive(false);
}

void HairColorNoticeWindow::OnClickExecute() {
    // Hidden before the check, so the window closes even when nothing can be sent, and it does not
    // wait for the reply.
    DisableWindow();
    if (!_unitVO || !_itemVO) {
        Platform::Log::Warning("[HairColorNoticeWindow] no unit or no dye: nothing sent");
        return;
    }
    // The callback goes along with the request; this window does not call it itself.
    GameEnvironment::Root().UnitProxy().ChangeHairColor(_unitVO, *_itemVO, _callback);
}

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
