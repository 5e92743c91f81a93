#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/ItemMasterVO.h"
#include "model/master/ItemVO.h"
#include "model/units/UnitVO.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class HairColorIconController;
}

namespace Quillmere::Voranth2::Scenes::UnitMenu {

class HairColorNoticeWindow;
class UnitMenuModelLoader;

// The hair-colour panel of the unit menu: one cell per dye with its colour and the owned
// count, a preview of the chosen dye on the unit's model, and execute: a dye through its
// notice window, the natural colour after a question.
class ChangeHairColorController : public Platform::Component {
public:
    static constexpr const char* kResetQuestion =
        "髪色を戻した場合、\n再度染める際に染色剤を消費しますが\nよろしいですか？";
    static const Platform::Color White, Disabled;

    std::shared_ptr<UnitMenuModelLoader> _modelLoader;
    std::shared_ptr<Platform::Text> _sampleName;
    std::shared_ptr<Platform::Button> _executeButton;
    std::shared_ptr<Platform::Text> _executeText;
    std::shared_ptr<Platform::Button> _normalizeButton;
    std::shared_ptr<Shared::HairColorIconController> _colorIcon;
    std::shared_ptr<Platform::SceneObject> listRoot;
    std::shared_ptr<HairColorNoticeWindow> _noticeWindow;

    // The dye rows in master order.
    static std::vector<std::shared_ptr<VO::ItemMasterVO>> Dyes();

    // Also forgets the choice made for the unit shown before.
    void Initilize(std::shared_ptr<VO::UnitVO> vo, std::function<void()> callback);
    // 0 the natural colour, k the k-th dye.
    void OnClickItemAction(int index);
    void OnClickEexecute();

    int nowIndex() const { return _nowIndex; }
    const std::shared_ptr<VO::ItemVO>& itemVO() const { return _itemVO; }
    const std::shared_ptr<VO::UnitVO>& unit() const { return _unitVO; }
    std::vector<std::shared_ptr<Shared::HairColorIconController>> Cells() const;

    // The panel under `parent`, with its own model stage: "HairColorExecuteButton",
    // "HairColorNormalizeButton", the cells "HairColorCell(Clone)" (button
    // "HairColorCellButton") and the notice "HairColorNoticeWindow" with
    // "HairColorNoticeExecuteButton" and "HairColorNoticeCancelButton".
    static std::shared_ptr<ChangeHairColorController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    void SetProperty(int index);

    std::shared_ptr<VO::UnitVO> _unitVO;
    std::shared_ptr<VO::ItemVO> _itemVO;
    Platform::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    std::function<void()> _callback;
    int _nowIndex = 0;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
