#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/RecycleItemScrollBar.h"
#include "model/master/UnitMasterRows.h"
#include "model/player/EquipmentVO.h"
#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The unit menu's picker for one slot: the weapon or the armour, the limit break, a normal
// skill or a passive. It lists the candidates after a remove tile, shows the chosen one in
// its detail panel, and its execute button sends what puts the choice into the slot (each
// request after the reply to the one before), then calls the host back.
class SelectListController : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;
    enum Kind : int { kEquipment = 0, kActive = 1, kPassive = 2 };

    ObjectPtr _weaponIcon, _armorIcon, _accessaryIcon;
    std::shared_ptr<Platform::Button> _exeButton;
    std::shared_ptr<Platform::Text> _exeText;
    ObjectPtr _property;
    ObjectPtr _enEquipIcon;
    std::shared_ptr<Core::RecycleItemScrollBar> _scrollContent;

    void Initilize(std::vector<std::shared_ptr<VO::EquipmentVO>> list, const std::shared_ptr<VO::UnitVO>& unit,
                   std::function<void()> callback, int frameNum, VO::Role role, int currentID);
    void Initilize(std::vector<std::shared_ptr<VO::ActiveAbilityVO>> list, std::shared_ptr<VO::ActiveAbilityVO> current,
                   const std::shared_ptr<VO::UnitVO>& unit, int frameNum, std::function<void()> callback,
                   bool limitBreak);
    void Initilize(std::vector<std::shared_ptr<VO::PassiveAbilityVO>> list,
                   std::shared_ptr<VO::PassiveAbilityVO> current, const std::shared_ptr<VO::UnitVO>& unit,
                   int frameNum, std::function<void()> callback);

    void OnClickIconEquip(int k);
    void OnClickIconSkill(int k);
    void OnClickIconPassive(int k);
    void OnClickIconEnEquip();
    void OnClickExecuteEquip();
    void OnClickExecuteSkill();
    void OnClickExecutePassive();

    int DataCount() { return listCount; }
    float GetItemScale(int index);
    std::shared_ptr<Platform::RectTransform> GetItem(int index, std::shared_ptr<Platform::RectTransform> recyclable);

    int selectKind() const { return _selectKind; }
    int selection() const { return _selectFrameNum; }
    int frameNum() const { return _frameNum; }
    int currentID() const { return _currentID; }
    const std::vector<std::shared_ptr<VO::EquipmentVO>>& equipList() const { return _equipList; }
    const std::vector<std::shared_ptr<VO::ActiveAbilityVO>>& activeList() const { return _activeAbilityList; }
    const std::vector<std::shared_ptr<VO::PassiveAbilityVO>>& passiveList() const { return _passiveAbilityList; }
    // The names of the listed candidates, in order (the trace prints them).
    std::vector<std::string> CandidateNames() const;

    static std::shared_ptr<SelectListController> Build(const ObjectPtr& parent);

protected:
    void OnDisable() override;

private:
    void Open(int kind, const ObjectPtr& iconTemplate, int count, bool executable);
    void SetSelectFrame();
    void ClearProperty();
    void SetProperty(const VO::EquipmentVO& piece);
    template <class Ability>
    void SetAbilityProperty(const Ability& ability, const std::string& iconAddress);
    void BindExecute(void (SelectListController::*handler)());
    void Picture(const std::string& address);
    template <class Ability>
    void RunSkillChain(const std::vector<std::shared_ptr<Ability>>& candidates, const std::shared_ptr<Ability>& current,
                       bool passive);
    std::function<void()> Bound(void (SelectListController::*handler)());
    std::function<void()> Finish();

    int _selectKind = kEquipment;
    std::vector<std::shared_ptr<VO::EquipmentVO>> _equipList;
    std::vector<std::shared_ptr<VO::ActiveAbilityVO>> _activeAbilityList;
    std::vector<std::shared_ptr<VO::PassiveAbilityVO>> _passiveAbilityList;
    int listCount = 0;
    ObjectPtr _iconObject;
    std::function<void()> _callback;
    int _frameNum = 0;
    std::shared_ptr<VO::UnitVO> _unitVO;
    int _selectFrameNum = 0;
    int _currentID = 0;
    std::shared_ptr<VO::ActiveAbilityVO> _currentAbility;
    std::shared_ptr<VO::PassiveAbilityVO> _currentPassive;
    VO::Role _role{};
    std::shared_ptr<Core::IRecyclableItemsScrollContentDataProvider> _provider;
    // Counts openings and choices, so a detail picture of an earlier choice lands nowhere
    // and a reply that arrives after the picker was opened again does nothing.
    int _choice = 0;
    int _opening = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
