#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/RecycleItemScrollBar.h"
#include "model/units/UnitVO.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "windows/icons/SkillDetailController.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The skill page of the unit menu: the limit-break slot with the possession unit's lent
// limit break, the normal skill slots and the passive entries of one unit. A slot tap
// reports its frame number; a filled limit-break slot opens the skill's detail instead.
class SkillSetController : public Platform::Component {
public:
    using TexturePtr = std::shared_ptr<const Platform::Texture>;
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;
    static constexpr int LIMIT_INDEX = 0, LIMIT_INDEX_COM = 1, NORMAL_INDEX = 2, NOMARL_INDEX_COM = 5,
                         PASSIVE_INDEX = 6;

    ObjectPtr _LimitBrekeRoot, _NormalSkillRoot, _PassiveSkillRoot;
    TexturePtr _emptyIcon;
    std::shared_ptr<Shared::SkillDetailController> _skillDetail;
    std::shared_ptr<Core::RecycleItemScrollBar> _scrollContent;

    // L + 1 limit breaks (the last the possession unit's), A + 1 skills (the last the
    // possession unit's), P passives; an empty entry is an empty slot.
    std::vector<std::shared_ptr<VO::ActiveAbilityVO>> _limitBreakList;
    std::vector<std::shared_ptr<VO::ActiveAbilityVO>> _skillList;
    std::vector<std::shared_ptr<VO::PassiveAbilityVO>> _passiveList;

    void initialize(const std::shared_ptr<VO::UnitVO>& unit, std::function<void(int)> callback);
    void OnClickLimitBreak(int);
    void OnClickLimitBreakPossession(int);

    // The passive entries' list asks these.
    int DataCount();
    float GetItemScale(int index);
    std::shared_ptr<Platform::RectTransform> GetItem(int index, std::shared_ptr<Platform::RectTransform> recyclable);

    const std::shared_ptr<VO::UnitVO>& unit() const { return _unitVO; }
    int limitSlots() const { return _limit_max_slot; }
    int normalSlots() const { return _ability_max_slot; }
    int passiveSlots() const { return _passive_max_slot; }

    // The page under `parent` with `normalSlots` skill icons.
    static std::shared_ptr<SkillSetController> Build(const ObjectPtr& parent, int normalSlots = 4);

private:
    void CreateSkillList();
    void SetLBIconInfomation();
    void SetSkillIconInfomation();

    std::shared_ptr<VO::UnitVO> _unitVO;
    std::function<void(int)> _callback;
    ObjectPtr _passiveIcon;
    int _limit_max_slot = 1, _ability_max_slot = 0, _passive_max_slot = 0;
    std::shared_ptr<VO::ActiveAbilityMasterVO> _a_m_vo, _pos_a_m_vo;
    std::shared_ptr<Core::IRecyclableItemsScrollContentDataProvider> _provider;
    // Counts the builds, so a passive picture asked for by an earlier unit lands nowhere.
    int _build = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
