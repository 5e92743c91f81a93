#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/ItemVO.h"
#include "model/units/UnitVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class HairColorIconController;
}

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The confirmation before a dye: the dye with its colour and the owned count; execute sends
// the dye request, cancel only hides the window.
class HairColorNoticeWindow : public Platform::Component {
public:
    std::shared_ptr<Shared::HairColorIconController> _icon;
    std::shared_ptr<Platform::Button> _executeButton, _cancelButton;

    void SetWindow(std::shared_ptr<VO::UnitVO> unit, std::shared_ptr<VO::ItemVO> item, std::function<void()> callback,
                   const Platform::Color& color);
    void DisableWindow();
    void OnClickCancel() { DisableWindow(); }
    void OnClickExecute();

protected:
    void Awake() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    std::shared_ptr<VO::UnitVO> _unitVO;
    std::shared_ptr<VO::ItemVO> _itemVO;
    std::function<void()> _callback;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
