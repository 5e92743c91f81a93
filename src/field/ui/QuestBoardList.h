#pragma once

#include <array>
#include <memory>

#include "model/field/PlayerMissionVO.h"
#include "model/master/EnemyMasterRows.h"
#include "platform/loop/Loop.h"
#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Field {

// One enemy of the board mission: its name and how many of the required were defeated.
class QuestBoardListItem : public Platform::Cloneable<QuestBoardListItem> {
public:
    QuestBoardListItem() = default;
    QuestBoardListItem(const QuestBoardListItem& o)
        : Platform::Cloneable<QuestBoardListItem>(o),
          _enemyName(o._enemyName),
          _progressText(o._progressText),
          _progressGauge(o._progressGauge) {}

    std::shared_ptr<Platform::Text> _enemyName;
    std::shared_ptr<Platform::Text> _progressText;
    std::shared_ptr<Platform::Image> _progressGauge;

    void Initialize(std::shared_ptr<VO::EnemyUnitMasterVO> enemy, int count, int clearNum);
    void UpdateProgress(int count);

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(_enemyName);
        map.Remap(_progressText);
        map.Remap(_progressGauge);
    }

private:
    std::shared_ptr<VO::EnemyUnitMasterVO> _enemyVO;
    int _clearNum = 0;
};

// The board mission's reward overlay: its button reports the mission and collects the reward.
class CompleteOverlay : public Platform::Component {
public:
    std::shared_ptr<Platform::Button> _receiveButton;
    void OnClickReceive();

protected:
    void Start() override;
    void OnDestroy() override { _click = {}; }

private:
    Platform::HookHandle _click;
    // A report under way: a second tap sends nothing.
    bool _sending = false;
};

// The board tab: the accepted mission's enemies, its remaining time or state, and the
// reward overlay once it can be reported.
class QuestBoardList : public Platform::Component {
public:
    std::shared_ptr<Platform::SceneObject> _listItemContent;
    std::shared_ptr<Platform::SceneObject> _listItemTemplate;
    std::shared_ptr<Platform::Text> _timeLimitText;
    std::shared_ptr<Platform::Text> _noOrderText;
    std::shared_ptr<Platform::Text> _clearText;
    std::shared_ptr<Platform::Text> _timeUpText;
    std::shared_ptr<Platform::SceneObject> _completeOverlay;

    void SetUp();
    void UpdateStateText();
    void UpdateProgresses(const std::shared_ptr<VO::PlayerMissionVO>& mission);
    void ShowCompleteOverLayIfShould();

    // The enemy row of slot 0 to 3, null when absent.
    std::shared_ptr<QuestBoardListItem> listItem(int slot) const;
    static const Platform::Color& White();
    static const Platform::Color& Red();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { _missionChanges.Dispose(); }

private:
    void CreateItems();
    void ShowOnly(const std::shared_ptr<Platform::Text>& text);

    std::array<std::shared_ptr<QuestBoardListItem>, 4> _listItems;
    Platform::Disposable _missionChanges;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
