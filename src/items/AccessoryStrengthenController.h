#pragma once

#include <array>
#include <memory>
#include <vector>

#include "items/inventory/ItemDisplayRules.h"
#include "model/player/EquipmentVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes {

namespace Shared {
class AccessoryEquipmentParamator;
class AccessoryEquipmentUpDownParamator;
}  // namespace Shared

// The accessory strengthening panel: the accessory with the level, experience and
// parameters the chosen materials would bring (one point of experience each), and the
// button that has the server compose them into it. Its material icons read the accessory,
// the levels the choice adds and the experience the previewed level still needs.
class AccessoryStrengthenController : public Platform::Cloneable<AccessoryStrengthenController> {
public:
    using Object = std::shared_ptr<Platform::SceneObject>;

    Object _icon;
    std::shared_ptr<Platform::Text> _name;
    std::shared_ptr<Platform::Text> _equipmentTermText;
    Object _equipmentTerm, _equipmentTermViewport, _accessoryExp;
    std::shared_ptr<Platform::Text> _equipmentLevel, _equipmentExp;
    std::shared_ptr<Platform::Image> _expBar;
    Object _equipmentStatus;
    std::shared_ptr<Platform::Button> _strengthenButton;
    // In the order of the parameter rows.
    Inventory::Display::Rows _statusObjs;
    // Sword, fist, twin sword, spear, axe, bow, fan, ring.
    Inventory::Display::RoleIcons _roleIcons;
    Inventory::Display::PassiveBlock passive;
    std::shared_ptr<Shared::AccessoryEquipmentParamator> _accessoryEquipmentParamator;
    std::shared_ptr<Shared::AccessoryEquipmentUpDownParamator> _accessoryEquipmentUpDownParamator;

    int NextExpNum = 0;

    AccessoryStrengthenController() = default;
    AccessoryStrengthenController(const AccessoryStrengthenController& o);

    // The panel last initialised (or made); null when none.
    static std::shared_ptr<AccessoryStrengthenController> instance();

    const std::shared_ptr<VO::EquipmentVO>& EquipmentVO() const { return _equipmentVO; }
    void EquipmentVO(std::shared_ptr<VO::EquipmentVO> target) { _equipmentVO = std::move(target); }
    int OverExp() const { return _overExp; }
    void OverExp(int levels) { _overExp = levels; }

    void Initialize(const std::shared_ptr<VO::EquipmentVO>& vo);
    void EachFunctionInit();
    void SetProperty(const std::shared_ptr<VO::EquipmentVO>& vo);
    // The preview after a change of the chosen materials; it moves by one level at most.
    void UpdateEquipmentLevel(const std::vector<int>& materialIds);
    void SetStrengthenButton(int listCount);
    void SetStatus(int num);
    void OnClickStrengthen();
    void CloseWindow();

    int count() const { return _count; }
    const std::vector<int>& countList() const { return _countList; }
    int currentExp() const { return _currentExp; }
    float expbarNum() const { return _expbarNum; }

protected:
    void Awake() override;
    void OnDisable() override { _strengthenTap = {}; }
    void OnDestroy() override { _strengthenTap = {}; }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    int NeedAt(int level) const;

    std::shared_ptr<VO::EquipmentVO> _equipmentVO;
    int _count = 0;
    std::vector<int> _countList;
    int _overExp = 0;
    int _currentExp = 0;
    int _diffExp = 0;
    float _expbarNum = 0.0f;
    Platform::HookHandle _strengthenTap;
};

}  // namespace Quillmere::Voranth2::Scenes
