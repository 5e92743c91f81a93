#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/RecycleItemScrollBar.h"
#include "model/player/EquipmentVO.h"
#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// A weapon or armour picker of its own: the pieces after a remove entry, the chosen one's
// detail, and an execute button that equips it (asking first when some unit wears it) or
// takes the worn one off. Weapon and armour both go to the server as position 0, the one
// slot of the piece's type.
class EquipListController : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;

    ObjectPtr _weaponIcon, _armorIcon;
    std::shared_ptr<Platform::Button> _exeButton;
    ObjectPtr _property;
    ObjectPtr _enEquipIcon;
    std::shared_ptr<Core::RecycleItemScrollBar> _scrollContent;

    void Initilize(std::vector<std::shared_ptr<VO::EquipmentVO>> list, const std::shared_ptr<VO::UnitVO>& unit,
                   std::function<void()> callback, int frameNum, int currentID);
    void OnClickIconEnEquip();
    void OnClickIcon(int i);
    void OnClickExecute();

    int DataCount() { return listCount; }
    float GetItemScale(int index);
    std::shared_ptr<Platform::RectTransform> GetItem(int index, std::shared_ptr<Platform::RectTransform> recyclable);

    int selection() const { return _selectFrameNum; }

    static std::shared_ptr<EquipListController> Build(const ObjectPtr& parent);

private:
    void ClearProperty();
    void SetProperty(const VO::EquipmentVO& piece);
    void SetFrames();

    ObjectPtr _iconObject;
    std::vector<std::shared_ptr<VO::EquipmentVO>> _equipList;
    int listCount = 0;
    std::function<void()> _callback;
    int _frameNum = 0;
    std::shared_ptr<VO::UnitVO> _unitVO;
    int _selectFrameNum = 0;
    int _currentID = 0;
    int _opening = 0;
    int _choice = 0;
    std::shared_ptr<Core::IRecyclableItemsScrollContentDataProvider> _provider;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
