#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/ui/BattleLog.h"
#include "battle/ui/BattleReportRoot.h"
#include "battle/ui/ResultLoseRoot.h"
#include "battle/ui/ResultWinRoot.h"
#include "model/battle/BattleVO.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The result screens: a win, or one of three defeats (a plain loss, a time-out, a retreat),
// over the battle, with the battle report and the battle's log. Inactive until the battle
// scene's result state opens it.
class ResultUIManager : public Platform::Component {
public:
    enum class StartMode { ResultWin = 0, ResultLose = 1, ResultTimeOut = 2, ResultRetreat = 3 };
    static constexpr int kSortingOrder = 100;

    std::shared_ptr<Platform::CanvasGroup> canvasGroup;
    std::shared_ptr<ResultWinRoot> resultWinRoot;
    std::shared_ptr<ResultLoseRoot> resultLoseRoot, resultTimeOutRoot, resultRetreatRoot;
    std::shared_ptr<BattleReportRoot> battleReportRoot;
    std::shared_ptr<Platform::SceneObject> battleLogRoot;
    std::shared_ptr<Battle::BattleLog> battleLog;
    StartMode startMode = StartMode::ResultWin;
    // Whether a result was opened and not put away since.
    bool opened = false;

    // The screens under `parent`, on their own canvas, inactive.
    static std::shared_ptr<ResultUIManager> Build(const std::shared_ptr<Platform::SceneObject>& parent);

    void InitializeResultWin(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> callback);
    void InitializeResultLose(const std::shared_ptr<VO::BattleVO>& battle, std::function<void()> callback);
    void SetStartMode(StartMode mode) { startMode = mode; }
    const std::shared_ptr<Battle::BattleLog>& BattleLog() const { return battleLog; }
    // The result screens' log, fed during the battle.
    void AddLog(const std::string& line) {
        if (battleLog) battleLog->AddLog(line);
    }
    void Hide();
    // The root the mode shows.
    std::shared_ptr<ResultRootBase> shownRoot() const;

protected:
    void OnEnable() override;

private:
    Platform::Routine StartRoutine();
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
