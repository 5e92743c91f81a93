#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/RecycleItemScrollBar.h"
#include "model/player/RuneVO.h"
#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

// The rune picker of one position: the free runes after a remove entry, the chosen one's
// detail and the execute button, which puts the rune on the unit or, after a question,
// breaks the worn one (taking a rune off destroys it).
class RuneListController : public Platform::Component {
public:
    using ObjectPtr = std::shared_ptr<Platform::SceneObject>;

    ObjectPtr _runeIcon;
    std::shared_ptr<Core::RecycleItemScrollBar> _scrollContent;
    ObjectPtr _enEquipIcon;
    ObjectPtr _property;
    std::shared_ptr<Platform::Button> _exeButton, _powerUpButton;

    void Initilize(std::vector<std::shared_ptr<VO::RuneVO>> list, const std::shared_ptr<VO::UnitVO>& unit,
                   std::function<void()> callback, int id);
    void OnClickIconEnEquip();
    void OnClickIcon(int i);
    void OnClickRuneEnhance() {}
    void OnClickExecute();

    int DataCount() { return listCount; }
    float GetItemScale(int index);
    std::shared_ptr<Platform::RectTransform> GetItem(int index, std::shared_ptr<Platform::RectTransform> recyclable);

    const std::vector<std::shared_ptr<VO::RuneVO>>& runes() const { return _runeList; }
    int wornId() const { return _id; }
    int selection() const { return _selectFrameNum; }

    static std::shared_ptr<RuneListController> Build(const ObjectPtr& parent);

private:
    void ClearProperty();
    void SetProperty(const VO::RuneVO& rune);
    void SetFrames();

    std::vector<std::shared_ptr<VO::RuneVO>> _runeList;
    int listCount = 0;
    std::function<void()> _callback;
    std::shared_ptr<VO::UnitVO> _unitVO;
    int _selectFrameNum = 0;
    int _id = 0;
    int _opening = 0;
    std::shared_ptr<Core::IRecyclableItemsScrollContentDataProvider> _provider;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
