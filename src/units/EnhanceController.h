#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/master/UnitMasterRows.h"
#include "model/units/UnitVO.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

class EnhanceItemList;

// The enhancement panel of the unit menu: the materials the table lists for the unit's
// current enhancement level, each with its required and owned count, the soul grade
// reached, and the button that raises the level one step when every material is held.
// A material's picture opens the quests where it can be won.
class EnhanceController : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;

    // By soul grade; filled when the panel is made.
    std::vector<std::string> _gradeName{"銅", "銀", "金", "碧", "蒼", "紫"};
    std::shared_ptr<Platform::Button> _executeButton;
    ObjectPtr _materialGroupGO, _currentEnhanceInfo, _itemInfo;
    std::shared_ptr<Platform::Animator> _enhanceAnim;
    ObjectPtr _effectObject;

    void initilize(std::shared_ptr<VO::UnitVO> unitVO, std::function<void(std::shared_ptr<VO::UnitVO>)> callback);
    // Told instead of the callback, with the updated unit, when the show did not play out on
    // this unit: the panel was hidden at the reply or during the show, or took another unit
    // meanwhile. Without it the callback is told.
    void SetShowCut(std::function<void(std::shared_ptr<VO::UnitVO>)> cut) { _showCutCallback = std::move(cut); }
    // Every material held in its required count; false for an empty list.
    static bool IsEnhance(const std::vector<std::shared_ptr<VO::EnhanceItemVO>>& list);
    void onClickExecuteEnhanceButton();

    const std::shared_ptr<VO::UnitVO>& unit() const { return _unitVO; }
    int currentEnhanceLevel() const { return _currentEnhanceLevel; }
    int enhanceCount() const { return _enhanceCount; }
    // The current level's materials, summed by item code.
    const std::vector<std::shared_ptr<VO::EnhanceItemVO>>& materials() const { return _materials; }
    // The material slots, in order.
    std::vector<ObjectPtr> Slots() const;
    std::shared_ptr<EnhanceItemList> itemList() const;

    // The panel under `parent`: four slots "IconEnhancementEnemy1".."4", the current grade's
    // labels, "EnhanceExecuteButton" and the where-to-get list.
    static std::shared_ptr<EnhanceController> Build(const ObjectPtr& parent);

protected:
    void OnDestroy() override {
        _executeClick.clear();
        _slotClicks.clear();
    }

private:
    void SetMaterialGroup();
    void SetMaterial(const ObjectPtr& slot, const std::shared_ptr<VO::EnhanceItemVO>& material);
    void SetCurrentInfo();
    void SetButton(bool ok);
    void HideSlotsFrom(size_t first);
    using Callback = std::function<void(std::shared_ptr<VO::UnitVO>)>;
    // The show on the panel set up again with `unit`; `callback` at its end, `cut` when it
    // does not play out on this unit.
    Platform::Routine EnhanceAnimation(std::shared_ptr<VO::UnitVO> unit, Callback callback, Callback cut);

    std::shared_ptr<VO::UnitVO> _unitVO;
    std::vector<std::shared_ptr<VO::UnitEnhancementMasterVO>> _enhancementMasterList;
    std::vector<std::shared_ptr<VO::EnhanceItemVO>> _materials;
    int _currentEnhanceLevel = 1;
    int _enhanceCount = 0;
    std::function<void(std::shared_ptr<VO::UnitVO>)> _callback, _showCutCallback;
    // Counts set-ups, so a picture or reply meant for an earlier one lands nowhere.
    int _build = 0;
    std::vector<Platform::HookHandle> _executeClick, _slotClicks;
    // Tells the callback when the running show is cut short by the panel going.
    Platform::HookHandle _showCut;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
