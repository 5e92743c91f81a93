#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/player/EquipmentVO.h"
#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

class AccessoryPropertyController;

// The accessory picker: every owned accessory after a remove entry; those the unit may not
// wear (its skill or its role does not fit) are dimmed. The chosen one goes to the detail
// panel, whose set button does the rest.
class AccessoryListController : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;

    ObjectPtr _accessaryIcon;
    ObjectPtr _listRoot;
    ObjectPtr _enEquipIcon;
    std::shared_ptr<AccessoryPropertyController> _property;

    void Initilize(std::vector<std::shared_ptr<VO::EquipmentVO>> list, const std::shared_ptr<VO::UnitVO>& unit,
                   std::function<void()> callback, int frameNum, int currentID);
    void OnClickIconEnEquip();
    void OnClickIcon(int n);
    bool isEquipmentSkill(const VO::EquipmentVO& accessory) const;
    bool isEquipmentRole(const VO::EquipmentVO& accessory) const;

    const std::vector<std::shared_ptr<VO::EquipmentVO>>& list() const { return _list; }
    int frameNum() const { return _frameNum; }
    int currentID() const { return _currentID; }

    static std::shared_ptr<AccessoryListController> Build(const ObjectPtr& parent);

private:
    void HideFrames();

    std::vector<std::shared_ptr<VO::EquipmentVO>> _list;
    std::function<void()> _callback;
    int _frameNum = 0;
    std::shared_ptr<VO::UnitVO> _unitVO;
    int _currentID = 0;
    std::vector<ObjectPtr> _icons;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
