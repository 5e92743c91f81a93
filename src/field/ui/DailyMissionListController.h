#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "model/player/AchievementVOs.h"
#include "model/field/PlayerMissionVO.h"
#include "model/player/ServerDate.h"
#include "platform/anim/Animator.h"
#include "platform/loop/Loop.h"
#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Quillmere::Voranth2::Scenes::Field {

class DailyMissionList;
class QuestBoardList;

// The mission panel of the field HUD: the tutorial or daily achievements and the board
// mission in three tabs, folding in and out, and the countdown to the daily reset.
class DailyMissionListController : public Platform::Component {
public:
    enum class TabKind { Tutorial = 0, Daily = 1, QuestBoard = 2 };
    using LocalTime = VO::ServerDate::LocalTime;

    // The panel made last, while it stands.
    static std::shared_ptr<DailyMissionListController> Instance();
    // The tab and the fold state outlive the panel, from one field to the next.
    static TabKind& _CurrentTabKind();
    static bool& _IsOpen();
    static void ResetStatics();
    // The panel made in code under `parent` (with its own canvas), as the field HUD has it.
    static std::shared_ptr<DailyMissionListController> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    std::shared_ptr<Platform::Button> _opencloseButton;
    std::shared_ptr<Platform::Toggle> _tutorialToggle, _dailyToggle, _questBoardToggle;
    std::shared_ptr<Platform::Text> _tutorialTitle, _dailyTitle, _questBoardTitle;
    std::shared_ptr<DailyMissionList> _dailyList;
    std::shared_ptr<QuestBoardList> _questBoardList;
    std::shared_ptr<Platform::Animator> anime;

    void UpdateDailyMissionList();
    void UpdateQuestBoardList();
    void SelectToggleByScript(TabKind tab);
    void OpenWindow(bool open);
    void SetupTutorialList();
    void SetupDailyList();
    void OpenQuestBoardList();
    void SetupQuestBoardList() { OpenQuestBoardList(); }
    void OpenDailyList();
    void InactiveAllList();
    static void SetTitleAlpha(const std::shared_ptr<Platform::Text>& text, float alpha);
    void SetOffsetTime();
    static void NotifyOfMissionAchievementIfShould(const std::shared_ptr<VO::PlayerMissionVO>& mission);

    void OnClickOpenClose();
    void OnClickTab(TabKind tab);

    const std::optional<LocalTime>& offsetTime() const { return _offsetTime; }

    // Achieved lines first, then by the master's position; ties keep registry order.
    static std::vector<std::shared_ptr<VO::AchievementVO>> TutorialLines();
    static std::vector<std::shared_ptr<VO::AchievementVO>> DailyLines();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void RebuildList(const std::vector<std::shared_ptr<VO::AchievementVO>>& lines);
    void ResetDaily();

    std::optional<LocalTime> _offsetTime;
    std::vector<Platform::HookHandle> _bindings;
    Platform::Disposable _missionWatch;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
