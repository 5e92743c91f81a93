#pragma once

#include <memory>
#include <vector>

#include "model/master/UnitMasterRows.h"
#include "model/units/EnhanceQuestVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListScroller.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::UnitMenu {

class EnhanceQuestAreaCell;

// Where an enhancement material can be won: the material's name and picture over a list
// of quests, one cell each, or a message when there is none.
class EnhanceItemList : public Platform::Component, public Platform::ListScrollerDelegate {
public:
    std::shared_ptr<Platform::Button> closeButton;
    std::shared_ptr<Platform::Text> itemName;
    std::shared_ptr<Platform::RawImage> enemyIcon;
    std::shared_ptr<Platform::ListScroller> scroller;
    std::shared_ptr<EnhanceQuestAreaCell> enhanceQuestCell;
    std::shared_ptr<Platform::SceneObject> emptyMessage;

    void Initialize(const std::shared_ptr<VO::EnhanceItemVO>& material, std::shared_ptr<const Platform::Texture> picture);
    // Hides the list with the cancel sound.
    void Close();

    int GetNumberOfCells(Platform::ListScroller& scroller) override;
    float GetCellViewSize(Platform::ListScroller& scroller, int dataIndex) override;
    std::shared_ptr<Platform::ListScrollerCell> GetCellView(Platform::ListScroller& scroller, int dataIndex,
                                                            int cellIndex) override;

    const std::vector<std::shared_ptr<VO::EnhanceQuestVO>>& entries() const { return _enhanceQuestVOs; }

    // The list under `parent`: "EnhanceItemListClose", the name, the picture, the list of
    // cells "EnhanceQuestAreaCell" and "EnhanceItemListEmpty".
    static std::shared_ptr<EnhanceItemList> Build(const std::shared_ptr<Platform::SceneObject>& parent);

protected:
    void Awake() override;
    void OnDestroy() override { _taps.clear(); }

private:
    std::vector<std::shared_ptr<VO::EnhanceQuestVO>> _enhanceQuestVOs;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::UnitMenu
