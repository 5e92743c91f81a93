#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/RadarChartPolygonGraphic.h"
#include "model/master/EquipmentMasterRows.h"
#include "model/master/GachaMasterRows.h"
#include "model/master/ItemMasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/EquipmentVO.h"
#include "model/units/ActiveAbilityVO.h"
#include "model/units/PassiveAbilityVO.h"
#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "rewards/gacha/GachaCommon.h"

// The panes that explain one prize: a unit with its status and skills, equipment at level 1,
// or a plain item; and the window that picks the pane.
namespace Quillmere::Voranth2::Scenes::Gacha {

// What both equipment panes show: icon, name, the eleven parameter rows and the
// level-passive block.
class EquipmentPaneBase : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> icon;
    std::shared_ptr<Platform::Text> equipmentName;
    std::shared_ptr<Platform::RawImage> skillIcon;
    std::shared_ptr<Platform::Text> skillName, skillMpRatio, skillCtRatio, skillLpRatio, skillDamageRatio;
    // hp, mp, physical and magical offense and defense, mind, agility, double, critical and
    // counter ratio; each text's parent carries the row's coloured image.
    std::vector<std::shared_ptr<Platform::Text>> rows;
    std::shared_ptr<Platform::Image> MpBrush, CTBrush, LpBrush, DamageBrush;
    std::shared_ptr<VO::EquipmentVO> _equipmentVO;

    static std::shared_ptr<VO::EquipmentVO> CreateEquipmentVO(const VO::EquipmentMasterVO& master);
    // A row: "0" (or "0%") on blue, "-" and the magnitude on blue, "+" and the value on red;
    // ratio rows in tenths of a percent.
    static void SetStatusDetail(int value, const std::shared_ptr<Platform::Text>& text, bool ratio);

protected:
    void Fill(const std::shared_ptr<VO::EquipmentMasterVO>& master);
    void SetBaseStatus();
    // False when the piece has no level passive (the block's texts are left).
    bool SetPassiveTexts();
    // Builds the rows and passive texts under `o`.
    void BuildRows(const std::shared_ptr<Platform::SceneObject>& o);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The equipment pane of the description window (roles, condition text, passive block).
class GachaEquipmentDescription : public EquipmentPaneBase {
public:
    // One per role, sword to ring.
    std::vector<std::shared_ptr<Platform::SceneObject>> roleIcons;
    std::shared_ptr<Platform::SceneObject> passiveGO;
    std::shared_ptr<Platform::Text> conditionsName;

    void SetEquipment(const std::shared_ptr<VO::EquipmentMasterVO>& master);
    void Show();
    void Hide();
    void SetRequiredRole();
    void SetPassiveSkill();

    static std::shared_ptr<GachaEquipmentDescription> Build(const std::shared_ptr<Platform::SceneObject>& parent);
};

// The carousel's panel for an equipment prize: the same rows without roles and condition.
class GachaItemDescriptionRoot : public EquipmentPaneBase {
public:
    void Initialize(const VO::GachaItemMasterVO& prize);

    static std::shared_ptr<GachaItemDescriptionRoot> Build(const std::shared_ptr<Platform::SceneObject>& parent);
};

// The item pane: icon, name, name × quantity.
class GachaItemDescription : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> icon;
    std::shared_ptr<Platform::Text> itemName, itemDescription;

    void SetItem(const std::shared_ptr<VO::ItemMasterVO>& item, int quantity);
    void Show();
    void Hide();

    static std::shared_ptr<GachaItemDescription> Build(const std::shared_ptr<Platform::SceneObject>& parent);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// One skill slot.
class GachaSkillIcon : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> skillIcon;
    std::shared_ptr<Platform::Text> skillName;
    std::shared_ptr<Platform::Button> button;

    void SetActiveSkill(std::shared_ptr<VO::ActiveAbilityVO> ability,
                        std::function<void(std::shared_ptr<VO::ActiveAbilityVO>)> click);
    void SetPassiveSkill(std::shared_ptr<VO::PassiveAbilityVO> ability,
                         std::function<void(std::shared_ptr<VO::PassiveAbilityVO>)> click);
    void SetData(const std::string& name, const std::string& iconAddress);

    static std::shared_ptr<GachaSkillIcon> Build(const std::shared_ptr<Platform::SceneObject>& parent, int index);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The limit-break and the active-skill tabs.
class GachaActiveSkillDescription : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> skillIcon;
    std::shared_ptr<Platform::Text> skillName, skillMp, skillLp, skillCt, skillDescription;
    std::vector<std::shared_ptr<GachaSkillIcon>> skillIcons;

    void SetSkills(const std::vector<std::shared_ptr<VO::ActiveAbilityVO>>& list);
    void UpdateSkillIcon(const std::shared_ptr<VO::ActiveAbilityVO>& ability);
    void onClickSkillIcon(const std::shared_ptr<VO::ActiveAbilityVO>& ability);

    static std::shared_ptr<GachaActiveSkillDescription> Build(const std::shared_ptr<Platform::SceneObject>& parent,
                                                              const std::string& name);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The passive-skill tab.
class GachaPassiveSkillDescription : public Platform::Component {
public:
    std::shared_ptr<Platform::RawImage> skillIcon;
    std::shared_ptr<Platform::Text> skillName, skillDescription;
    std::vector<std::shared_ptr<GachaSkillIcon>> skillIcons;

    void SetSkills(const std::vector<std::shared_ptr<VO::PassiveAbilityVO>>& list);
    void UpdateSkillIcon(const std::shared_ptr<VO::PassiveAbilityVO>& ability);
    void onClickSkillIcon(const std::shared_ptr<VO::PassiveAbilityVO>& ability);

    static std::shared_ptr<GachaPassiveSkillDescription> Build(const std::shared_ptr<Platform::SceneObject>& parent);

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// The status tab with its switch between first and maximum growth.
class GachaUnitStatusDescription : public Platform::Component {
public:
    std::shared_ptr<Platform::Toggle> maxButton;
    std::shared_ptr<Platform::RawImage> icon, role, rarity;
    std::shared_ptr<Platform::Text> level, grade, unitName, cost, power, hp, mp, physicalOffense, magicalOffense,
        physicalDefense, magicalDefense, mind, agility, doubleRatio, criticalRatio, counterRatio, resistanceBlow,
        resistanceFire, resistanceWater, resistanceWind, resistanceHoly, resistanceDark, enhancement_level,
        enhancement_grade, max_enhancement_level;
    // Radar axes 0 blow, 1 dark, 2 fire, 3 wind, 4 water, 5 holy.
    std::shared_ptr<Core::RadarChartPolygonGraphic> resistanceRadarChart;
    // By role: sword, knuckle, twin sword, spear, axe, bow, fan, ring.
    std::vector<TexturePtr> roleTextures;
    std::shared_ptr<VO::UnitVO> _vo;
    bool changeLevel = false;

    void SetStatus(std::shared_ptr<VO::UnitVO> unit);
    void SetBaseStatus();
    void SetRole();
    void ChangeStatus();

    static std::shared_ptr<GachaUnitStatusDescription> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _setting = false;
};

// The unit pane and its four tabs.
class GachaUnitDescription : public Platform::Component {
public:
    std::shared_ptr<Platform::Toggle> statusTab, limitBreakTab, skillTab, passiveTab;
    std::shared_ptr<GachaUnitStatusDescription> statusRoot;
    std::shared_ptr<GachaActiveSkillDescription> limitBreakRoot, skillRoot;
    std::shared_ptr<GachaPassiveSkillDescription> passiveRoot;
    std::shared_ptr<VO::UnitVO> unitVO;

    // The unit at level, grade and enhancement 1 with all its first and regular abilities.
    static std::shared_ptr<VO::UnitVO> CreateUnitVO(const VO::UnitMasterVO& master);

    void SetStatus(const std::shared_ptr<VO::UnitMasterVO>& master);
    void Show();
    void Hide();
    void Dispose() { unitVO = nullptr; }
    void OnClickStatusTab();
    void OnClickLimitBreakTab();
    void OnClickSkillTab();
    void OnClickPassiveTab();

    static std::shared_ptr<GachaUnitDescription> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;

private:
    void Only(const std::shared_ptr<Platform::Component>& root);
};

// The description window: the pane of the prize's kind over a backdrop that closes it.
class ProductDescription : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> modalButton;
    std::shared_ptr<GachaUnitDescription> unitDescription;
    std::shared_ptr<GachaEquipmentDescription> equipmentDescription;
    std::shared_ptr<GachaItemDescription> itemDescription;

    void Show(const std::shared_ptr<VO::GachaItemMasterVO>& prize);
    void Hide();

    static std::shared_ptr<ProductDescription> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Gacha
