/*
 * Runs one battle from loading to the way out as a state machine. The usual path loads the scene,
 * creates the units, syncs them with the server, plays the introductions, runs the battle loop,
 * shows the outcome and fetches the result before leaving. Socket messages arrive through the
 * handlers near the end, which update units at once or set flags that the state updates poll.
 * Callbacks hold the controller weakly, and those that change its state first check that it still
 * exists. Failed loading and a lost connection during the fight lead to the TimeOut window and
 * back to the title.
 */
#include "battle/flow/BattleSceneController.h"

#include <boost/json.hpp>

#include <algorithm>

#include "battle/flow/BattleUnitManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/ui/BattleUIManager.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/sound/BGMPlayer.h"
#include "core/sound/SEPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiComBlankModal.h"
#include "model/battle/BattlePartyVO.h"
#include "model/master/TutorialMasterVO.h"
#include "model/story/TutorialVO.h"
#include "model/units/UnitVOs.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "scenes/BattleStart.h"
#include "scenes/CanvasLayers.h"
#include "scenes/SceneLoader.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/core/WindowManager.h"
#include "windows/dialogs/SmallDialogs.h"

namespace Quillmere::Voranth2::Scenes::Battle {

using PauseType = BattleAlias::BATTLE_PAUSE_TYPE;
using Platform::Routine;

namespace {

// Held weakly so that this static does not keep a controller alive after its scene has gone.
std::weak_ptr<BattleSceneController>& InstanceSlot() {
    static std::weak_ptr<BattleSceneController> instance;
    return instance;
}

// The flag is taken by value as a shared pointer, so it lives in the coroutine's frame and can
// still be set after the waiting side has given up.
Platform::Routine CreateUnits(std::shared_ptr<bool> done) {
    co_await BattleAlias::battleUnitManager().CreateUnit();
    *done = true;
}

void Warn(const std::string& text) { Platform::Log::Warning("[BattleSceneController] " + text); }

// Null when there are no canvas layers, so each caller tests the result before using it.
std::shared_ptr<Transition> CanvasTransition() {
    auto canvas = CanvasLayers::Instance();
    return canvas ? canvas->Transition() : nullptr;
}

}  // namespace

// The names end up in the scene object's name and in the log. A new state needs its case here, or
// it shows as "Unknown".
const char* BattleSceneController::StateName(State state) {
    switch (state) {
        case State::Init: return "Init";
        case State::CreateUnit: return "CreateUnit";
        case State::SyncAll: return "SyncAll";
        case State::StartDirection: return "StartDirection";
        case State::TutorialStory: return "TutorialStory";
        case State::BattleLoop: return "BattleLoop";
        case State::BattleEndWait: return "BattleEndWait";
        case State::WinDirection: return "WinDirection";
        case State::LostDirection: return "LostDirection";
        case State::BattleFinishedWait: return "BattleFinishedWait";
        case State::LoadResult: return "LoadResult";
        case State::WonResult: return "WonResult";
        case State::LoseResult: return "LoseResult";
        case State::Exit: return "Exit";
        case State::TimeOut: return "TimeOut";
        case State::ErrorWait: return "ErrorWait";
        case State::Error: return "Error";
        case State::Finish: return "Finish";
    }
    return "Unknown";
}

// A destroyed controller may still be held by someone for a while, for example by the keep pointer
// in Update. It is no longer handed out then.
std::shared_ptr<BattleSceneController> BattleSceneController::Instance() {
    auto instance = InstanceSlot().lock();
    return instance && !instance->destroyed() ? instance : nullptr;
}

// Returned by reference so the flag can be set from outside. ReturnMapScene clears it when it uses
// it, so it counts for one battle.
bool& BattleSceneController::debugBattle() {
    static bool debug = false;
    return debug;
}

// Needs the current battle to be set beforehand for the type to be stored. The scene is asked for
// under the same name that RegisterScene uses.
void BattleSceneController::LoadScene() {
    if (auto& battle = BattleAlias::currentBattleVO()) battle->battleType = VO::BattleVO::BattleType::SOLO;
    if (auto* sound = Core::Sound::SoundManager::Instance())
        if (auto bgm = sound->bgmPlayer()) bgm->FadeOutAll(2.0f);
    if (auto loader = SceneLoader::Instance()) loader->LoadSceneAsync("Battle", false);
}

void BattleSceneController::RegisterScene() {
    Platform::SceneManager::Instance().Register("Battle", [](Platform::Scene&) {
        Platform::SceneObject::Create("Battle")->AddComponent<BattleSceneController>();
    });
}

BattleSceneController::BattleSceneController() = default;
BattleSceneController::~BattleSceneController() = default;

// The base class hands out a pointer to itself, hence the cast. It needs a shared owner, so it
// cannot be used in the constructor.
std::weak_ptr<BattleSceneController> BattleSceneController::Weak() {
    return std::static_pointer_cast<BattleSceneController>(shared_from_this());
}

void BattleSceneController::Awake() {
    SceneController::Awake();
    // Published before the HUD and the units are built, so whatever they run can already find the
    // controller through Instance.
    InstanceSlot() = Weak();
    if (!resultUIManager) resultUIManager = Battle::ResultUIManager::Build(object());
    {
        // The HUD's own canvas.
        auto ui = Platform::SceneObject::Create("BattleUI", object());
        auto canvas = ui->AddComponent<Platform::Canvas>();
        canvas->sortingOrder = HudSortingOrder;
        // Drawn by its own UI camera, through which each unit's plate finds its place.
        CanvasLayers::RenderWithUICamera(canvas);
        BattleUIManager::Build(ui);
    }
    if (!bossIntroduction) bossIntroduction = object()->AddComponent<BossIntroduction>();
    if (!battleTimer) battleTimer = object()->AddComponent<BattleTimer>();
    BattleUnitManager::CreateForScene(object());
    // Creates the state machine, so it has to come before the first ChangeState.
    Bind();
    auto& battle = BattleAlias::currentBattleVO();
    // A battle that is already finished has only its result left to show. It skips Init, so no
    // background is loaded, which WonResult_Enter takes into account, and the transition is reset
    // here because SyncAll_Exit will not open it.
    if (battle && battle->mode == VO::BattleVO::Mode::FINISHED) {
        ChangeState(State::LoadResult);
        if (auto t = CanvasTransition()) t->Reset();
    } else {
        ChangeState(State::Init);
    }
}

void BattleSceneController::Bind() {
    // The controller owns the machine and the machine stores the handlers. Strong pointers in them
    // would form a cycle and the controller would never be freed.
    fsm = std::make_unique<Platform::StateMachine<State>>(shared_from_this());
    auto weak = Weak();
    auto call = [weak](void (BattleSceneController::*f)()) {
        return [weak, f] {
            if (auto self = weak.lock()) ((*self).*f)();
        };
    };
    // The same for handlers that are coroutines. When the controller has gone, an empty routine is
    // returned in place of the handler's.
    auto routine = [weak](Routine (BattleSceneController::*f)()) {
        return [weak, f]() -> Routine {
            if (auto self = weak.lock()) return ((*self).*f)();
            return Routine();
        };
    };
    auto& m = *fsm;
    m.OnEnter(State::Init, call(&BattleSceneController::Init_Enter))
        .OnExit(State::Init, call(&BattleSceneController::Init_Exit));
    m.OnEnter(State::CreateUnit, routine(&BattleSceneController::CreateUnit_Enter))
        .OnUpdate(State::CreateUnit, call(&BattleSceneController::CreateUnit_Update));
    m.OnEnter(State::SyncAll, call(&BattleSceneController::SyncAll_Enter))
        .OnUpdate(State::SyncAll, call(&BattleSceneController::SyncAll_Update))
        .OnExit(State::SyncAll, routine(&BattleSceneController::SyncAll_Exit));
    m.OnEnter(State::StartDirection, routine(&BattleSceneController::StartDirection_Enter))
        .OnUpdate(State::StartDirection, call(&BattleSceneController::StartDirection_Update));
    m.OnEnter(State::TutorialStory, call(&BattleSceneController::TutorialStory_Enter))
        .OnUpdate(State::TutorialStory, call(&BattleSceneController::TutorialStory_Update));
    m.OnEnter(State::BattleLoop, call(&BattleSceneController::BattleLoop_Enter))
        .OnUpdate(State::BattleLoop, call(&BattleSceneController::BattleLoop_Update))
        .OnExit(State::BattleLoop, call(&BattleSceneController::BattleLoop_Exit));
    // There is no enter handler here because BattleResult has already stored the outcome and reset
    // the speed before it changes to this state.
    m.OnUpdate(State::BattleEndWait, call(&BattleSceneController::BattleEndWait_Update))
        .OnExit(State::BattleEndWait, call(&BattleSceneController::BattleEndWait_Exit));
    m.OnEnter(State::WinDirection, call(&BattleSceneController::WinDirection_Enter))
        .OnUpdate(State::WinDirection, call(&BattleSceneController::WinDirection_Update));
    m.OnEnter(State::LostDirection, routine(&BattleSceneController::LostDirection_Enter));
    m.OnUpdate(State::BattleFinishedWait, call(&BattleSceneController::BattleFinishedWait_Update));
    m.OnEnter(State::LoadResult, call(&BattleSceneController::LoadResult_Enter))
        .OnUpdate(State::LoadResult, call(&BattleSceneController::LoadResult_Update));
    m.OnEnter(State::WonResult, call(&BattleSceneController::WonResult_Enter));
    m.OnEnter(State::LoseResult, call(&BattleSceneController::LoseResult_Enter));
    m.OnEnter(State::Exit, routine(&BattleSceneController::Exit_Enter));
    m.OnEnter(State::TimeOut, call(&BattleSceneController::TimeOut_Enter));
    m.OnEnter(State::Error, call(&BattleSceneController::Error_Enter));
}

void BattleSceneController::ChangeState(State state) {
    // Both clocks restart before the machine moves on, so limits such as the 5 seconds in
    // BattleEndWait count from the entry. Changing to the same state again would restart them too.
    _stateTime = 0.0f;
    _unscaledStateTime = 0.0f;
    fsm->ChangeState(state);
    const auto name = sceneName() + "(" + StateName(state) + ")";
    if (auto o = object()) o->setName(name);
    Platform::Log::Info("[BattleSceneController] " + name);
}

void BattleSceneController::Update() {
    // Holds the controller for the length of the call, since a handler run from here may drop its
    // last outside owner.
    auto keep = shared_from_this();
    SceneController::Update();
    if (destroyed()) return;
    _stateTime += Platform::Time::deltaTime();
    _unscaledStateTime += Platform::Time::unscaledDeltaTime();
    // Loading and unit creation have no end of their own when the server or a model never
    // answers; after a minute the player is offered the way back to the title.
    const auto state = CurrentState();
    // Measured in unscaled time, so the game speed does not shift the limit. The flag is set
    // before the state changes because the wait in CreateUnit_Enter ends on it; left unset, that
    // routine would go on waiting for units that never come. It also keeps this branch from
    // running twice.
    if ((state == State::Init || state == State::CreateUnit) && !_loadTimedOut &&
        _unscaledStateTime >= LoadTimeOutSec) {
        _loadTimedOut = true;
        Warn(std::string(StateName(state)) + " did not end in time");
        ChangeState(State::TimeOut);
    }
    // Fed with unscaled time, so the recording goes on while a pause holds the time scale at 0.
    if (auto& replay = BattleAlias::tutorialReplay()) replay->Update(Platform::Time::unscaledDeltaTime());
}

void BattleSceneController::OnDestroy() {
    SceneController::OnDestroy();
    _myPlayerDetail.reset();
    // A newer controller may have taken the slot already. The units and the socket then belong to
    // its battle and are left alone. An expired slot means that no other controller is there, so
    // the cleanup is still this one's to do.
    if (InstanceSlot().lock().get() == this || InstanceSlot().expired()) {
        InstanceSlot().reset();
        BattleUnitManager::ReleaseScene();
        // Left before its exit steps (to the title after a refused result): the socket goes
        // with the battle rather than staying open under the next screen.
        if (auto& socket = BattleAlias::battleWSProxy(); socket.IsOpen()) socket.Finish();
    }
    _gushRequests.clear();
}

// The steps run back to back, with no transition in between; the screen is opened later by
// SyncAll_Exit. The local pointer keeps the controller alive if a callback releases it.
void BattleSceneController::Enter() {
    auto keep = shared_from_this();
    CallOnBeforeEnter();
    OnEnterCompleteLocal();
    CallOnEnterComplete();
}

// Here the callbacks for completion come before the local step, the other way round from Enter.
void BattleSceneController::Quit() {
    auto keep = shared_from_this();
    CallOnBeforeQuit();
    CallOnQuitComplete();
    OnQuitCompleteLocal();
}

// Clears the units and switches the tutorial recording off, so that neither reaches into the next
// battle.
void BattleSceneController::Dispose() {
    SceneController::Dispose();
    BattleAlias::battleUnitManager().ClearUnit();
    if (auto& replay = BattleAlias::tutorialReplay()) replay->SetModeOff();
}

// --- properties, game speed and pause ----------------------------------------------------

bool BattleSceneController::CanTimeUpdate() const {
    // Battle time runs only in the loop, unpaused, with time left. A recording has a say only once
    // it is loaded: one that exists but is not loaded is treated like none.
    auto& battle = BattleAlias::currentBattleVO();
    auto& replay = BattleAlias::tutorialReplay();
    return CurrentState() == State::BattleLoop && !_pause && battle && battle->remain_sec > 0.0f &&
           (!replay || !replay->IsLoad() || replay->CanTimeUpdate());
}

// Changes the time scale for the whole game, not just the battle. ExitPross therefore has to set
// it back to 1 before the scene is left.
void BattleSceneController::ChangeGameSpeed(bool fast) {
    isFast = fast;
    Platform::Time::setTimeScale(fast ? 1.5f : 1.0f);
    if (auto hud = BattleAlias::battleUIManager()) hud->SetSpeedButtonShine(fast);
}

// Records the pause that CanTimeUpdate looks at. A pause for arriving enemies leaves the time
// scale running, so their entry can still move. Lifting a pause here does not restore the time
// scale; Resume does that through ChangeGameSpeed, or the one-argument SetPause.
void BattleSceneController::SetPause(bool pause, PauseType pause_type) {
    _pause = pause;
    _pauseType = pause_type;
    if (pause && pause_type != PauseType::enemy_gush) StopGameSpeed();
}

void BattleSceneController::SetPause(bool pause, int pauseType) { SetPause(pause, static_cast<PauseType>(pauseType)); }

void BattleSceneController::StopGameSpeed() {
    // Limited to the loop because later states count on running time: BattleEndWait and
    // WinDirection measure their 5 seconds in scaled time and would stand still at 0.
    if (CurrentState() == State::BattleLoop) Platform::Time::setTimeScale(0.0f);
}

// Touches the time scale alone. The _pause flag keeps its value, so a battle paused through the
// other overload does not start counting down again because of this call.
void BattleSceneController::SetPause(bool pause) {
    if (CurrentState() != State::BattleLoop) return;
    Platform::Time::setTimeScale(pause ? 0.0f : BattleTimeScale());
}

void BattleSceneController::ResetGameSpeed() { Platform::Time::setTimeScale(1.0f); }

// The command tells the server of the player's pause, and the time scale stops the battle here at
// once without waiting for an answer.
void BattleSceneController::Suspend() {
    SendPauseCommand(true, PauseType::player, 0);
    if (auto canvas = CanvasLayers::Instance()) canvas->DisableTapEffect();
    StopGameSpeed();
}

// Takes the speed from the saved configuration rather than from isFast, so a setting changed
// during the pause applies at once.
void BattleSceneController::Resume() {
    SendPauseCommand(false, PauseType::none, 0);
    ChangeGameSpeed(BattleAlias::battleConfig().IsFast);
    if (auto canvas = CanvasLayers::Instance()) canvas->EnableTapEffect();
}

void BattleSceneController::SetRemainSec(float seconds) {
    if (auto& battle = BattleAlias::currentBattleVO()) battle->remain_sec = seconds;
}

// --- commands ----------------------------------------------------------------------------

void BattleSceneController::SendSyncAllCommand() {
    BattleAlias::battleWSProxy().SendSyncAllCommand();
    // Refilled with each request, so SyncAll_Update gives the answer its full time even if the
    // counter had run down before.
    ResetTimeOutCounter();
}

// The owner alone starts the battle and says who may join. A player who joined only asks for the
// battle's information, as the owner does too.
void BattleSceneController::SendStartCommand() {
    auto& socket = BattleAlias::battleWSProxy();
    auto& battle = BattleAlias::currentBattleVO();
    if (battle && battle->IsOwner()) socket.SendStartCommand(static_cast<int>(GetJoinCondition()));
    socket.SendBattleInfoCommand();
}

// Works out who may join from the enemy group and the player's setting. Each doubtful case falls
// back to NoOne, so a missing row or a bad setting never opens a battle to others.
VO::JoinCondition BattleSceneController::GetJoinCondition() const {
    auto& battle = BattleAlias::currentBattleVO();
    auto group = battle ? battle->enemyGroupMasterVO() : nullptr;
    if (!group) {
        Warn("no enemy group row for the battle; nobody may join");
        return VO::JoinCondition::NoOne;
    }
    if (!group->help_flg) return VO::JoinCondition::NoOne;
    const int setting = BattleAlias::settings().joinBattleSetting;
    // The range check guards the table lookup below: 0 and 1 are used as indices, while a stored 2
    // or -1 gives a warning and NoOne.
    if (setting < 0 || setting > 1) {
        Warn("unknown join setting " + std::to_string(setting) + "; nobody may join");
        return VO::JoinCondition::NoOne;
    }
    return joinBattleSettingToCondition[setting];
}

// Only sends the request. The local _pause flag is left alone and changes through SetPause.
void BattleSceneController::SendPauseCommand(bool pause, PauseType pause_type, int battle_index) {
    BattleAlias::battleWSProxy().SendPauseCommand(pause, static_cast<int>(pause_type), battle_index);
}

void BattleSceneController::SendFinishUnitPauseCommand(int battle_index) {
    BattleAlias::battleWSProxy().SendFinishUnitPauseCommand(battle_index);
}

void BattleSceneController::SendSurrenderCommand() { BattleAlias::battleWSProxy().SendSurrenderCommand(); }

// --- the flow ----------------------------------------------------------------------------

Platform::Promise<void> BattleSceneController::LoadBackground(const std::string& address) {
    // The promise settles once the background scene is loaded. Copies of it go into the callbacks,
    // so it outlives this call.
    Platform::Promise<void> done;
    auto weak = Weak();
    auto load = [weak, done](const std::string& sceneName) {
        SceneLoader::LoadScene(sceneName, Platform::LoadSceneMode::Additive)
            .Done(
                [weak, done](std::shared_ptr<Platform::Scene> scene) {
                    // A controller destroyed meanwhile is skipped, but the promise still resolves,
                    // so nothing waiting on it hangs.
                    if (auto self = weak.lock(); self && !self->destroyed()) self->OnBackgroundLoaded(scene);
                    done.Resolve();
                },
                [done](std::exception_ptr e) { done.Reject(e); });
    };
    // A scene already registered under the address needs no asset and is loaded by that name
    // directly.
    if (Platform::SceneManager::Instance().IsRegistered(address)) {
        load(address);
        return done;
    }
    auto loader = SceneLoader::Instance();
    if (!loader) {
        done.Reject(std::make_exception_ptr(std::runtime_error("no scene loader")));
        return done;
    }
    loader->AssetLoader().LoadAsset<Platform::TemplateAsset>(
        address, [load, done, address](std::shared_ptr<Platform::TemplateAsset> asset) {
            if (!asset || !asset->isScene()) {
                done.Reject(std::make_exception_ptr(std::runtime_error("no battle background at " + address)));
                return;
            }
            // The scene is loaded by name below, so the asset has to register it first.
            asset->RegisterScene();
            load(asset->sceneName());
        });
    return done;
}

// The HUD camera stops listening once a background is there to be heard from. The flag set last
// tells WonResult_Enter that there is a picture behind the result.
void BattleSceneController::OnBackgroundLoaded(const std::shared_ptr<Platform::Scene>& scene) {
    if (auto hud = BattleAlias::battleUIManager()) hud->SetUICameraAudioListener(false);
    if (scene) Platform::SceneManager::Instance().SetActiveScene(scene);
    _bgSceneLoaded = true;
}

void BattleSceneController::Init_Enter() {
    // A copy of the pointer, not a reference, so the battle stays alive through this function even
    // if the current one is replaced.
    auto battle = BattleAlias::currentBattleVO();
    if (!battle) {
        Warn("no current battle");
        ChangeState(State::Error);
        return;
    }
    std::string address;
    try {
        address = Core::AssetAddressPaths::GetBattleSceneAssetAddress(battle->scene_name());
    } catch (const std::exception& e) {
        Warn(std::string("no battle background: ") + e.what());
        ChangeState(State::Error);
        return;
    }
    // The three loads run side by side and All joins them. The preload never rejects, so only the
    // background or the socket can send the battle to Error.
    std::vector<Platform::Promise<void>> loads;
    loads.push_back(LoadBackground(address));
    loads.push_back(battlePreloadAssets.LoadAssets());
    loads.push_back(BattleAlias::battleWSProxy().Connect(battle->wsUrl()));
    auto weak = Weak();
    Platform::Promise<void>::All(std::move(loads))
        .Done(
            [weak] {
                auto self = weak.lock();
                // The loads may finish after the time-out has already moved on. Without the state
                // check a late success would pull the player out of the TimeOut window and into
                // CreateUnit.
                if (self && !self->destroyed() && self->CurrentState() == State::Init)
                    self->ChangeState(State::CreateUnit);
            },
            [weak](std::exception_ptr e) {
                auto self = weak.lock();
                if (self && !self->destroyed() && self->CurrentState() == State::Init) {
                    std::string why = "unknown error";
                    // An exception pointer gives up its message only when rethrown. Something not
                    // derived from std::exception keeps the text "unknown error".
                    try {
                        if (e) std::rethrow_exception(e);
                    } catch (const std::exception& error) {
                        why = error.what();
                    } catch (...) {
                    }
                    Warn("the battle could not be loaded: " + why);
                    self->ChangeState(State::Error);
                }
            });
    PlayBGM(battle->bgm_asset_name);
}

// Runs on every way out of Init, the time-out and the error included. The HUD is initialized first
// because ChangeGameSpeed then sets its speed button.
void BattleSceneController::Init_Exit() {
    if (auto hud = BattleAlias::battleUIManager()) hud->Initialize();
    ChangeGameSpeed(BattleAlias::battleConfig().IsFast);
    BattleAlias::cameraManager().Setup();
}

// Starts the creation and waits for its flag, for the load time-out or for the controller's end,
// whichever comes first. The flag alone would not do, since a creation that never ends would hold
// this routine for good.
Routine BattleSceneController::CreateUnit_Enter() {
    auto done = StartUnitCreation();
    auto weak = Weak();
    // Given up on after the load time-out, which moves the flow on. Named, not a
    // temporary of the await: the compiler destroys such captures twice.
    std::function<bool()> ended = [done, weak] {
        auto self = weak.lock();
        return *done || !self || self->_loadTimedOut;
    };
    auto wait = Platform::WaitUntil(ended);
    co_await wait;
}

// Kept out of the entering routine: the creation runs on the controller on its own.
std::shared_ptr<bool> BattleSceneController::StartUnitCreation() {
    auto done = std::make_shared<bool>(false);
    StartCoroutine(CreateUnits(done));
    return done;
}

// Moves on by the manager's own answer, not by the flag that CreateUnit_Enter waits for.
void BattleSceneController::CreateUnit_Update() {
    if (BattleAlias::battleUnitManager().IsCreatedUnit()) ChangeState(State::SyncAll);
}

void BattleSceneController::SyncAll_Enter() {
    // Cleared before the request goes out. The other way round, an answer handled during the send
    // would be wiped and the state would run into its time-out.
    _syncAllPross = false;
    SendSyncAllCommand();
    VO::BattlePartyVOs::DisableActionInquiry();
}

// Leaves for the loop when the server's data has been applied and all units are initialized. Until
// then the counter runs down to TimeOut. A battle the server has already called finished goes
// straight to its result.
void BattleSceneController::SyncAll_Update() {
    if (_battleFinished) {
        ChangeState(State::LoadResult);
        return;
    }
    if (!_syncAllPross || !BattleAlias::battleUnitManager().IsInitedAll()) {
        if (_timeOutCounter > 0.0f) _timeOutCounter -= Platform::Time::deltaTime();
        if (_timeOutCounter <= 0.0f) ChangeState(State::TimeOut);
        return;
    }
    auto& battle = BattleAlias::currentBattleVO();
    // The owner sees the whole opening. A player who joins enters a fight already going on, so the
    // introductions and the tutorial story are skipped and only the camera is set.
    if (battle && battle->IsOwner()) {
        // A pause left over from before, for example after coming back to a battle, is lifted so
        // the fight does not start frozen.
        if (_pause) SendPauseCommand(false, PauseType::none, 0);
        ChangeState(State::StartDirection);
    } else {
        BattleAlias::cameraManager().ChangeCurrentCamera();
        ChangeState(State::BattleLoop);
    }
}

// Opens the screen as the state is left, whichever state follows. The introductions and the fight
// are then seen, and the time-out window is not covered.
Routine BattleSceneController::SyncAll_Exit() {
    if (auto t = CanvasTransition()) co_await t->Open();
}

Routine BattleSceneController::StartDirection_Enter() {
    auto& units = BattleAlias::battleUnitManager();
    // The boss is introduced first and waited for; the units' own entrance starts only after it,
    // with the battle camera. Without a boss the entrance starts at once.
    if (auto boss = units.GetBossEnemy(); boss && bossIntroduction) {
        auto introduction = bossIntroduction->StartDirectionRoutine(boss);
        co_await introduction;
    }
    BattleAlias::cameraManager().ChangeBattleCamera();
    BattleAlias::battleUnitManager().StartDirection();
}

void BattleSceneController::StartDirection_Update() {
    if (BattleAlias::battleUnitManager().IsStartDirectionEnd()) ChangeState(State::TutorialStory);
}

// Plays the story tied to this tutorial battle, if there is one, and moves the tutorial on by a
// step. Outside the tutorial, or for an enemy group that does not match, the flag is set at once
// and the next update goes on to the loop.
void BattleSceneController::TutorialStory_Enter() {
    _tutorialStoryFinished = false;
    VO::TutorialVO tutorial;
    auto& battle = BattleAlias::currentBattleVO();
    if (tutorial.is_tutorial() && battle && tutorial.canIncrementByBattle(battle->enemy_group_code)) {
        if (tutorial.hasStory()) {
            auto master = tutorial.master();
            auto weak = Weak();
            BattleAlias::exits().PlayStory(master ? master->story_code : 0, [weak] {
                // The step is counted when the story ends, before the controller is looked for, so
                // progress is kept even if the battle scene has gone by then.
                VO::TutorialVO().Increment();
                if (auto self = weak.lock()) self->_tutorialStoryFinished = true;
            });
            return;
        }
        tutorial.Increment();
    }
    _tutorialStoryFinished = true;
}

void BattleSceneController::TutorialStory_Update() {
    if (_tutorialStoryFinished) ChangeState(State::BattleLoop);
}

void BattleSceneController::BattleLoop_Enter() {
    // Sent on entering the loop and not earlier, so the server does not start the fight while the
    // introductions or the story are still on.
    SendStartCommand();
    BattleAlias::cameraManager().ChangeCurrentCamera();
    if (auto hud = BattleAlias::battleUIManager()) hud->SetVisible(true);
}

bool BattleSceneController::SocketLost() {
    // The recorded tutorial battle has no connection to lose.
    if (auto& replay = BattleAlias::tutorialReplay(); replay && replay->IsLoad()) return false;
    auto& socket = BattleAlias::battleWSProxy();
    // What arrived before the close is still handed over first.
    return !socket.IsOpen() && socket.messageCount() == 0;
}

void BattleSceneController::BattleLoop_Update() {
    // Checked before the socket. A server that ends the battle and then closes the connection must
    // lead to the result, not to the message about a lost connection.
    if (_battleFinished) {
        ChangeState(State::LoadResult);
        return;
    }
    if (SocketLost()) {
        Warn("the battle socket closed during the battle");
        // The window's animation runs on game time, which a pause may have stopped.
        ResetGameSpeed();
        ChangeState(State::TimeOut);
        return;
    }
    if (CanTimeUpdate()) {
        auto& battle = BattleAlias::currentBattleVO();
        // CanTimeUpdate has already made sure that there is a battle. The clamp keeps the clock
        // from going negative: 0.02 left and a frame of 0.03 give 0, which stops the countdown.
        battle->remain_sec = std::max(0.0f, battle->remain_sec - Platform::Time::deltaTime());
    }
    // New enemies wait in the queue until the current wave has ended, so they do not take over
    // units still being shown.
    if (!_gushRequests.empty() && BattleAlias::battleUnitManager().IsWaveEnd()) GushEnemyInvoke();
}

// The buttons go dead as soon as the loop is left, so no command is given while the outcome is
// presented.
void BattleSceneController::BattleLoop_Exit() {
    if (auto hud = BattleAlias::battleUIManager()) hud->SetButtonEnable(false);
    BattleAlias::cameraManager().SaveCameraPosition();
}

void BattleSceneController::BattleEndWait_Update() {
    // Waits for the units to finish, but 5 seconds at most, so a unit stuck in its animation
    // cannot hold up the result. BattleResult has set the speed back to 1, so this clock is
    // neither frozen nor hurried.
    if (BattleAlias::battleUnitManager().IsBattleEnd() || _stateTime >= 5.0f)
        ChangeState(_isWon ? State::WinDirection : State::LostDirection);
}

void BattleSceneController::BattleEndWait_Exit() {
    if (auto hud = BattleAlias::battleUIManager()) hud->SetVisible(false);
}

void BattleSceneController::WinDirection_Enter() {
    PlayBGM(winBGM);
    BattleAlias::battleUnitManager().WinDirection();
    BattleAlias::cameraManager().ChangePlayerCamera();
}

void BattleSceneController::WinDirection_Update() {
    // The same limit of 5 seconds as in BattleEndWait, for a victory pose that does not end.
    if (BattleAlias::battleUnitManager().IsWinDirectionEnd() || _stateTime >= 5.0f)
        ChangeState(State::BattleFinishedWait);
}

// A defeat has no poses to wait for: after one second it goes on to the result. Unlike a victory,
// it does not pass through BattleFinishedWait.
Routine BattleSceneController::LostDirection_Enter() {
    PlayBGM(loseBGM);
    co_await Platform::WaitForSeconds(1.0);
    ChangeState(State::LoadResult);
}

void BattleSceneController::BattleFinishedWait_Update() {
    if (_battleFinished) {
        ChangeState(State::LoadResult);
        return;
    }
    // The result is known; a server that never says the battle is over only delays it.
    if (SocketLost()) {
        Warn("the battle socket closed before battle_finished; fetching the result");
        // Unlike in the loop, a lost socket is no failure here, because the result comes by a
        // separate request.
        ChangeState(State::LoadResult);
    } else if (_unscaledStateTime >= FinishedWaitSec) {
        Warn("battle_finished did not come in time; fetching the result");
        ChangeState(State::LoadResult);
    }
}

void BattleSceneController::LoadResult_Enter() {
    _battleProxyFinish = false;
    // One finish request per battle, whatever reaches this state again.
    if (_finishRequested) return;
    _finishRequested = true;
    auto weak = Weak();
    // The callback only leaves flags, and LoadResult_Update acts on them in its next run. The
    // answer may come late, hence the check for a controller already destroyed.
    BattleAlias::battleProxy().Finish([weak] {
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        self->_battleProxyFinish = true;
        auto& battle = BattleAlias::currentBattleVO();
        // No battle or no result in the answer means there is nothing to show. The flow then goes
        // straight to Exit, and ReturnMapScene picks the home unless a debug or tutorial battle
        // decides otherwise.
        self->_resultNone = !battle || !battle->battleResultVO;
    });
}

void BattleSceneController::LoadResult_Update() {
    if (!_battleProxyFinish) return;
    // Taken back at once, so one answer leads to one change of state.
    _battleProxyFinish = false;
    Core::UiComBlankModal::Hide();
    if (_resultNone) {
        ChangeState(State::Exit);
        return;
    }
    ChangeState(BattleAlias::battleResultVO()->won ? State::WonResult : State::LoseResult);
}

void BattleSceneController::WonResult_Enter() {
    // Without a background, as when a finished battle was opened directly, the camera clears to a
    // plain colour. The victory music starts here too, since WinDirection, which normally plays
    // it, was never entered.
    if (!_bgSceneLoaded) {
        if (auto hud = BattleAlias::battleUIManager()) hud->SetUICameraSolidClear();
        PlayBGM(winBGM);
    }
    // Closes the socket and sets normal speed before the story or the result is shown, so no
    // message of the finished battle comes in behind them.
    ExitPross();
    BattleAlias::battleUnitManager().SetEnemyUnitLayerVisible(false);
    auto weak = Weak();
    // Kept as a function because it is needed at two moments: right away, or after the story has
    // ended.
    auto showWin = [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed() || !self->resultUIManager) return;
        self->resultUIManager->InitializeResultWin(BattleAlias::currentBattleVO(), [weak] {
            if (auto s = weak.lock()) s->ChangeStateExit();
        });
    };
    auto result = BattleAlias::battleResultVO();
    auto& player = BattleAlias::myPlayerVO();
    // The story comes before the result and only if the player has not seen it. A story code of 0
    // means there is none.
    if (result && result->story_code > 0 && player && !player->hasSeenStory(result->story_code)) {
        BattleAlias::exits().PlayStory(result->story_code, showWin);
        return;
    }
    showWin();
}

// Shows the defeat and leaves when it is closed. The socket and the game speed are left to
// Exit_Enter here, whereas a victory deals with them before its result.
void BattleSceneController::LoseResult_Enter() {
    if (!resultUIManager) return;
    auto weak = Weak();
    resultUIManager->InitializeResultLose(BattleAlias::currentBattleVO(), [weak] {
        if (auto s = weak.lock()) s->ChangeStateExit();
    });
}

// The way out of both result screens. It first applies the units as the server reports them after
// the battle, except in the tutorial.
void BattleSceneController::ChangeStateExit() {
    auto result = BattleAlias::battleResultVO();
    if (result && !result->unitDataJson.is_null() && !VO::TutorialVO().is_tutorial()) {
        try {
            VO::UnitVOs::CreateAndUpdate(result->unitDataJson);
        } catch (const std::exception& e) {
            Warn(std::string("the result's units were not applied: ") + e.what());
        }
    }
    // Closing the result twice must not start the exit a second time.
    if (CurrentState() != State::Exit) ChangeState(State::Exit);
}

// Cleans up, covers the battle and only then changes the scene, so the change itself is not seen.
// After a victory ExitPross has already run once, so its steps have to bear being repeated.
Routine BattleSceneController::Exit_Enter() {
    ExitPross();
    if (auto t = CanvasTransition()) co_await t->Close(Transition::Mode::Field);
    ReturnMapScene();
}

void BattleSceneController::ExitPross() {
    // The time scale is global: left at 0 or 1.5 it would carry over into the next screen.
    ResetGameSpeed();
    if (auto* sound = Core::Sound::SoundManager::Instance())
        if (auto se = sound->sePlayer()) se->FadeOutAll(1.0f);
    BattleAlias::battleWSProxy().Finish();
}

// Chooses the destination, first match wins: a debug battle goes home, then the tutorial's current
// step decides, then the back_to of the result. Whatever remains leads home too.
void BattleSceneController::ReturnMapScene() {
    auto& exits = BattleAlias::exits();
    if (debugBattle()) {
        debugBattle() = false;
        exits.LoadHome();
        return;
    }
    VO::TutorialVO tutorial;
    // A tutorial step that is neither field nor home falls through to the result below, like an
    // ordinary battle.
    if (tutorial.is_tutorial()) {
        if (auto master = tutorial.master()) {
            if (master->IsField()) {
                exits.LoadTutorialField();
                return;
            }
            if (master->IsHome()) {
                playTutorialEndStory();
                return;
            }
        }
    }
    auto result = BattleAlias::battleResultVO();
    // Without a result there is no back_to to follow, so the home is the fallback.
    if (!result || _resultNone) {
        exits.LoadHome();
        return;
    }
    switch (result->back_to) {
        case VO::BattleResultVO::BackTo::town: exits.GoTownField(); break;
        case VO::BattleResultVO::BackTo::field: exits.FieldReload(); break;
        default: exits.LoadHome(); break;
    }
}

void BattleSceneController::playTutorialEndStory() {
    if (resultUIManager) resultUIManager->Hide();
    if (auto canvas = CanvasLayers::Instance()) canvas->QuitOverlay();
    VO::TutorialVO tutorial;
    auto& exits = BattleAlias::exits();
    if (tutorial.is_tutorial() && tutorial.canIncrementByHome()) {
        auto master = tutorial.master();
        // Read before Increment moves the tutorial on, so it is the story of the step just
        // completed. 0 stands for none.
        const int story = master && master->hasStory() ? master->story_code : 0;
        // Advanced at once, without waiting for the story.
        tutorial.Increment();
        if (story > 0) {
            // The exit closed the transition over the battle; the story is played in the open.
            if (auto t = CanvasTransition()) t->Reset();
            // The home is loaded only when the story ends. The callback captures nothing, so it
            // works even if the controller is gone by then.
            exits.PlayStory(story, [] { BattleAlias::exits().LoadHome(); });
            return;
        }
    }
    // No story to wait for: straight to the home.
    exits.LoadHome();
}

// The last stop for loading and connection trouble: the window's one way on is back to the title.
void BattleSceneController::TimeOut_Enter() {
    auto window = Shared::Window::ConfirmWindow::Build("サーバと切断", "サーバとの接続が切れました。 \nタイトル画面に戻ります。", [] {
        if (auto& app = NetEnvironment::Instance().app) app->ReturnToTitle();
    });
    if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
    // Failures during loading come while the screen may still be covered. The reset uncovers it,
    // so the player can see the window and press it.
    if (auto t = CanvasTransition()) t->Reset();
}

// Errors have no window of their own and end in the one for a lost connection.
void BattleSceneController::Error_Enter() { ChangeState(State::TimeOut); }

// --- message handlers --------------------------------------------------------------------

std::vector<std::shared_ptr<PlayerDetail>> BattleSceneController::Players(const boost::json::array& json, int64_t t) {
    std::vector<std::shared_ptr<PlayerDetail>> players;
    // A null entry stays in the list as a null pointer, which keeps the positions. The handlers
    // skip such entries.
    for (const auto& e : json) players.push_back(e.is_null() ? nullptr : PlayerDetail::Create(e, t));
    return players;
}

// The overloads taking JSON only parse and pass on to those taking the typed objects, where the
// work is done. The time t goes into the parsed objects.
void BattleSceneController::SyncAll(const boost::json::array& playerInfos, int64_t t) { SyncAll(Players(playerInfos, t)); }
void BattleSceneController::ChangeMode(const boost::json::array& playerInfos, int64_t t) {
    ChangeMode(Players(playerInfos, t));
}
void BattleSceneController::SyncUnit(const boost::json::value& unit, int64_t t) { SyncUnit(Unit::Create(unit, t)); }
void BattleSceneController::GushEnemy(const boost::json::value& unit, int64_t t) { GushEnemy(Unit::Create(unit, t)); }
void BattleSceneController::NextAutoTarget(const boost::json::value& info) {
    NextAutoTarget(NextAutoTargetInfo::Create(info));
}
void BattleSceneController::Action(const boost::json::value& info, int64_t t) { Action(ActionInfo::Create(info, t)); }
void BattleSceneController::StancePrepare(const boost::json::value& info) {
    StancePrepare(StancePrepareInfo::Create(info));
}
void BattleSceneController::HotOrDot(const boost::json::value& info, int64_t t) { HotOrDot(HotDotInfo::Create(info, t)); }
void BattleSceneController::HpBurst(const boost::json::value& info, int64_t t) { HpBurst(HpBurstInfo::Create(info, t)); }
void BattleSceneController::BuffNotify(const boost::json::value& info, int64_t t) { BuffNotify(Buff::Create(info, t)); }

namespace {
// Players among the player units, enemies among the enemy units; other types are skipped.
std::shared_ptr<BattleUnit> SideUnit(const Unit& unit) {
    auto& units = BattleAlias::battleUnitManager();
    if (unit.unit_type == BattleAlias::UNIT_TYPE_PLAYER) return units.GetUnitPlayer(unit.battle_index);
    if (unit.unit_type == BattleAlias::UNIT_TYPE_ENEMY) return units.GetUnitEnemy(unit.battle_index);
    return nullptr;
}
}  // namespace

// Applies the server's full state, which is what the SyncAll state waits for. The known units are
// brought up to date first, then the player units are created and the gauge is set up. It also
// works for a repeated sync, since units are found by index and updated in place.
void BattleSceneController::SyncAll(const std::vector<std::shared_ptr<PlayerDetail>>& players) {
    auto& me = BattleAlias::myPlayerVO();
    for (const auto& player : players) {
        if (!player) continue;
        for (const auto& unit : player->units)
            if (auto battleUnit = SideUnit(*unit)) battleUnit->SyncUnit(unit, true);
        // The player's own entry is kept for later use, and its target is marked on the enemies.
        if (me && player->player_id == me->id) {
            _myPlayerDetail = player;
            MarkAutoTarget(player->target_index);
        }
    }
    auto& units = BattleAlias::battleUnitManager();
    // Creation runs on as a coroutine after this handler returns. That is why SyncAll_Update also
    // asks IsInitedAll and does not go by the flag below alone.
    StartCoroutine(units.CreatePlayerUnits());
    if (auto hud = BattleAlias::battleUIManager()) hud->InitLimitGauge();
    _syncAllPross = true;
    units.InitPositionUnitEnemy();
}

// Brings one unit up to the server's values and places the enemies again, as its state may have
// changed who stands where. A unit that is not in this battle is ignored.
void BattleSceneController::SyncUnit(const std::shared_ptr<Unit>& info) {
    auto battleUnit = SideUnit(*info);
    if (!battleUnit) return;
    battleUnit->SyncUnit(info, true);
    BattleAlias::battleUnitManager().InitPositionUnitEnemy();
}

// Only queued: a wave may be announced while the last one is still falling. BattleLoop_Update
// picks the queue up once that wave has ended.
void BattleSceneController::GushEnemy(const std::shared_ptr<Unit>& unit) { _gushRequests.push_back(unit); }

void BattleSceneController::GushEnemyInvoke() {
    auto& units = BattleAlias::battleUnitManager();
    bool boss = false;
    // Takes the whole queue and leaves an empty one. A request that comes in while these are
    // handled waits for the next round and does not disturb the loop.
    auto requests = std::exchange(_gushRequests, {});
    for (const auto& request : requests) {
        if (request->unit_type != BattleAlias::UNIT_TYPE_ENEMY) continue;
        auto enemy = units.GetUnitEnemy(request->battle_index);
        if (!enemy) continue;
        enemy->SyncUnit(request, true);
        units.InitPositionUnitEnemy();
        // Each boss gets an introduction of its own. With one among the new enemies the plain
        // two-second resume below is not started.
        if (enemy->IsBoss()) {
            boss = true;
            StartCoroutine(StartBossIntroduction(enemy));
        }
    }
    if (!boss) StartCoroutine(ResumeAfterWave());
}

// Gives the new wave two seconds to come in, then asks the server to lift the pause. The
// enemy_gush pause does not stop the time scale, so game time goes on during the wait.
Routine BattleSceneController::ResumeAfterWave() {
    co_await Platform::WaitForSeconds(2.0);
    SendPauseCommand(false, PauseType::none, 0);
}

// Hides the HUD for the introduction and brings it back afterwards. The boss is passed by value
// because the coroutine outlives the call that started it, and a reference could dangle by the
// time it resumes.
Routine BattleSceneController::StartBossIntroduction(std::shared_ptr<BattleUnit> boss) {
    if (auto hud = BattleAlias::battleUIManager()) hud->SetVisible(false);
    if (bossIntroduction) {
        auto introduction = bossIntroduction->StartDirectionRoutine(boss);
        co_await introduction;
    }
    // A fight decided meanwhile keeps its HUD hidden: nothing may be commanded after it.
    if (CurrentState() != State::BattleLoop) co_return;
    if (auto hud = BattleAlias::battleUIManager()) hud->SetVisible(true);
}

void BattleSceneController::Action(const std::shared_ptr<ActionInfo>& info) {
    // An action that arrives after the fight is decided must not start an animation over the
    // outcome.
    if (CurrentState() != State::BattleLoop) return;
    if (!info->actor) return;
    auto& units = BattleAlias::battleUnitManager();
    auto actor = units.GetBattleUnit(info->actor->unit_type, info->actor->battle_index);
    if (!actor) return;
    // Targets and actor take over the new values without forcing them (false), so the change can
    // show together with the action. Only the refusal below forces them.
    for (const auto& target : info->targets) {
        auto unit = units.GetBattleUnit(target->unit_type, target->battle_index);
        if (!unit) continue;
        unit->SyncUnit(target, false);
        unit->BuffCheck();
    }
    actor->SyncUnit(info->actor, false);
    // Limit points belong to the party, not to a unit, and are taken over whether or not the actor
    // accepts the action.
    for (const auto& limit : info->limitPointInfos)
        if (auto party = VO::BattlePartyVOs::FindByPlayerId(limit->player_id)) party->limit_point = limit->limit_point;
    // A true answer means that the actor plays the action and shows its effects in time. Otherwise
    // nothing would ever show the new values, so they are applied directly.
    if (actor->Action(info)) return;
    // Refused: the server's HP at once.
    actor->SyncUnit(info->actor, true);
    for (const auto& target : info->targets)
        if (auto unit = units.GetBattleUnit(target->unit_type, target->battle_index)) unit->SyncUnit(target, true);
}

// The unit learns of the buff first and then takes over the values that came with it, without
// forcing them.
void BattleSceneController::BuffNotify(const std::shared_ptr<Buff>& info) {
    if (!info->actor) return;
    auto unit = BattleAlias::battleUnitManager().GetBattleUnit(info->actor->unit_type, info->actor->battle_index);
    if (!unit) return;
    unit->BuffNotify(info);
    unit->SyncUnit(info->actor, false);
}

// Sends each tick to the handling for its kind: healing, magic points or damage. Poison is tested
// apart from the range. The range test relies on the enumerators from BlowDot to DarkDot standing
// together; a type placed between them would be treated as damage. Other types do nothing.
void BattleSceneController::HotOrDot(const std::shared_ptr<HotDotInfo>& info) {
    auto& units = BattleAlias::battleUnitManager();
    const auto type = info->buff->effect_type;
    if (type == EffectType::HpRegene) {
        units.HpHot(info);
    } else if (type == EffectType::MpRegene) {
        units.MpHot(info);
    } else if (type == EffectType::Poison ||
               (static_cast<int>(type) >= static_cast<int>(EffectType::BlowDot) &&
                static_cast<int>(type) <= static_cast<int>(EffectType::DarkDot))) {
        units.Dot(info);
    }
}

void BattleSceneController::HpBurst(const std::shared_ptr<HpBurstInfo>& info) {
    BattleAlias::battleUnitManager().HpBurst(info);
}

void BattleSceneController::StancePrepare(const std::shared_ptr<StancePrepareInfo>& info) {
    // Looked up among the enemies only, so a player unit with the same index is never put into a
    // stance by this message.
    if (auto enemy = BattleAlias::battleUnitManager().GetUnitEnemy(info->battle_index)) enemy->StancePrepare(info);
}

void BattleSceneController::MarkAutoTarget(int target_index) {
    auto& units = BattleAlias::battleUnitManager();
    // Runs over all enemies first, which disables the buttons of the dead and enables those of the
    // living. The chosen target is marked last, so the sweep cannot undo it.
    for (const auto& enemy : units.EnemyUnits())
        if (enemy) enemy->SetTargetButtonDisable(enemy->IsDead());
    if (auto target = units.GetUnitEnemy(target_index)) target->SetTargetButtonSelect(true);
}

void BattleSceneController::NextAutoTarget(const std::shared_ptr<NextAutoTargetInfo>& info) {
    MarkAutoTarget(info->target_index);
}

void BattleSceneController::ChangeMode(const std::vector<std::shared_ptr<PlayerDetail>>& players) {
    auto& units = BattleAlias::battleUnitManager();
    for (const auto& player : players) {
        if (!player) continue;
        for (const auto& unit : player->units)
            if (auto battleUnit = units.GetUnitPlayer(unit->battle_index)) battleUnit->SyncUnit(unit, false);
    }
}

// Takes the server's verdict and starts the closing presentation. It passes two filters first:
// states in which the result is already being handled, and a verdict received before.
void BattleSceneController::BattleResult(bool isWon, bool isTimeup, bool isSurrender) {
    // Once the result is being fetched or shown, a late or repeated result changes nothing.
    switch (CurrentState()) {
        case State::LoadResult:
        case State::WonResult:
        case State::LoseResult:
        case State::Exit:
        case State::TimeOut:
            Warn("battle_result ignored in " + std::string(StateName(CurrentState())));
            return;
        default: break;
    }
    // The server may say it again; the end of the battle is presented once.
    if (_resultReceived) {
        Warn("battle_result repeated; ignored");
        return;
    }
    _resultReceived = true;
    // The fight may have been paused or fast when it ended. The waits that follow count in game
    // time, so normal speed is set before the state changes.
    ResetGameSpeed();
    _isWon = isWon;
    _isTimeup = isTimeup;
    _isSurrender = isSurrender;
    ChangeState(State::BattleEndWait);
}

// Only leaves a flag that SyncAll, BattleLoop and BattleFinishedWait look at. A message that comes
// while the victory is being shown therefore does not cut it short.
void BattleSceneController::BattleFinished() { _battleFinished = true; }

void BattleSceneController::ShowSmokeMsg(const std::string& msg) {
    // Without a HUD the text is dropped; ShowStamp and AddBattleLog do the same.
    if (auto hud = BattleAlias::battleUIManager()) hud->ShowSmokeText(msg);
}

void BattleSceneController::ModePsoss(int) {}

void BattleSceneController::OpenAnnotation(const std::string& text) {
    if (auto window = Shared::Window::AnnotationBase::Build(text))
        Shared::Window::WindowManager::OpenWithAnimation(window, Shared::Window::AnnotationBase::ANIM_STATE);
}

void BattleSceneController::ShowStamp(int playerId, const std::string& stampName) {
    if (auto hud = BattleAlias::battleUIManager()) hud->ShowStamp(playerId, stampName);
}

void BattleSceneController::AddBattleLog(const std::string& line) {
    if (auto hud = BattleAlias::battleUIManager()) hud->AddLog(line);
}

void BattleSceneController::AddResultLog(const std::string& line) {
    if (resultUIManager) resultUIManager->AddLog(line);
}

// --- the socket's view -------------------------------------------------------------------

std::shared_ptr<NetBattleScene> BattleNetBridge::currentBattle() { return BattleSceneController::Instance(); }

int64_t BattleNetBridge::currentBattleId() {
    auto& battle = BattleAlias::currentBattleVO();
    // 0 stands for no battle.
    return battle ? battle->id : 0;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
