#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/master/AbilityMasterRows.h"
#include "model/units/UnitVO.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

class AwakeAbilityDetail;
class AwakeAbilityIcon;

// The awakening panel of the unit menu: the unit's awake abilities on two tabs (not learned,
// learned), each listing only rows whose prerequisite is learned; a cell opens the detail
// window, whose button learns the ability through the server.
class AwakeAbilityController : public Platform::Component, public Platform::ListScrollerDelegate {
public:
    using TexturePtr = std::shared_ptr<const Platform::Texture>;
    using Rows = std::vector<std::shared_ptr<VO::AwakeAbilityMasterVO>>;

    std::shared_ptr<Platform::Button> _tab1button, _tab2button;
    std::shared_ptr<Platform::RawImage> _tab1image, _tab2image;
    std::shared_ptr<Platform::Text> _awakePoint;
    TexturePtr _tabOff, _tabOn;
    std::shared_ptr<AwakeAbilityDetail> AbilityDetail;
    std::shared_ptr<Platform::ListScroller> m_scroller;
    std::shared_ptr<AwakeAbilityIcon> m_cellTemplate;

    void Initilize(std::shared_ptr<VO::UnitVO> unitVO, std::function<void()> callback);
    void Tab1PushAction();
    void Tab2PushAction();
    bool CheckLearnLock(const VO::AwakeAbilityMasterVO& row) const;
    // Grade reached and points enough.
    bool Usable(const VO::AwakeAbilityMasterVO& row) const;
    void OnClickIcon(int dataIndex);

    const Rows& list() const { return _AwakeAbilityList; }
    int listStatus() const { return _listStatus; }
    const std::shared_ptr<VO::UnitVO>& unit() const { return _unitVO; }

    int GetNumberOfCells(Platform::ListScroller& scroller) override;
    float GetCellViewSize(Platform::ListScroller& scroller, int dataIndex) override;
    std::shared_ptr<Platform::ListScrollerCell> GetCellView(Platform::ListScroller& scroller, int dataIndex,
                                                            int cellIndex) override;

    // The panel under `parent` (its tabs "AwakeTab1Button" and "AwakeTab2Button", the list
    // "AwakeAbilityList" with cells "AwakeAbilityCell(Clone)", each with its button
    // "AwakeAbilityCellButton", and the detail "AwakeAbilityDetail" with "AwakeLearnButton").
    static std::shared_ptr<AwakeAbilityController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    void MakeAndSetList();
    void Tab(int status);

    std::shared_ptr<VO::UnitVO> _unitVO;
    int _listStatus = 0;
    Rows _AwakeAbilityList;
    std::function<void()> _callback;
    bool masterFlg = false;
    std::vector<Platform::HookHandle> _bindings;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
