#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/player/AchievementVOs.h"
#include "model/player/ItemResourceVO.h"
#include "platform/loop/Loop.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Quillmere::Voranth2::Scenes::Shared {
class ItemIconManager;
}
namespace Quillmere::Voranth2::Scenes::Field {
class PlayerInfoController;
}

namespace Quillmere::Voranth2::Scenes::Rewards {

// One achievement row: name, progress, reward and its receive button.
class AchievementCell : public Platform::Cloneable<AchievementCell> {
public:
    std::shared_ptr<Platform::Text> achievementName, achievementCount;
    std::shared_ptr<Platform::SceneObject> achievementGaugeRoot;
    std::shared_ptr<Shared::ItemIconManager> rewardIcon;
    std::shared_ptr<Platform::Text> rewardCount;
    std::shared_ptr<Platform::Button> receiveButton;
    std::shared_ptr<Platform::Text> completedAt;
    std::shared_ptr<VO::AchievementVO> vo;

    AchievementCell() = default;
    AchievementCell(const AchievementCell& o);

    void Initialize(std::shared_ptr<VO::AchievementVO> achievement, std::function<void(AchievementCell&)> onClick);
    void SetUp();
    void OnClickReieve();

protected:
    void OnDestroy() override { _tap.Reset(); }
    void OnCloned(const Platform::CloneMap& map) override;

private:
    std::function<void(AchievementCell&)> _onClick;
    Platform::HookHandle _tap;
};

// The achievements of one group at a time, received one by one or all at once.
class AchievementSceneController : public Platform::Cloneable<AchievementSceneController> {
public:
    enum class LIST_TYPE : int { Daily = 1, Unit = 2, Battle = 3, Other = 4 };

    std::shared_ptr<Field::PlayerInfoController> playerInfo;
    std::shared_ptr<Platform::Button> backButton;
    std::shared_ptr<Platform::Toggle> dailyTab, unitTab, battleTab, otherTab;
    std::shared_ptr<AchievementCell> rowTemplate;
    std::shared_ptr<Platform::SceneObject> listRoot;
    std::shared_ptr<Platform::Toggle> completedButton;
    std::shared_ptr<Platform::Button> allReceiveButton;

    static std::shared_ptr<AchievementSceneController> Instance();
    // The screen with its tabs, list and buttons, made in code; inactive under `parent`.
    static std::shared_ptr<AchievementSceneController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    AchievementSceneController() = default;
    AchievementSceneController(const AchievementSceneController& o);

    void SetUp();
    void Receive(int achievementId);
    void OnClickAllReceiveButton();
    void OnClickTabButton(LIST_TYPE listType);
    void OnClickCompletedButton(bool isOn);
    void OnClickBackButton();
    std::vector<std::shared_ptr<VO::AchievementVO>> SelectAchievementsByListType(LIST_TYPE listType);

    LIST_TYPE currentListType() const { return _currentListType; }
    const std::vector<std::shared_ptr<AchievementCell>>& cells() const { return _cells; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    void ReceiveInternal(std::shared_ptr<VO::AchievementResultVO> vo, std::shared_ptr<VO::ItemResourceVO> itemVo);
    void Rebuild();
    // A receive that failed changed nothing: the rows are shown again from the list as it is,
    // so the button of the row that was tapped takes a tap again.
    static std::function<void(const std::string&)> ReceiveFailed(std::weak_ptr<AchievementSceneController> weak);
    void SetUpAllNotice();
    void ResetToggles();
    void UpdateDailyMissions();

    LIST_TYPE _currentListType = LIST_TYPE::Daily;
    std::vector<std::shared_ptr<VO::AchievementVO>> _vos;
    bool _isCompleted = false;
    std::vector<std::shared_ptr<AchievementCell>> _cells;
    std::vector<Platform::HookHandle> _taps;
};

}  // namespace Quillmere::Voranth2::Scenes::Rewards
