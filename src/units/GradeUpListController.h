#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/RecycleItemScrollBar.h"
#include "model/master/UnitMasterRows.h"
#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The list form of the present-item picker: the unit's present items the player holds, a
// detail area for the chosen one and the button that offers it.
class GradeUpListController : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;
    static constexpr const char* DESCRIPTION_TEXT = "ルミヴェインへ奉納するアイテムを選択してください。";

    ObjectPtr _itemIcon;
    std::shared_ptr<Platform::Button> _exeButton;
    std::shared_ptr<Platform::Text> _buttonText;
    ObjectPtr _property;
    std::shared_ptr<Core::RecycleItemScrollBar> _scrollContent;

    void Initilize(std::shared_ptr<VO::UnitVO> vo, std::function<void(std::shared_ptr<VO::UnitVO>)> callback);
    void OnClickItem(int index);
    void OnClickExecute();

    int DataCount() { return listCount; }
    float GetItemScale(int index);
    std::shared_ptr<Platform::RectTransform> GetItem(int index, std::shared_ptr<Platform::RectTransform> recyclable);

    const std::vector<std::shared_ptr<VO::UnitPresentItemMasterVO>>& items() const { return _unitPresenttMasterList; }
    const std::shared_ptr<VO::UnitPresentItemMasterVO>& selected() const { return _selectItem; }
    int selectFrameNum() const { return _selectFrameNum; }
    // The item cells now built, in list order.
    std::vector<ObjectPtr> Cells() const;

    // The picker under `parent`: the list "GradeUpItemList" of cells "GradeUpListIcon"
    // (button "SelectingBase"), the detail "GradeUpListProperty" and "GradeUpListExeButton".
    static std::shared_ptr<GradeUpListController> Build(const ObjectPtr& parent);

protected:
    void Awake() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    void ClearProperty();
    void SetProperty(const VO::UnitPresentItemMasterVO& row);

    int listCount = 0;
    std::function<void(std::shared_ptr<VO::UnitVO>)> _callback;
    std::shared_ptr<VO::UnitVO> _unitVO;
    int _selectFrameNum = 0;
    std::shared_ptr<VO::UnitPresentItemMasterVO> _selectItem;
    std::vector<std::shared_ptr<VO::UnitPresentItemMasterVO>> _unitPresenttMasterList;
    // Counts openings and chosen pictures, so a late reply or picture lands nowhere.
    int _opening = 0, _picture = 0;
    std::shared_ptr<Core::IRecyclableItemsScrollContentDataProvider> _provider;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
