#pragma once

#include <memory>
#include <vector>

#include "model/field/QuestVO.h"
#include "model/master/FieldMasterRows.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Production {
class ProductionItemDetail;
}

namespace Quillmere::Voranth2::Scenes::Field {

class MiniMap;

// The quest map's information panel: the quest's title, its field's minimap and what the
// field's own gathering points give, on two pages.
class QuestInfomationController : public Platform::Component {
public:
    using Rewards = std::vector<std::shared_ptr<VO::FieldObjectRewardMasterVO>>;

    std::shared_ptr<Platform::Text> _areaText;
    std::shared_ptr<MiniMap> miniMap;
    std::shared_ptr<Platform::Button> _mapBtn, _miningBtn;
    std::shared_ptr<Platform::SceneObject> _mapProperty, _miningListProperty;
    std::shared_ptr<Platform::SceneObject> _itemIcon;
    std::shared_ptr<Production::ProductionItemDetail> _itemDetailWindow;
    std::shared_ptr<Platform::SceneObject> _miningRoot, _harvestgRoot, _fellingRoot, _fishingRoot;
    std::shared_ptr<Platform::SceneObject> _miningNothingText, _harvestNothingText, _fellingNothingText,
        _fishingNothingText;

    void Initilize(const std::shared_ptr<VO::QuestVO>& quest);
    void OnClickMap();
    void OnClickItem();

    // The field's own gathering points of `kind` (quest_code 0), the first reward of each
    // item in the order the items first appear.
    static Rewards GatheringRewards(const VO::FieldMasterVO& field, VO::FieldObjectKind kind);

protected:
    void Awake() override;
    void OnDestroy() override { _bindings.clear(); }

private:
    void MakeList(const std::shared_ptr<VO::QuestVO>& quest);
    void FillRow(const Rewards& rewards, const std::shared_ptr<Platform::SceneObject>& root,
                 const std::shared_ptr<Platform::SceneObject>& nothing);

    std::vector<Platform::HookHandle> _bindings;
};

// A quest-start panel: "go" plays the quest's unseen before-story, then loads the quest field.
class QuestPropertyController : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _GoQuestButton;

    void Initilize(const std::shared_ptr<VO::QuestVO>& quest);
    void OnGoQuestClick();
    static void startQuestCallback(const std::shared_ptr<VO::QuestVO>& quest);

    // The recycling list's data: none.
    int ItemCount() const { return 0; }
    float ItemSize() const { return 0.0f; }
    std::shared_ptr<Platform::SceneObject> GetItem(int, std::shared_ptr<Platform::SceneObject> row) const { return row; }

protected:
    void OnDestroy() override { _click = {}; }

private:
    std::shared_ptr<VO::QuestVO> _questVO;
    Platform::HookHandle _click;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
