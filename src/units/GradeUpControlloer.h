#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "model/master/ItemMasterVO.h"
#include "model/master/UnitMasterRows.h"
#include "model/units/UnitVO.h"
#include "platform/anim/Animator.h"
#include "platform/device/WallClock.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Production {
class ProductionItemDetail;
}

namespace Quillmere::Voranth2::Scenes::UnitMenu {

class DropObject;
class GradeUpResultController;

// The grade-up panel of the unit menu: up to three present items, dedicated by dragging
// their picture onto the drop zone (or with the dedication button) within a daily cap,
// raise the unit's grade experience; a full gauge offers the grade-up request.
class GradeUpControlloer : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;
    using LocalTime = Platform::WallClock::LocalTime;
    static constexpr const char* PRESENT_TEXT = "奉納してください";
    static constexpr const char* PRESENT_LIMIT_TEXT = "本日の奉納上限です";

    ObjectPtr _currentInfo, _guageRoot;
    std::shared_ptr<Platform::Button> _itemSelectButton, _gradeupExeButton;
    std::shared_ptr<Platform::Text> _awakePointText;
    std::shared_ptr<Platform::Image> _guage;
    std::shared_ptr<GradeUpResultController> _gradeUpResult;
    ObjectPtr _gradeUpResultObject;
    std::shared_ptr<Platform::Animator> _gradeAnim, _presentAnim;
    ObjectPtr _arrowAnim;
    ObjectPtr _itemIcon1, _itemIcon2, _itemIcon3;
    std::shared_ptr<Platform::Text> _icon1Num, _icon2Num, _icon3Num;
    std::shared_ptr<Platform::Button> _icon1Btn, _icon2Btn, _icon3Btn;
    std::shared_ptr<DropObject> _dropTarget;
    ObjectPtr _presentItemDescription;
    std::shared_ptr<Platform::Text> _circleCenterText;
    ObjectPtr _GradeUpEffect;

    void initilize(std::shared_ptr<VO::UnitVO> unitVO, std::function<void(std::shared_ptr<VO::UnitVO>, int)> callback);
    void GradeUpExecute(std::shared_ptr<VO::UnitVO> afterUnitVO);
    void EnhanceResultDisplay(int ap);
    void GradeUpResult(const std::shared_ptr<VO::UnitVO>& unitVO);
    bool IsPresent() const;
    void OnClickItemButton(std::shared_ptr<VO::ItemMasterVO> item);
    void onClickPresentExecute();
    void onClickGradeUpExecute();

    // The next daily reset after `now` at `hour` o'clock: today's when `now` is before it,
    // else tomorrow's.
    static LocalTime NextReset(LocalTime now, int hour);

    const std::shared_ptr<VO::UnitVO>& unit() const { return _unitVO; }
    const std::vector<std::shared_ptr<VO::UnitPresentItemMasterVO>>& presentItems() const {
        return _unitPresenttMasterList;
    }
    int selectItem() const { return _selectItem; }
    LocalTime offsetTime() const { return _offsetTime; }
    float diffSeconds() const { return _diffSeconds; }
    // The slot objects, in order.
    std::vector<ObjectPtr> Slots() const { return {_itemIcon1, _itemIcon2, _itemIcon3}; }

    // The panel under `parent`: slots "GradeItem1".."GradeItem3" with their pictures
    // "GradeItemIcon" on their detail buttons "GradeItemButton", the item popup
    // "GradeUpItemDetail", the drop zone "DropTarget", "DedicationButton", "GradeUpExeButton"
    // and the result panel "GradeUpResult" with its background "GradeUpResultBackGround",
    // under `resultParent` when given (it also shows after an enhancement, over other pages).
    static std::shared_ptr<GradeUpControlloer> Build(const ObjectPtr& parent, const ObjectPtr& resultParent = nullptr);

protected:
    void Awake() override;
    void OnEnable() override;
    // The item popup belongs to the panel: it does not come back over another page.
    void OnDisable() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    void isGradeUp();
    void SetPresentItemIcon();
    void onClickSelect(int index);
    void SetOffsetTime();
    void AskServerTime();
    int Cap() const;
    Platform::Routine GladeUpAnimation(std::shared_ptr<VO::UnitVO> unit, int diff);

    std::shared_ptr<VO::UnitVO> _unitVO;
    std::vector<std::shared_ptr<VO::UnitPresentItemMasterVO>> _unitPresenttMasterList;
    std::shared_ptr<VO::UnitGradeMasterVO> _unitGradeMasterVO;
    int _selectItem = 0;
    std::function<void(std::shared_ptr<VO::UnitVO>, int)> _callback;
    int before_ap = 0, before_ep = 0;
    LocalTime _offsetTime{};
    float _diffSeconds = 0.0f;
    int _build = 0;
    std::vector<Platform::HookHandle> _bindings, _gradeUpClick, _slotClicks;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
