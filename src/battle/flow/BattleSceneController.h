#pragma once

#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/ActionInfo.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattlePreloadAssets.h"
#include "battle/flow/BattleTimer.h"
#include "battle/flow/BossIntroduction.h"
#include "battle/flow/PlayerDetail.h"
#include "battle/ui/ResultUIManager.h"
#include "battle/flow/TickInfos.h"
#include "battle/flow/Unit.h"
#include "model/field/FieldPlayerVO.h"
#include "net/NetEnvironment.h"
#include "platform/fsm/StateMachine.h"
#include "scenes/SceneController.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The controller of the scene "Battle": one server-run battle from loading to the return
// to the map. It waits for the server's messages, stages them through the other battle
// pieces and keeps the client from hanging while the server stays silent at the start.
class BattleSceneController : public SceneController, public NetBattleScene {
public:
    enum class State : int {
        Init = 0,
        CreateUnit = 1,
        SyncAll = 2,
        StartDirection = 3,
        TutorialStory = 4,
        BattleLoop = 5,
        BattleEndWait = 6,
        WinDirection = 7,
        LostDirection = 8,
        BattleFinishedWait = 9,
        LoadResult = 10,
        WonResult = 11,
        LoseResult = 12,
        Exit = 13,
        TimeOut = 14,
        ErrorWait = 15,
        Error = 16,
        Finish = 17,
    };
    static const char* StateName(State state);

    static constexpr float TimeOutSec = 10.0f;
    // The HUD's canvas draws below the shared canvas, so its windows come over the HUD.
    static constexpr int HudSortingOrder = -10;
    // Unscaled seconds that loading or unit creation may take before the battle gives up.
    static constexpr float LoadTimeOutSec = 60.0f;
    // Unscaled seconds that the won flow waits for "battle_finished" before it fetches the
    // result anyway.
    static constexpr float FinishedWaitSec = 10.0f;
    static constexpr const char* winBGM = "bgm_battle_win_01";
    static constexpr const char* loseBGM = "result_lose";

    static std::shared_ptr<BattleSceneController> Instance();
    static bool& debugBattle();

    // Starts the battle that the proxy has made current.
    static void LoadScene();
    // The scene "Battle": one object with this controller and its result screens.
    static void RegisterScene();

    BattleSceneController();
    ~BattleSceneController() override;

    std::shared_ptr<BossIntroduction> bossIntroduction;
    std::shared_ptr<BattleTimer> battleTimer;
    std::shared_ptr<Battle::ResultUIManager> resultUIManager;

    State CurrentState() const { return fsm ? fsm->State() : State::Init; }
    bool IsReady() const { return CurrentState() == State::BattleLoop; }
    bool IsTutorial() override { return CurrentState() == State::TutorialStory; }
    bool CanTimeUpdate() const;
    float BattleTimeScale() const { return isFast ? 1.5f : 1.0f; }
    bool IsWon() const { return _isWon; }
    void SetIsWon(bool won) { _isWon = won; }
    bool IsTimeup() const { return _isTimeup; }
    bool IsSurrender() const { return _isSurrender; }
    const std::shared_ptr<PlayerDetail>& myPlayerDetail() const { return _myPlayerDetail; }
    float stateTime() const { return _stateTime; }
    float timeOutCounter() const { return _timeOutCounter; }
    bool bgSceneLoaded() const { return _bgSceneLoaded; }
    bool pause() const { return _pause; }
    BattleAlias::BATTLE_PAUSE_TYPE pause_type() const { return _pauseType; }
    size_t gushRequestCount() const { return _gushRequests.size(); }

    // Game speed and pause.
    void ChangeGameSpeed(bool isFast) override;
    void SetPause(bool pause, BattleAlias::BATTLE_PAUSE_TYPE pause_type);
    void StopGameSpeed();
    void SetPause(bool pause);
    void ResetGameSpeed();
    void Suspend();
    void Resume();
    void ResetTimeOutCounter() { _timeOutCounter = TimeOutSec; }

    // Commands.
    void SendSyncAllCommand();
    void SendStartCommand();
    VO::JoinCondition GetJoinCondition() const;
    void SendPauseCommand(bool pause, BattleAlias::BATTLE_PAUSE_TYPE pause_type, int battle_index);
    void SendFinishUnitPauseCommand(int battle_index);
    void SendSurrenderCommand();

    // Handlers of the server's messages, on their records.
    void SyncAll(const std::vector<std::shared_ptr<PlayerDetail>>& players);
    void SyncUnit(const std::shared_ptr<Unit>& info);
    void GushEnemy(const std::shared_ptr<Unit>& unit);
    void GushEnemyInvoke();
    void Action(const std::shared_ptr<ActionInfo>& info);
    void BuffNotify(const std::shared_ptr<Buff>& info);
    void HotOrDot(const std::shared_ptr<HotDotInfo>& info);
    void HpBurst(const std::shared_ptr<HpBurstInfo>& info);
    void StancePrepare(const std::shared_ptr<StancePrepareInfo>& info);
    void NextAutoTarget(const std::shared_ptr<NextAutoTargetInfo>& info);
    void ChangeMode(const std::vector<std::shared_ptr<PlayerDetail>>& players);
    void BattleResult(bool isWon, bool isTimeup, bool isSurrender) override;
    void BattleFinished() override;
    void ShowSmokeMsg(const std::string& msg) override;
    void ModePsoss(int body_info_mode) override;

    // The socket's side: each builds the record first; a bad payload throws and changes nothing.
    void SyncAll(const boost::json::array& playerInfos, int64_t t) override;
    void SyncUnit(const boost::json::value& unit, int64_t t) override;
    void NextAutoTarget(const boost::json::value& info) override;
    void Action(const boost::json::value& info, int64_t t) override;
    void StancePrepare(const boost::json::value& info) override;
    void HotOrDot(const boost::json::value& info, int64_t t) override;
    void HpBurst(const boost::json::value& info, int64_t t) override;
    void BuffNotify(const boost::json::value& info, int64_t t) override;
    void ChangeMode(const boost::json::array& playerInfos, int64_t t) override;
    void GushEnemy(const boost::json::value& unit, int64_t t) override;
    void SetPause(bool pause, int pauseType) override;
    void SetRemainSec(float seconds) override;
    void OpenAnnotation(const std::string& text) override;
    void ShowStamp(int playerId, const std::string& stampName) override;
    void AddBattleLog(const std::string& line) override;
    void AddResultLog(const std::string& line) override;

    // The closing step of both result screens.
    void ChangeStateExit();

    DisplayType displayType() const override { return DisplayType::Battle; }
    std::string sceneName() const override { return "Battle"; }
    void Enter() override;
    void Quit() override;
    void Dispose() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeState(State state);
    // The battle socket was closed under the running battle and has nothing left to hand over.
    bool SocketLost();
    void Bind();
    std::weak_ptr<BattleSceneController> Weak();
    static std::vector<std::shared_ptr<PlayerDetail>> Players(const boost::json::array& json, int64_t t);

    void Init_Enter();
    void Init_Exit();
    Platform::Routine CreateUnit_Enter();
    std::shared_ptr<bool> StartUnitCreation();
    void CreateUnit_Update();
    void SyncAll_Enter();
    void SyncAll_Update();
    Platform::Routine SyncAll_Exit();
    Platform::Routine StartDirection_Enter();
    void StartDirection_Update();
    void TutorialStory_Enter();
    void TutorialStory_Update();
    void BattleLoop_Enter();
    void BattleLoop_Update();
    void BattleLoop_Exit();
    void BattleEndWait_Update();
    void BattleEndWait_Exit();
    void WinDirection_Enter();
    void WinDirection_Update();
    Platform::Routine LostDirection_Enter();
    void BattleFinishedWait_Update();
    void LoadResult_Enter();
    void LoadResult_Update();
    void WonResult_Enter();
    void LoseResult_Enter();
    Platform::Routine Exit_Enter();
    void TimeOut_Enter();
    void Error_Enter();

    Platform::Promise<void> LoadBackground(const std::string& address);
    void OnBackgroundLoaded(const std::shared_ptr<Platform::Scene>& scene);
    Platform::Routine ResumeAfterWave();
    Platform::Routine StartBossIntroduction(std::shared_ptr<BattleUnit> boss);
    void MarkAutoTarget(int target_index);
    void ExitPross();
    void ReturnMapScene();
    void playTutorialEndStory();

    std::unique_ptr<Platform::StateMachine<State>> fsm;
    BattlePreloadAssets battlePreloadAssets;
    bool _syncAllPross = false;
    bool _battleFinished = false;
    bool _isWon = false;
    bool _isTimeup = false;
    bool _isSurrender = false;
    bool _battleProxyFinish = false;
    bool _finishRequested = false;
    bool _resultReceived = false;
    bool _resultNone = false;
    float _stateTime = 0.0f;
    float _unscaledStateTime = 0.0f;
    bool _loadTimedOut = false;
    bool _tutorialStoryFinished = true;
    bool _pause = false;
    BattleAlias::BATTLE_PAUSE_TYPE _pauseType = BattleAlias::BATTLE_PAUSE_TYPE::none;
    std::vector<std::shared_ptr<Unit>> _gushRequests;
    float _timeOutCounter = 0.0f;
    bool _bgSceneLoaded = false;
    std::shared_ptr<PlayerDetail> _myPlayerDetail;
    bool isFast = false;
    VO::JoinCondition joinBattleSettingToCondition[2] = {VO::JoinCondition::AnyOne, VO::JoinCondition::NoOne};
};

// What the battle socket reads of the battle: the running controller and the battle's id.
class BattleNetBridge : public NetBattle {
public:
    std::shared_ptr<NetBattleScene> currentBattle() override;
    int64_t currentBattleId() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
