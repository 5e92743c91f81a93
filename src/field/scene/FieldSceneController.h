#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/field/FieldObjectVO.h"
#include "model/field/FieldVO.h"
#include "model/field/QuestAchieveVO.h"
#include "model/field/QuestVO.h"
#include "core/util/DeferredCallHandle.h"
#include "platform/async/Promise.h"
#include "platform/fsm/StateMachine.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/rx/Subject.h"
#include "scenes/SceneController.h"

namespace Quillmere::Voranth2 {
class FieldPlayer;
}

namespace Quillmere::Voranth2::Scenes::Field {

class AutoBattleController;
class EnemySymbolManager;
class InputController;
class FieldPreloadAssets;
class MiniMap;

// The shared 3D field's scene controller: joins the field, loads its map and shared
// assets, places its objects and HUD, and keeps it playable in Ready until the player
// leaves to another field, the home or a battle. The home and tutorial fields derive from
// it and replace single state handlers.
class FieldSceneController : public SceneController {
public:
    enum class State {
        TutorialFieldStart = 0,
        HomeStart = 1,
        TownStart = 2,
        QuestStart = 3,
        JoinRaidField = 4,
        FieldReload = 5,
        FieldInitialize = 6,
        LoadAddressedAsset = 7,
        CreateFieldObject = 8,
        SetupUI = 9,
        BeforeEnterFieldStory = 10,
        AfterEnterFieldStory = 11,
        BeforeReadyTutorialStory = 12,
        BeforeReadyStory = 13,
        LoginMenu = 14,
        AutoBattleStart = 15,
        Ready = 16,
        QuestAchieve = 17,
        Encount = 18,
        Leave = 19,
        Error = 20,
        Finish = 21,
    };
    static const char* StateName(State state);

    FieldSceneController();
    ~FieldSceneController() override;

    // The running field scene controller, or null.
    static std::shared_ptr<FieldSceneController> Instance();
    static bool& TransitionToBattle();
    static Platform::Subject<std::shared_ptr<VO::FieldVO>>& OnEnterFieldAsObservable();
    static Platform::Subject<std::shared_ptr<VO::FieldVO>>& OnExitFieldAsObservable();
    // What the next field scene starts in and joins; written by the loaders.
    static State& _initState();
    static int& _quest_id();
    static void ResetStatics();
    // The return to the title ends this sign-in's field: the formation kept for the next
    // home entry, the auto move and the battle transition are forgotten.
    static void ForgetForTitle();
    // How long a joined field waits for the own avatar before it gives up (real seconds).
    static double& ownAvatarWaitSeconds();

    // The loading screen, with the tip whose picture is already loaded.
    static void ShowLoadingScene();

    // Static entries.
    static void LoadTownField();
    static void LoadQuestField(int quest_id);
    static void LoadJoinRaidField(int quest_id);
    static void FieldReloadScene();
    static void GoTownField();
    static void GoQuestField(const std::shared_ptr<VO::QuestVO>& quest);
    static void GoRaidQuestField(int quest_id);
    // Asks whether to go back to the town and, on yes, goes there.
    static void OpenConfirmGoTownField(std::function<void()> onYes);
    static bool IsReady();
    static bool IsAutoBattle();
    static bool CanFieldPlayersUpdateEntry();

    DisplayType displayType() const override { return DisplayType::Field; }
    std::string sceneName() const override { return "Field"; }

    void ChangeState(State state);
    void ChangeCurrentStateNextFrame(State state);
    State CurrentState() const;

    void LeaveApi();
    // Asks the server to leave this field; a refusal loads the field again.
    void SendLeave();
    void LeaveMyFieldPlayer(std::function<void()> action);
    void HideMaskImage();

    bool Leaved = false;
    bool IsReload = false;
    bool viewedReadyStory = false;
    std::function<void()> afterLeavedCallback;
    std::shared_ptr<Platform::SceneObject> FieldCamera;
    std::shared_ptr<Platform::SceneObject> FootprintPlaneTemplate;
    std::shared_ptr<Platform::SceneObject> FieldObjectLayer;
    // Covers the field until the own avatar is set up; set in the scene, made when missing.
    std::shared_ptr<Platform::SceneObject> maskImage;
    // Set in the scene; each may be absent.
    std::shared_ptr<Platform::SceneObject> uiCamera;
    std::shared_ptr<MiniMap> miniMap;
    std::shared_ptr<Platform::SceneObject> notice;
    // The companions, made with the controller and owned by it.
    std::unique_ptr<FieldPreloadAssets> fieldPreloadAssets;
    std::unique_ptr<EnemySymbolManager> enemySymbolManager;
    std::unique_ptr<AutoBattleController> autoBattleController;

    // What the field server reports and the roads into a battle. `onFailed` runs when no
    // battle comes of it: refused outside Ready or the request failed.
    void ChangeStateEncount(const std::shared_ptr<VO::FieldEncountMasterVO>& vo, std::function<void()> onFailed = nullptr);
    bool JoinBattle(const std::shared_ptr<FieldPlayer>& targetPlayer, const std::shared_ptr<FieldPlayer>& joinPlayer);
    Platform::Promise<void> EnemySymbol(int field_object_code);
    Platform::Promise<void> EnemyPop(int field_object_code);
    Platform::Promise<void> SendGoalApi(int field_object_code);
    void DebugCheered(int from_player_id);
    void RecruitMatching();
    Platform::Promise<void> UpdateGimmicks(const std::vector<std::shared_ptr<VO::FieldObjectVO>>& vos, bool updateState);
    Platform::Promise<void> UpdateGimmick(const std::shared_ptr<VO::FieldObjectVO>& vo, bool updateState);
    virtual Platform::Promise<void> TutorialBoss(int enemy_group_code);
    virtual Platform::Promise<void> UpdateTutorialFieldObjects();

    virtual std::shared_ptr<FieldPlayer> MyFieldPlayer();
    // Parent of the avatars.
    std::shared_ptr<Platform::SceneObject> PlayerLayer() const { return playerLayer; }
    // Advances the symbol spawner unless the own avatar is chasing someone.
    void UpdateEnemySymbolManager();
    // Lost network: back to the title, asked once per field.
    virtual void CheckNetwork();
    // A field socket found closed on pause or resume offers a reload.
    void OnPause(bool pause) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The handlers that derived scenes replace.
    // No handler here: the tutorial field's own entry.
    virtual void TutorialFieldStart_Enter() {}
    virtual void HomeStart_Enter();
    virtual void CreateFieldObject_Enter();
    virtual void SetupUI_Enter();
    virtual void BeforeEnterFieldStory_Enter();
    virtual void BeforeReadyTutorialStory_Enter();
    virtual void BeforeReadyStory_Enter();
    virtual void LoginMenu_Enter();
    virtual void AutoBattleStart_Enter();
    virtual void Ready_Enter();
    virtual void Ready_Update();

    // The player's current quest, or null.
    static std::shared_ptr<VO::QuestVO> CurrentQuest();
    // Locks the field input, when there is one, and returns it for the matching unlock.
    static std::weak_ptr<InputController> LockInput();
    static void UnLockInput(const std::weak_ptr<InputController>& locked);
    // Plays the story when it is set and not seen yet, with the input locked until it ends,
    // then `onEnd`; false (and nothing done) otherwise. When the story cannot be fetched the
    // lock goes back and `onFailed` runs, or `onEnd` when there is none.
    bool PlayUnseenStory(int story_code, std::function<void()> onEnd, std::function<void()> onFailed = nullptr);

private:
    void BindStates();
    void FirstFieldIn();
    // Then the field's set-up; a refused start goes back to where it was chosen, a refused
    // town to the home, a refused reload to the town.
    void JoinThen(Platform::Promise<void> join);
    void StartRefused();
    static void ReturnHome(int formationQuestCode);
    // Ends the wait for the own avatar after ownAvatarWaitSeconds() with the connection-error window.
    void WaitForOwnAvatar();
    void LoadAddressedAsset_Enter();
    void LoadAddressedAsset_Exit();
    void LoadSceneCallback(const std::shared_ptr<Platform::Scene>& scene);
    Platform::Routine SetupUI_Exit();
    void QuestAchieve_Enter();
    void OpenQuestResult(const std::shared_ptr<VO::QuestAchieveVO>& achieved, std::function<void()> onClosed);
    Platform::Routine Encount_Enter();
    void Leave_Enter();
    void Finish_Enter();
    Platform::Promise<void> EncountOn(Platform::Promise<boost::json::value> request);
    std::weak_ptr<FieldSceneController> Weak();
    // A reply's step runs only while the field that sent it is the current one, has not been
    // left, and is still in the state that sent it (Ready and AutoBattleStart count as one).
    struct Sender {
        std::weak_ptr<FieldSceneController> field;
        std::shared_ptr<VO::FieldVO> fieldVO;
        State state;
    };
    Sender CurrentSender();
    static std::shared_ptr<FieldSceneController> StillCurrent(const Sender& sender, const char* what);
    // A failed achieve or story fetch: the lock back and the field playable again. The quest
    // is not reported again on its own while this field lasts.
    void AchieveFailed(const std::weak_ptr<InputController>& locked, int questId);
    int _achieveFailedQuestId = 0;

    std::unique_ptr<Platform::StateMachine<State>> fsm;
    std::shared_ptr<Platform::SceneObject> playerLayer;
    bool _inErrorNextFrame = false;
    bool _abortFieldScene = false;
    Core::Util::DeferredCallHandle _ownAvatarWait;
    Platform::RoutineRunner _routines;
};

}  // namespace Quillmere::Voranth2::Scenes::Field
