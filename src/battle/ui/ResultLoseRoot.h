#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/ui/BattleLog.h"
#include "battle/ui/BattleReportRoot.h"
#include "model/battle/BattleVO.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// What every result root shares: the report and log buttons, the duration, the tap that
// leaves the result and the automatic leave after three seconds of game time.
class ResultRootBase : public Platform::Component {
public:
    static constexpr float AutoAdvanceSec = 3.0f;

    std::shared_ptr<Platform::Button> battleReportButton, battleLogButton;
    // Stands for the tap gesture over the whole root.
    std::shared_ptr<Platform::Button> tapArea;
    std::shared_ptr<Platform::Text> timeText;
    std::shared_ptr<BattleReportRoot> battleReportRoot;
    std::shared_ptr<BattleLog> battleLog;
    std::shared_ptr<Platform::SceneObject> battleLogRoot;
    std::shared_ptr<VO::BattleVO> currentBattleVO;
    std::shared_ptr<VO::BattleResultVO> battleResultVO;
    std::function<void()> finishCallback;
    // How often the result was left (a tap and the automatic leave may both come).
    int finishes = 0;

    void OpenReport();
    void OpenLog();
    void TappedHandle();

protected:
    // Its parts under `root`, the tap area first so the buttons lie above it.
    static void BuildParts(ResultRootBase& base, const std::shared_ptr<Platform::SceneObject>& root);
    void Store(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> callback);
    void StartAutoAdvance();
    // Whether the automatic leave applies when its time comes.
    virtual bool AutoAdvances() const = 0;
    void Finish();
    void OnEnable() override;
    void OnDisable() override { _tap = {}; }
    void OnDestroy() override;

private:
    Platform::Routine AutoAdvance(int generation);
    std::vector<Platform::HookHandle> _clicks;
    Platform::HookHandle _tap;
    bool _autoPending = false;
    int _generation = 0;
};

// The plain loss, the time-out and the retreat: the duration, the report and the log. A
// loss clears the player's auto battle.
class ResultLoseRoot : public ResultRootBase {
public:
    static std::shared_ptr<ResultLoseRoot> Build(const std::string& name, const std::shared_ptr<Platform::SceneObject>& parent);
    void Initialize(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> callback);

protected:
    bool AutoAdvances() const override;
};

// "mm:ss" under an hour, else "hh:mm", from milliseconds.
std::string ResultTimeText(int totalMilliseconds);

}  // namespace Quillmere::Voranth2::Scenes::Battle
