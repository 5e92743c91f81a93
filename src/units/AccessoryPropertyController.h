#pragma once

#include <functional>
#include <memory>

#include "model/player/EquipmentVO.h"
#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The accessory picker's detail: the chosen accessory's picture, name, wearing conditions,
// level and experience, level passive and stats, and the set button that equips it in the
// slot (or takes the worn one off when the remove entry is chosen).
class AccessoryPropertyController : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;
    static constexpr const char* CONDITION = "装備条件：";
    static constexpr const char* CONDITION_SKILL = "装備条件：対応スキルの所持";

    ObjectPtr _icon;
    std::shared_ptr<Platform::Text> _name;
    ObjectPtr _equipmentTerm;
    std::shared_ptr<Platform::Text> _conditionText;
    ObjectPtr _accessoryExp;
    std::shared_ptr<Platform::Text> _equipmentLevel, _equipmentExp;
    std::shared_ptr<Platform::Image> _expBar;
    ObjectPtr _equipmentStatus;
    ObjectPtr _passiveGO;
    std::shared_ptr<Platform::Text> skillName;
    std::shared_ptr<Platform::RawImage> skillicon;
    std::shared_ptr<Platform::Text> skillMpRatio, skillCtRatio, skillLpRatio, skillDamageRatio;
    std::shared_ptr<Platform::Graphic> MpBrush, CTBrush, LpBrush, DamageBrush;
    std::shared_ptr<Platform::Button> _setButton;
    std::shared_ptr<Platform::Text> _setText;

    void SetProperty(const std::shared_ptr<VO::EquipmentVO>& vo, int selectFrameNum, int currentID,
                     const std::shared_ptr<VO::UnitVO>& unit, int frameNum, std::function<void()> callback,
                     bool isEquipFlg, bool isEquipRole);
    void onClickSet();

    const std::shared_ptr<VO::EquipmentVO>& chosen() const { return _vo; }

    // The panel under `parent`.
    static std::shared_ptr<AccessoryPropertyController> Build(const ObjectPtr& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Conditions(const VO::EquipmentMasterVO& master);
    void LevelAndExperience(const VO::EquipmentVO& vo, const VO::EquipmentMasterVO& master);
    void LevelPassive(const VO::EquipmentVO& vo);
    void Picture(const std::shared_ptr<Platform::RawImage>& image, const std::string& address);

    std::shared_ptr<VO::EquipmentVO> _vo;
    int _selectFrameNum = 0;
    int _currentID = 0;
    std::shared_ptr<VO::UnitVO> _unitVO;
    int _frameNum = 0;
    std::function<void()> _callback;
    bool _isEquipmentFlg = true, _isEquipmentRole = true;
    // Counts the choices, so a picture of an earlier choice lands nowhere.
    int _choice = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
