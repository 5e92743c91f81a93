/*
 * Runs one field scene as a state machine: join on the server, load map and models, create
 * objects, set up the UI, play stories, then stay in Ready until a battle, a quest report or a
 * leave. The first state and quest id are passed to the next scene through statics, since each
 * load makes a new controller. Server replies come back through weak references and are checked
 * against the field they were sent from. Leaving has two halves: the request goes out, and the
 * flag set by the socket's answer later moves Ready on to Leave and Finish.
 */
#include "field/scene/FieldSceneController.h"

#include <array>
#include <utility>

#include "core/assets/AssetAddressPaths.h"
#include "core/util/UtilsDelay.h"
#include "field/FieldUIManager.h"
#include "field/ChaiseController.h"
#include "field/InputController.h"
#include "field/scene/FieldPreloadAssets.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/EnemySymbolManager.h"
#include "field/ui/MiniMap.h"
#include "field/players/FieldPlayer.h"
#include "field/players/FieldPlayers.h"
#include "model/field/FieldPlayerVO.h"
#include "field/scene/FieldAlias.h"
#include "field/scene/GimmickTemplates.h"
#include "field/scene/Gimmicks.h"
#include "net/proxies/BattleProxy.h"
#include "net/http/AppLoader.h"
#include "net/proxies/CurrentData.h"
#include "net/proxies/FieldActionProxy.h"
#include "net/proxies/MatchingProxy.h"
#include "model/player/PlayerState.h"
#include "net/proxies/FieldProxy.h"
#include "net/proxies/QuestProxy.h"
#include "net/sockets/FieldWSProxy.h"
#include "platform/audio/AudioListener.h"
#include "platform/log/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/PostProcessLayer.h"
#include "platform/render/SeeThrough.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "game/GameEnvironment.h"
#include "scenes/Tips.h"
#include "model/field/PlayerMissionVO.h"
#include "net/NetEnvironment.h"
#include "platform/device/Device.h"
#include "scenes/BattleStart.h"
#include "scenes/CanvasLayers.h"
#include "scenes/SceneLoader.h"
#include "story/StoryManager.h"
#include "windows/core/ConfirmWindow.h"
#include "windows/dialogs/SmallDialogs.h"
#include "windows/core/WindowManager.h"
#include "windows/core/YesNoWindow.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
// Held weakly, so this static does not keep a finished scene's controller alive.
std::weak_ptr<FieldSceneController>& Current() {
    static std::weak_ptr<FieldSceneController> current;
    return current;
}

// The formation to open again at the next home entry, after a refused start.
Platform::Disposable& FormationReopen() {
    // Static, so the subscription is not tied to the life of the controller that made it.
    static Platform::Disposable reopen;
    return reopen;
}

// The home's loader is the default way out of a field.
void LoadHome() { GameEnvironment::Home().LoadHome(false); }

void LoadField(FieldSceneController::State state, int quest_id) {
    auto canvas = CanvasLayers::Instance();
    auto loader = SceneLoader::Instance();
    FieldSceneController::ShowLoadingScene();
    // Both values must be set before the load starts: the new controller's Awake enters the state
    // stored here, and the quest and raid starts read the quest id on entry.
    FieldSceneController::_initState() = state;
    FieldSceneController::_quest_id() = quest_id;
    if (loader) loader->LoadSceneAsync("Field", true);
    if (canvas) canvas->QuitOverlay();
    if (auto layer = CanvasLayers::blackOutInLayer())
        layer->BlackIn([] {
            if (auto c = CanvasLayers::Instance()) c->EnterOverlay();
        });
    if (canvas) canvas->EnterUIContent();
}
}  // namespace

// The table is indexed by the enum's value, so its order must match the declaration of State. A
// value outside the 22 names gives an empty string, as does a negative one, which becomes a huge
// index after the cast.
const char* FieldSceneController::StateName(State state) {
    static constexpr std::array<const char*, 22> names{
        "TutorialFieldStart", "HomeStart",      "TownStart",          "QuestStart",
        "JoinRaidField",      "FieldReload",    "FieldInitialize",    "LoadAddressedAsset",
        "CreateFieldObject",  "SetupUI",        "BeforeEnterFieldStory", "AfterEnterFieldStory",
        "BeforeReadyTutorialStory", "BeforeReadyStory", "LoginMenu", "AutoBattleStart",
        "Ready",              "QuestAchieve",   "Encount",            "Leave",
        "Error",              "Finish"};
    const auto i = static_cast<size_t>(state);
    return i < names.size() ? names[i] : "";
}

FieldSceneController::FieldSceneController()
    : afterLeavedCallback(LoadHome),
      fieldPreloadAssets(std::make_unique<FieldPreloadAssets>()),
      enemySymbolManager(std::make_unique<EnemySymbolManager>()),
      autoBattleController(std::make_unique<AutoBattleController>()) {}
FieldSceneController::~FieldSceneController() = default;

// A controller that is marked destroyed but still referenced somewhere counts as gone, so callers
// need only a null check.
std::shared_ptr<FieldSceneController> FieldSceneController::Instance() {
    auto held = Current().lock();
    return held && !held->destroyed() ? held : nullptr;
}

// Set once the battle load has been requested in Encount, and cleared when a field finishes.
bool& FieldSceneController::TransitionToBattle() {
    static bool value = false;
    return value;
}

// Static, so subscriptions carry over from one field scene to the next. A subscriber that wants a
// single field has to dispose itself.
Platform::Subject<std::shared_ptr<VO::FieldVO>>& FieldSceneController::OnEnterFieldAsObservable() {
    static Platform::Subject<std::shared_ptr<VO::FieldVO>> subject;
    return subject;
}

Platform::Subject<std::shared_ptr<VO::FieldVO>>& FieldSceneController::OnExitFieldAsObservable() {
    static Platform::Subject<std::shared_ptr<VO::FieldVO>> subject;
    return subject;
}

// The state the next controller starts in. CurrentState also falls back to it while no state
// machine exists.
FieldSceneController::State& FieldSceneController::_initState() {
    static State state = State::QuestStart;
    return state;
}

int& FieldSceneController::_quest_id() {
    static int id = 0;
    return id;
}

void FieldSceneController::ResetStatics() {
    _initState() = State::QuestStart;
    _quest_id() = 0;
    TransitionToBattle() = false;
    FormationReopen().Dispose();
    ownAvatarWaitSeconds() = 30.0;
    InputController::IsAutoMove() = false;
    InputController::destinationPosition() = {};
}

// Drops what must not carry on after the title: the pending formation, the battle mark and auto
// move. The start state and quest id stay as they are, since the next field load overwrites them.
void FieldSceneController::ForgetForTitle() {
    FormationReopen().Dispose();
    TransitionToBattle() = false;
    InputController::IsAutoMove() = false;
}

void FieldSceneController::ShowLoadingScene() {
    auto canvas = CanvasLayers::Instance();
    if (!canvas) return;
    // The tip whose picture the download screen left in the cache, when it is there.
    auto loader = SceneLoader::Instance();
    auto& tips = GameEnvironment::Root().Tips();
    const bool cached = loader && !tips.downloadImagePath().empty() && loader->IsLoaded(tips.downloadImagePath());
    canvas->ShowLoadingScene(cached ? tips.GetImageTipsVO() : nullptr);
}

void FieldSceneController::LoadTownField() { LoadField(State::TownStart, 0); }
void FieldSceneController::LoadQuestField(int quest_id) { LoadField(State::QuestStart, quest_id); }
void FieldSceneController::LoadJoinRaidField(int quest_id) { LoadField(State::JoinRaidField, quest_id); }
void FieldSceneController::FieldReloadScene() {
    auto quest = CurrentQuest();
    LoadField(State::FieldReload, quest ? quest->id : 0);
}

namespace {
// The loader runs at one of three moments. Without a running field or field data it runs at once;
// from the home it runs when the own avatar has gone; from other fields it is stored as
// afterLeavedCallback and runs in Finish, after the server has confirmed the leave.
void GoField(std::function<void()> loader) {
    auto field = FieldSceneController::Instance();
    auto fieldVO = Proxy::CurrentData::CurrentFieldVO();
    if (!field || !fieldVO) {
        loader();
        return;
    }
    std::weak_ptr<FieldSceneController> weak = field;
    field->LeaveMyFieldPlayer([weak, fieldVO, loader] {
        if (fieldVO->IsHome()) {
            loader();
            return;
        }
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        // Stored before the request goes out, so Finish finds the new destination and not the
        // default way home.
        self->afterLeavedCallback = loader;
        self->SendLeave();
    });
}
}  // namespace

void FieldSceneController::GoTownField() { GoField(LoadTownField); }
void FieldSceneController::GoQuestField(const std::shared_ptr<VO::QuestVO>& quest) {
    // The id is taken now, so the quest object need not outlive the wait for the avatar to leave.
    const int id = quest ? quest->id : 0;
    GoField([id] { LoadQuestField(id); });
}
void FieldSceneController::GoRaidQuestField(int quest_id) {
    GoField([quest_id] { LoadJoinRaidField(quest_id); });
}

void FieldSceneController::OpenConfirmGoTownField(std::function<void()> onYes) {
    std::string text = "街へ戻りますか？";
    if (VO::CurrentPlayerMissionVO::needsNotifyOfReset())
        text += "\n\n<color=red>*受注中の瓦版依頼はリセットされます</color>";
    auto window = Shared::Window::YesNoWindow::Build(
        "確認", text,
        [onYes] {
            // Runs first, even when the player turns out to be in the town already and no field is
            // loaded.
            if (onYes) onYes();
            GameEnvironment::Home().CloseMoveWorld();
            auto field = Proxy::CurrentData::CurrentFieldVO();
            if (field && field->IsTown()) return;
            if (!(field && field->IsHome()))
                if (auto hud = FieldUIManager::Instance()) hud->CloseMainMenu();
            GoTownField();
        },
        nullptr, "はい", "いいえ", true, false);
    if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
}

namespace {
void OpenConfirm(const std::string& text, std::function<void()> onConfirm) {
    auto window = Shared::Window::ConfirmWindow::Build("確認", text, std::move(onConfirm));
    if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
}

bool NetworkReachable() {
    return Platform::Device::Facts().reachability != Platform::NetworkReachability::NotReachable;
}
}  // namespace

void FieldSceneController::CheckNetwork() {
    if (_abortFieldScene || NetworkReachable()) return;
    // Update calls this every frame, so the flag is raised before the window opens; otherwise each
    // further frame offline would stack another window.
    _abortFieldScene = true;
    OpenConfirm("ネットワークが切断されたため、タイトルに戻ります。", [] {
        if (auto& app = NetEnvironment::Instance().app) app->ReturnToTitle();
    });
}

// The argument is ignored, so the check is the same for pausing and resuming. Without a network it
// returns at once and leaves the message to CheckNetwork, so the two windows do not compete.
void FieldSceneController::OnPause(bool) {
    if (!NetworkReachable() || FieldAlias::fieldWSProxy().IsOpen()) return;
    OpenConfirm("フィールドの接続が切れたため、リロードします", FieldReloadScene);
}

bool FieldSceneController::IsReady() {
    auto field = Instance();
    return field && field->CurrentState() == State::Ready;
}

bool FieldSceneController::IsAutoBattle() {
    auto field = Instance();
    const auto& me = myPlayerVO();
    return field && me && me->auto_battle_flg && field->CurrentState() == State::AutoBattleStart;
}

// Compares by declaration order: only states declared after BeforeEnterFieldStory accept avatars.
// A sync that arrives during loading creates none, and the registry keeps its rows until
// AfterEnterFieldStory makes the avatars. Moving a state within the enum changes this rule.
bool FieldSceneController::CanFieldPlayersUpdateEntry() {
    auto field = Instance();
    return field && static_cast<int>(field->CurrentState()) > static_cast<int>(State::BeforeEnterFieldStory);
}

std::shared_ptr<VO::QuestVO> FieldSceneController::CurrentQuest() {
    const auto& me = myPlayerVO();
    // A quest code of 0 means that the player has no quest.
    if (!me || me->current_quest_code == 0) return nullptr;
    return VO::QuestVOs::FindByQuestCode(me->current_quest_code);
}

// Returns a handle to the input that was locked, which the caller passes back to UnLockInput. Each
// lock needs exactly one unlock, on every path that goes on in the same field. Without an input
// the handle is empty and unlocking does nothing.
std::weak_ptr<InputController> FieldSceneController::LockInput() {
    auto input = InputController::Instance();
    if (input) input->Lock();
    return input;
}
void FieldSceneController::UnLockInput(const std::weak_ptr<InputController>& locked) {
    // Only the input that was locked: a later scene's has a count of its own.
    if (auto input = locked.lock(); input && !input->destroyed()) input->UnLock();
}

std::weak_ptr<FieldSceneController> FieldSceneController::Weak() {
    return std::static_pointer_cast<FieldSceneController>(shared_from_this());
}

// Records which controller, field and state a request is sent from, for StillCurrent to compare
// when the reply arrives. Take it right before sending; an earlier one may hold a state that has
// since been left.
FieldSceneController::Sender FieldSceneController::CurrentSender() {
    return {Weak(), Proxy::CurrentData::CurrentFieldVO(), CurrentState()};
}

// Returns the controller if the reply still applies, or null if it should be ignored. The field
// data is compared by pointer, so a newly parsed object for the same field also counts as a
// different field.
std::shared_ptr<FieldSceneController> FieldSceneController::StillCurrent(const Sender& sender, const char* what) {
    auto self = sender.field.lock();
    if (!self || self->destroyed()) return nullptr;
    auto playable = [](State s) { return s == State::Ready || s == State::AutoBattleStart; };
    const State now = self->CurrentState();
    // Ready and AutoBattleStart count as one state here. A request sent in AutoBattleStart and
    // answered in Ready is accepted; one sent in Ready and answered in QuestAchieve is not.
    const bool sameState = now == sender.state || (playable(now) && playable(sender.state));
    if (Instance() != self || self->Leaved || Proxy::CurrentData::CurrentFieldVO() != sender.fieldVO || !sameState) {
        Platform::Log::Warning(std::string("[Field] ") + what + " answered after the field moved on; ignored");
        return nullptr;
    }
    return self;
}

void FieldSceneController::AchieveFailed(const std::weak_ptr<InputController>& locked, int questId) {
    // The lock is given back before the checks, so the early return below cannot leave the input
    // locked.
    UnLockInput(locked);
    if (destroyed() || Instance().get() != this) return;
    Platform::Log::Warning("[Field] quest " + std::to_string(questId) + " could not be reported");
    // Ready would start the report again at once: the sender's window is the answer.
    _achieveFailedQuestId = questId;
    if (auto canvas = CanvasLayers::Instance()) canvas->HideLoadingScene(false);
    // A field that is being left goes on leaving.
    if (CurrentState() == State::QuestAchieve && !Leaved) ChangeState(State::Ready);
}

// Does nothing once OnDestroy has dropped the state machine, so late callbacks may call it without
// harm.
void FieldSceneController::ChangeState(State state) {
    if (!fsm) return;
    // Named before the change runs: a handler that changes on at once names its own state.
    const std::string name = sceneName() + "(" + StateName(state) + ")";
    if (auto go = object()) go->setName(name);
    Platform::Log::Info(name);
    fsm->ChangeState(state);
}

// Defers the change by a frame, so a handler can ask for the next state without nesting that
// state's entry inside its own.
void FieldSceneController::ChangeCurrentStateNextFrame(State state) {
    auto weak = Weak();
    Core::Util::Utils::NextFrameCall([weak, state] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->ChangeState(state);
    });
}

FieldSceneController::State FieldSceneController::CurrentState() const {
    return fsm ? fsm->State() : _initState();
}

std::shared_ptr<FieldPlayer> FieldSceneController::MyFieldPlayer() { return FieldPlayers::GetMyFieldPlayer(); }

void FieldSceneController::LeaveApi() {
    if (!Proxy::CurrentData::CurrentFieldVO()) return;
    auto weak = Weak();
    LeaveMyFieldPlayer([weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->SendLeave();
    });
}

// Success needs no handling here: the scene goes on when the socket reports the leave and Ready
// sees the flag. Only a failure is dealt with.
void FieldSceneController::SendLeave() {
    auto weak = Weak();
    auto fieldVO = Proxy::CurrentData::CurrentFieldVO();
    Proxy::FieldProxy().Leave().Catch([weak, fieldVO](std::exception_ptr error) {
        try {
            // Rethrown to sort the errors by type. An AppLoaderException falls through to the
            // reload below; anything else ends the handler in the catch-all.
            std::rethrow_exception(error);
        } catch (const AppLoaderException&) {
        } catch (...) {
            // Answered with success but not readable: the server has let the player go, and
            // its "leaved" ends the field as after any leave.
            Platform::Log::Warning("[Field] the leave's reply could not be read; its \"leaved\" ends the field");
            return;
        }
        auto self = weak.lock();
        if (!self || self->destroyed() || Instance() != self || self->Leaved ||
            Proxy::CurrentData::CurrentFieldVO() != fieldVO)
            return;
        // The own avatar has gone already and no "leaved" will come: the field is loaded again
        // where the server still has the player, so the way out can be chosen once more.
        Platform::Log::Warning("[Field] the leave was refused; the field is loaded again");
        FieldReloadScene();
    });
}

// Starts the own avatar's departure and runs the action once its object is destroyed, checking
// once a frame. Without an own avatar the action runs immediately, within this call. The action
// may be empty.
void FieldSceneController::LeaveMyFieldPlayer(std::function<void()> action) {
    auto player = MyFieldPlayer();
    if (!player) {
        if (action) action();
        return;
    }
    player->Leave();
    std::weak_ptr<FieldPlayer> leaving = player;
    // The weak pointer and the action are parameters, not captures. A coroutine copies its
    // parameters into its frame, but captures live in the lambda object, which is gone when this
    // method returns while the routine still waits.
    auto wait = [](std::weak_ptr<FieldPlayer> leaving, std::function<void()> action) -> Platform::Routine {
        while (true) {
            auto p = leaving.lock();
            if (!p || p->destroyed()) break;
            // The strong reference is released before suspending; holding it across frames would
            // keep the avatar alive and the loop might not end.
            p.reset();
            co_await Platform::NextFrame();
        }
        if (action) action();
    };
    _routines.Start(wait(leaving, std::move(action)));
}

void FieldSceneController::UpdateEnemySymbolManager() {
    // The symbol timer stands still during a chase.
    if (ChaiseController::Instance().isChaise()) return;
    if (enemySymbolManager) enemySymbolManager->UpdateTimer();
}

void FieldSceneController::HideMaskImage() {
    if (maskImage) maskImage->SetActive(false);
}

void FieldSceneController::Awake() {
    SceneController::Awake();
    // The field objects' models are preloaded with the map: their types are known first.
    GimmickTemplates::Register();
    // Registered before the first state is entered, because state handlers and the code they call
    // look the controller up through Instance.
    Current() = std::static_pointer_cast<FieldSceneController>(shared_from_this());
    if (!maskImage) maskImage = Platform::SceneObject::Create("maskImage", object());
    maskImage->SetActive(true);
    playerLayer = Platform::SceneObject::Create("PlayerLayer", object());
    fsm = std::make_unique<Platform::StateMachine<State>>(shared_from_this());
    // The handlers must be bound before the first change, or the start state would be entered
    // without sending its join request.
    BindStates();
    ChangeState(_initState());
    if (CanvasLayers::Instance()) {
        GameEnvironment::Home().HideHeader();
        GameEnvironment::Home().SetHeader();
    }
}

void FieldSceneController::Update() {
    SceneController::Update();
    // This is the way out of AfterEnterFieldStory, whose entry only makes avatars and starts a
    // timer. As soon as the avatar that the input follows is ready, the scene moves on, and the
    // flag keeps this from happening a second time.
    if (!viewedReadyStory) {
        if (auto input = InputController::Instance()) {
            auto target = input->targetFieldPlayer.lock();
            if (target && !target->destroyed() && target->IsReady()) {
                viewedReadyStory = true;
                ChangeState(State::BeforeReadyStory);
            }
        }
    }
    CheckNetwork();
}

void FieldSceneController::OnDestroy() {
    SceneController::OnDestroy();
    // The timer is stopped and the state machine dropped before the avatars and objects go, so
    // nothing triggered by their removal can change the state of a dying scene.
    _ownAvatarWait.Dispose();
    fsm.reset();
    FieldPlayers::Destroy();
    VO::FieldPlayerVOs::Destroy();
    Gimmicks::Destroy();
    // The next field may have registered itself already; clearing without this check would make
    // Instance lose the new controller.
    if (Current().lock().get() == this) Current().reset();
}

void FieldSceneController::BindStates() {
    // The controller owns the state machine and the machine owns these handlers. A strong
    // reference in them would form a cycle and the controller would not be freed.
    auto weak = Weak();
    auto on = [weak](void (FieldSceneController::*handler)()) {
        return [weak, handler] {
            if (auto self = weak.lock()) (self.get()->*handler)();
        };
    };
    auto& m = *fsm;
    m.OnEnter(State::TutorialFieldStart, on(&FieldSceneController::TutorialFieldStart_Enter));
    m.OnEnter(State::HomeStart, on(&FieldSceneController::HomeStart_Enter));
    m.OnEnter(State::TownStart, [weak] {
        if (auto self = weak.lock()) {
            self->FirstFieldIn();
            self->JoinThen(Proxy::FieldProxy().JoinTown());
        }
    });
    m.OnEnter(State::QuestStart, [weak] {
        if (auto self = weak.lock()) {
            self->FirstFieldIn();
            self->JoinThen(Proxy::QuestProxy().StartField(_quest_id()));
        }
    });
    m.OnEnter(State::JoinRaidField, [weak] {
        if (auto self = weak.lock()) {
            self->FirstFieldIn();
            self->JoinThen(Proxy::QuestProxy().JoinRaidField(_quest_id()));
        }
    });
    m.OnEnter(State::FieldReload, [weak] {
        if (auto self = weak.lock()) {
            // Unlike the other joining starts, a reload does not call FirstFieldIn, so auto move
            // keeps its value.
            self->IsReload = true;
            self->JoinThen(Proxy::FieldProxy().Reload());
        }
    });
    m.OnEnter(State::FieldInitialize, [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto field = Proxy::CurrentData::CurrentFieldVO();
        // A recruitment of another field is over once this one is joined.
        if (auto& matching = NetEnvironment::Instance().matching)
            if (auto current = matching->CurrentMatchingVO(); current && (!field || current->field_id != field->id))
                matching->SetCurrentMatchingVO(nullptr);
        if (field) self->PlayBGM(field->bgm_asset_name());
        // Changes on from within its own entry: this state only prepares and does not wait for
        // anything.
        self->ChangeState(State::LoadAddressedAsset);
    });
    m.OnEnter(State::LoadAddressedAsset, on(&FieldSceneController::LoadAddressedAsset_Enter));
    m.OnExit(State::LoadAddressedAsset, on(&FieldSceneController::LoadAddressedAsset_Exit));
    m.OnEnter(State::CreateFieldObject, on(&FieldSceneController::CreateFieldObject_Enter));
    m.OnEnter(State::SetupUI, on(&FieldSceneController::SetupUI_Enter));
    m.OnExit(State::SetupUI, [weak]() -> Platform::Routine {
        if (auto self = weak.lock()) return self->SetupUI_Exit();
        return {};
    });
    m.OnEnter(State::BeforeEnterFieldStory, on(&FieldSceneController::BeforeEnterFieldStory_Enter));
    // The field's first sync may have come while the map loaded: the avatars are made from
    // whatever the registry holds by now; later syncs only add the ones not made yet.
    m.OnEnter(State::AfterEnterFieldStory, [weak] {
        FieldPlayers::UpdateEntry();
        if (auto self = weak.lock(); self && !self->destroyed()) self->WaitForOwnAvatar();
    });
    m.OnEnter(State::BeforeReadyTutorialStory, on(&FieldSceneController::BeforeReadyTutorialStory_Enter));
    m.OnEnter(State::BeforeReadyStory, on(&FieldSceneController::BeforeReadyStory_Enter));
    m.OnEnter(State::LoginMenu, on(&FieldSceneController::LoginMenu_Enter));
    m.OnEnter(State::AutoBattleStart, on(&FieldSceneController::AutoBattleStart_Enter));
    m.OnEnter(State::Ready, on(&FieldSceneController::Ready_Enter));
    m.OnUpdate(State::Ready, on(&FieldSceneController::Ready_Update));
    m.OnEnter(State::QuestAchieve, on(&FieldSceneController::QuestAchieve_Enter));
    m.OnEnter(State::Encount, [weak]() -> Platform::Routine {
        if (auto self = weak.lock()) return self->Encount_Enter();
        return {};
    });
    m.OnEnter(State::Leave, on(&FieldSceneController::Leave_Enter));
    m.OnEnter(State::Error, [weak] {
        if (auto self = weak.lock()) self->_inErrorNextFrame = false;
    });
    m.OnUpdate(State::Error, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Entered this frame: Finish comes on the next.
        if (!self->_inErrorNextFrame) {
            self->_inErrorNextFrame = true;
            return;
        }
        self->ChangeState(State::Finish);
    });
    m.OnEnter(State::Finish, on(&FieldSceneController::Finish_Enter));
}

void FieldSceneController::FirstFieldIn() {
    InputController::IsAutoMove() = false;
    IsReload = false;
}

void FieldSceneController::JoinThen(Platform::Promise<void> join) {
    auto weak = Weak();
    // Remembers the state that sent the join. A failure that arrives after the scene has moved on
    // is ignored, so it cannot throw the player out of a later state.
    const State start = CurrentState();
    join.Then([weak] {
        if (auto self = weak.lock(); self && !self->destroyed())
            self->ChangeCurrentStateNextFrame(State::FieldInitialize);
    });
    // The sender has shown why (a reply that could not be used as well); then the player goes
    // back to where the start was chosen.
    join.Catch([weak, start](std::exception_ptr) {
        auto self = weak.lock();
        if (!self || self->destroyed() || Instance() != self || self->CurrentState() != start) return;
        self->StartRefused();
    });
}

// Picks a way back that cannot loop: a refused reload leads to the town, and a refused town leads
// home. A refused quest or raid goes to the town when it was started from another field, and
// otherwise home.
void FieldSceneController::StartRefused() {
    if (auto canvas = CanvasLayers::Instance()) canvas->HideLoadingScene(false);
    // The town is where the other ways back lead, so a refused town goes home.
    if (CurrentState() == State::TownStart) {
        Platform::Log::Warning("[Field] the town could not be joined; back to the home");
        ReturnHome(0);
        return;
    }
    if (CurrentState() == State::FieldReload) {
        Platform::Log::Warning("[Field] the field could not be loaded again; to the town");
        LoadTownField();
        return;
    }
    const int questId = _quest_id();
    Platform::Log::Warning("[Field] quest " + std::to_string(questId) + " could not be started; back where it was chosen");
    // The field that was left for it is gone on the server: the town is the way back.
    auto before = Proxy::CurrentData::CurrentFieldVO();
    if (before && !before->IsHome()) {
        LoadTownField();
        return;
    }
    // Only a normal quest start gets a code here. If quest id 7 has quest_code 3005, the formation
    // for 3005 opens again at home; a refused raid keeps 0, and so does an id not in the list, and
    // no formation opens.
    int questCode = 0;
    if (CurrentState() == State::QuestStart)
        for (const auto& quest : VO::QuestVOs::List())
            if (quest && quest->id == questId) questCode = quest->quest_code;
    ReturnHome(questCode);
}

void FieldSceneController::ReturnHome(int formationQuestCode) {
    // The formation the start was decided on opens again once the home is entered.
    FormationReopen().Dispose();
    if (formationQuestCode > 0)
        FormationReopen() = OnEnterFieldAsObservable().Subscribe([formationQuestCode](const std::shared_ptr<VO::FieldVO>& field) {
            // One field entry uses the subscription up. If that field is not the home, the
            // formation is dropped instead of opening at some later visit.
            FormationReopen().Dispose();
            if (field && field->IsHome()) GameEnvironment::Home().OpenPartyOrganize(formationQuestCode);
        });
    GameEnvironment::Home().LoadHome(false);
}

// Limits how long the scene may sit in AfterEnterFieldStory, which is left only when the own
// avatar becomes ready. Entering the state again restarts the wait, because the earlier timer is
// disposed first.
void FieldSceneController::WaitForOwnAvatar() {
    auto weak = Weak();
    _ownAvatarWait.Dispose();
    // The timer is not cancelled when the avatar becomes ready; the state check makes it harmless.
    // With an avatar ready after 12 seconds the scene is in a later state at 30, and the callback
    // returns without a window.
    _ownAvatarWait = Core::Util::Utils::DelayCall(static_cast<float>(ownAvatarWaitSeconds()), [weak] {
        auto self = weak.lock();
        if (!self || self->destroyed() || Instance() != self || self->CurrentState() != State::AfterEnterFieldStory)
            return;
        auto me = myPlayerVO();
        // Tells two causes apart for the log: the server sent no row for this player, or the row
        // came but its avatar did not finish.
        const bool row = me && VO::FieldPlayerVOs::Exists(me->id);
        Platform::Log::Warning(std::string("[Field] the own avatar ") + (row ? "never became ready" : "has no row") +
                               " after " + std::to_string(static_cast<int>(ownAvatarWaitSeconds())) +
                               " s; back to the title");
        // As a lost connection: the player is told and goes back to the title.
        auto window = Shared::Window::ConfirmWindow::Build(
            "エラー", "通信エラーが発生しました。\n通信状況の良い所でお試し下さい。", [] {
                if (auto& app = NetEnvironment::Instance().app) app->ReturnToTitle();
            });
        if (window) Shared::Window::WindowManager::OpenWithModal(window, true);
    }, true);
}

// Returned by reference so that the limit can be changed. The timer takes the value when the wait
// starts, so a change does not affect a wait already running.
double& FieldSceneController::ownAvatarWaitSeconds() {
    static double seconds = 30.0;
    return seconds;
}

// The home sends no join request, and this entry does not change the state by itself.
void FieldSceneController::HomeStart_Enter() { IsReload = false; }

// Loads the map and the shared models side by side and goes on when both are there. If either
// fails, the scene goes to Error, and from there through Finish to the way out.
void FieldSceneController::LoadAddressedAsset_Enter() {
    auto field = Proxy::CurrentData::CurrentFieldVO();
    const std::string address = Core::AssetAddressPaths::GetFieldSceneAssetAddress(field ? field->asset_name() : "");
    auto weak = Weak();
    auto map = SceneLoader::LoadScene(address, Platform::LoadSceneMode::Additive)
                   .Then([weak](const std::shared_ptr<Platform::Scene>& scene) {
                       // Part of the map's own promise, so the map is set up before
                       // CreateFieldObject can start.
                       if (auto self = weak.lock(); self && !self->destroyed()) self->LoadSceneCallback(scene);
                   });
    auto shared = fieldPreloadAssets ? fieldPreloadAssets->LoadAssets() : Platform::Promise<void>::Resolved();
    Platform::Promise<void>::All({map, shared})
        .Then([weak] {
           if (auto self = weak.lock(); self && !self->destroyed()) self->ChangeState(State::CreateFieldObject);
       })
        .Catch([weak](std::exception_ptr) {
            if (auto self = weak.lock(); self && !self->destroyed()) self->ChangeState(State::Error);
        });
}

void FieldSceneController::LoadSceneCallback(const std::shared_ptr<Platform::Scene>& scene) {
    if (uiCamera)
        if (auto listener = uiCamera->GetComponent<Platform::AudioListener>()) listener->setEnabled(false);
    if (!scene) return;
    // Takes the first root with this name. A map without one leaves the template as it was.
    for (const auto& root : scene->rootObjects()) {
        if (root && root->name() == "FootPrintPlane") {
            FootprintPlaneTemplate = root;
            break;
        }
    }
    Platform::SceneManager::Instance().SetActiveScene(scene);
    // Fresh colliders, built from the meshes as the map has them now.
    for (const auto& object : Platform::SceneManager::Instance().FindObjectsWithTag("CameraCollider")) {
        if (!object) continue;
        // Removed at once, not at the end of the frame, so the object does not carry the old and
        // the new collider together.
        if (auto old = object->GetComponent<Platform::MeshCollider>()) Platform::DestroyImmediate(old);
        object->AddComponent<Platform::MeshCollider>();
    }
}

// This also runs on the way to Error, when the map may not have loaded, so the camera cannot be
// taken for granted. If it is missing, FieldCamera is null for later users.
void FieldSceneController::LoadAddressedAsset_Exit() {
    FieldCamera = Platform::SceneManager::Instance().FindWithTag("FieldCamera");
    if (!FieldCamera) return;
    if (auto post = FieldCamera->GetComponent<Platform::PostProcessLayer>()) post->setEnabled(false);
    if (auto seeThrough = FieldCamera->GetComponent<Platform::SeeThrough>()) seeThrough->setEnabled(false);
}

void FieldSceneController::CreateFieldObject_Enter() {
    FieldObjectLayer = Platform::SceneObject::Create("FieldObjectLayer");
    if (auto field = Proxy::CurrentData::CurrentFieldVO()) Gimmicks::Create(field->field_objects, FieldObjectLayer);
    // Asked for after the field objects exist, so updates to them find something to change.
    // Players arriving in the sync are held in the registry until avatars are allowed.
    FieldAlias::fieldWSProxy().SendSyncStartCommand();
    ChangeCurrentStateNextFrame(State::SetupUI);
}

void FieldSceneController::SetupUI_Enter() {
    GameEnvironment::Home().ShowMainMenu();
    if (auto hud = FieldUIManager::Instance()) hud->Setup();
    if (Platform::IsAlive(miniMap))
        if (auto field = Proxy::CurrentData::CurrentFieldVO()) miniMap->Setup(field->asset_name(), nullptr);
    // The tutorial takes a branch of its own that plays no quest story; both branches meet again
    // in AfterEnterFieldStory.
    ChangeState(GameEnvironment::Root().TutorialVO().is_tutorial() ? State::BeforeReadyTutorialStory : State::BeforeEnterFieldStory);
}

// The exit waits for the screen transition to open. Without a canvas or a transition it ends at
// once, so the change of state is not held up.
Platform::Routine FieldSceneController::SetupUI_Exit() {
    auto canvas = CanvasLayers::Instance();
    auto transition = canvas ? canvas->Transition() : nullptr;
    if (!transition) co_return;
    auto open = transition->Open();
    co_await open;
}

// The return value tells the caller who goes on. True means a story was requested, and onEnd or
// onFailed takes over while this controller lives. False means nothing was started and neither
// callback will run, so the caller has to continue by itself.
bool FieldSceneController::PlayUnseenStory(int story_code, std::function<void()> onEnd,
                                           std::function<void()> onFailed) {
    const auto& me = myPlayerVO();
    // A code of 0 or less means that there is no story. Without player data a story counts as
    // unseen and is played.
    if (story_code <= 0 || (me && me->hasSeenStory(story_code))) return false;
    // The lock is held from the fetch to the story's end. Each ending gives it back once: a failed
    // fetch, a missing story player, or the story finishing.
    auto locked = LockInput();
    auto weak = Weak();
    // A fetch that fails (the sender shows why) gives the lock back and goes on.
    auto watch = AppLoader::Instance().WatchFailures([weak, locked, story_code, onEnd, onFailed] {
        Platform::Log::Warning("[Field] story " + std::to_string(story_code) + " could not be fetched");
        UnLockInput(locked);
        auto self = weak.lock();
        if (!self || self->destroyed()) return;
        // Without an onFailed a failed fetch counts as the story's end, so a scene waiting for the
        // story before entry is not stuck.
        if (onFailed)
            onFailed();
        else if (onEnd)
            onEnd();
    });
    GameEnvironment::Root().StoryProxy().StoryScenes(story_code, [weak, locked, onEnd](std::shared_ptr<VO::StoryVO> story) {
        if (auto canvas = CanvasLayers::Instance()) canvas->HideLoadingScene(false);
        auto ended = [weak, locked, onEnd] {
            UnLockInput(locked);
            // The input is unlocked even if the scene has gone, but onEnd runs only for a live
            // controller, since it usually changes the state.
            if (auto self = weak.lock(); self && !self->destroyed() && onEnd) onEnd();
        };
        auto manager = StoryManager::Instance();
        if (!manager) {
            Platform::Log::Warning("[Field] no story player; story skipped");
            ended();
            return;
        }
        manager->storyPlay(std::move(story), ended);
    });
    return true;
}

void FieldSceneController::BeforeEnterFieldStory_Enter() {
    auto quest = CurrentQuest();
    auto weak = Weak();
    auto after = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->ChangeState(State::AfterEnterFieldStory);
    };
    // When the story was started, its callback changes the state later. Falling through here would
    // enter the next state twice.
    if (quest && PlayUnseenStory(quest->before_story_code(), after)) return;
    ChangeState(State::AfterEnterFieldStory);
}

void FieldSceneController::BeforeReadyTutorialStory_Enter() { ChangeState(State::AfterEnterFieldStory); }

void FieldSceneController::BeforeReadyStory_Enter() {
    auto quest = CurrentQuest();
    auto field = Proxy::CurrentData::CurrentFieldVO();
    if (quest && !(field && field->IsHome())) {
        const bool shown = quest->minimap_flg();
        // Outside a quest, and in the home, the mini map and the goal band are left as they are.
        if (Platform::IsAlive(miniMap)) shown ? miniMap->Show() : miniMap->Hide();
        // The goal band shows only with a clear condition to read, as the HUD set it up.
        if (notice) notice->SetActive(shown && !quest->clear_condition_text().empty());
    }
    // Not waited for: the field is playable while the story runs.
    const bool storyStarted = quest && PlayUnseenStory(quest->field_story_code(), nullptr);
    const auto& me = myPlayerVO();
    // Auto battle comes first, then a running story, then the login menu. With auto battle off and
    // an unseen field story started, the scene goes straight to Ready and the menu does not cover
    // the story.
    if (me && me->auto_battle_flg)
        ChangeState(State::AutoBattleStart);
    else if (storyStarted)
        ChangeState(State::Ready);
    else
        ChangeState(State::LoginMenu);
}

// A passing state: the menu is skipped in the tutorial and in the home, and Ready follows without
// waiting for the menu to close.
void FieldSceneController::LoginMenu_Enter() {
    auto field = Proxy::CurrentData::CurrentFieldVO();
    if (!GameEnvironment::Root().TutorialVO().is_tutorial() && !(field && field->IsHome()))
        if (auto canvas = CanvasLayers::Instance()) canvas->ShowLoginMenu();
    ChangeState(State::Ready);
}

// Brings the auto battle switch in line with the player's saved flag, then goes on to Ready by
// itself. The input stays locked until that change has been made.
void FieldSceneController::AutoBattleStart_Enter() {
    auto locked = LockInput();
    const auto& me = myPlayerVO();
    auto hud = FieldUIManager::Instance();
    if (me && me->ap <= 0) {
        // No AP for another battle: auto battle goes off and the saved choice with it.
        if (hud) hud->OnClickAutoBattle();
        AutoBattleController::ShowIndicator(false);
        me->auto_battle_flg = false;
        me->auto_collect_item = nullptr;
    } else if (!AutoBattleController::AutoMode()) {
        if (hud) hud->OnClickAutoBattle();
    }
    ChangeState(State::Ready);
    UnLockInput(locked);
}

void FieldSceneController::Ready_Enter() {
    // The switch outlives the field: whatever brought it here, the indicator says how it stands.
    AutoBattleController::ShowIndicator(AutoBattleController::AutoMode());
    // This fires on every entry into Ready, including the return from a failed quest report, so
    // subscribers can receive the same field more than once.
    OnEnterFieldAsObservable().OnNext(Proxy::CurrentData::CurrentFieldVO());
    if (enemySymbolManager) enemySymbolManager->Setup();
}

// The order sets the priority: a confirmed leave wins over a finished quest, and auto battle runs
// only when neither applies. After a change the method returns, so nothing more is done for a
// state already left.
void FieldSceneController::Ready_Update() {
    // Ready is where the leave flag is acted on. A leave confirmed in another state waits until
    // the scene is back here.
    if (Leaved) {
        ChangeState(State::Leave);
        return;
    }
    const auto& me = myPlayerVO();
    auto quest = CurrentQuest();
    // A quest whose report has failed is not tried again in this scene. If the failed id is 7,
    // quest 7 is held back while quest 8 can still be reported. An active auto battle also
    // postpones the report.
    if (!(me && me->auto_battle_flg) && quest && quest->can_achieve && !quest->achieved_flg &&
        quest->id != _achieveFailedQuestId) {
        ChangeState(State::QuestAchieve);
        return;
    }
    if (autoBattleController) autoBattleController->Update();
}

// Plays the quest's closing story if it has not been seen, reports the quest, shows the result and
// then leaves the field. One input lock spans all of it, and each ending must give it back.
void FieldSceneController::QuestAchieve_Enter() {
    auto locked = LockInput();
    if (enemySymbolManager) enemySymbolManager->VanishAllEnemySymbol();
    auto quest = CurrentQuest();
    if (!quest) {
        // Nothing left to report: the player walks on.
        UnLockInput(locked);
        ChangeState(State::Ready);
        return;
    }
    auto weak = Weak();
    const int questId = quest->id;
    auto complete = [weak, locked, questId] {
        auto self = weak.lock();
        if (!self || self->destroyed()) {
            UnLockInput(locked);
            return;
        }
        // Taken when the request is sent, not on entering the state, because the story before it
        // may have run for a long time.
        const auto sender = self->CurrentSender();
        self.reset();
        // Every way the request can fail ends here, whether or not it reaches the promise.
        auto failed = std::make_shared<bool>(false);
        auto backToReady = [weak, locked, failed, questId] {
            // A failure can arrive through both the watch and the promise. Only the first one
            // acts; a second would unlock the input twice and disturb a lock held by someone else.
            if (std::exchange(*failed, true)) return;
            if (auto self = weak.lock(); self && !self->destroyed())
                self->AchieveFailed(locked, questId);
            else
                UnLockInput(locked);
        };
        // Set up before the request is made, so a failure during sending is noticed too.
        auto watch = AppLoader::Instance().WatchFailures(backToReady);
        auto achieve = Proxy::QuestProxy().Achieve(questId);
        achieve.Catch([backToReady](std::exception_ptr) { backToReady(); });
        achieve.Then([weak, locked, sender](const std::shared_ptr<VO::QuestAchieveVO>& achieved) {
            auto self = StillCurrent(sender, "achieve.json");
            if (!self) {
                // A reply that no longer applies is dropped, but the lock still has to be
                // returned.
                UnLockInput(locked);
                return;
            }
            if (auto canvas = CanvasLayers::Instance()) {
                canvas->HideHTTPConnectionModal(false);
                canvas->HideLoadingScene(false);
            }
            self->OpenQuestResult(achieved, [weak, locked] {
                auto self = weak.lock();
                if (!self || self->destroyed()) return;
                auto field = Proxy::CurrentData::CurrentFieldVO();
                // From a town, the plain leave uses the stored way out, which is the home by
                // default. From other fields the player goes to the town.
                if (field && field->IsTown())
                    self->LeaveApi();
                else
                    GoTownField();
                UnLockInput(locked);
                // Back to Ready on purpose, although the field is being left: Ready's update is
                // what notices the confirmed leave and moves on to Leave.
                self->ChangeState(State::Ready);
            });
        });
    };
    auto storyFailed = [weak, locked, questId] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->AchieveFailed(locked, questId);
    };
    // With a story, the report is sent when the story ends. A failed story fetch does not send it
    // but returns to Ready as a failed report would.
    if (PlayUnseenStory(quest->after_story_code(), complete, storyFailed)) return;
    complete();
}

void FieldSceneController::OpenQuestResult(const std::shared_ptr<VO::QuestAchieveVO>& achieved,
                                           std::function<void()> onClosed) {
    if (auto hud = FieldUIManager::Instance()) {
        hud->OpenQuestResult(achieved, std::move(onClosed));
        return;
    }
    // Without a HUD there is nothing to read: the field goes on as if it had been closed.
    Platform::Log::Warning("[Field] no field HUD for the quest result");
    if (onClosed) onClosed();
}

Platform::Routine FieldSceneController::Encount_Enter() {
    // The handle is not kept, so this handler does not unlock the input again; the battle takes
    // over from here.
    LockInput();
    auto canvas = CanvasLayers::Instance();
    if (auto transition = canvas ? canvas->Transition() : nullptr) {
        auto close = transition->Close(Transition::Mode::Battle);
        // The battle is loaded only after the screen has closed, so the field is not seen
        // disappearing.
        co_await close;
    }
    // The scene may have been destroyed while the screen was closing; then no battle is loaded
    // from it.
    if (destroyed()) co_return;
    GameEnvironment::Battle().LoadBattle();
    TransitionToBattle() = true;
}

void FieldSceneController::Leave_Enter() {
    LockInput();
    ChangeState(State::Finish);
}

// Closes the socket, runs the stored way out and then tells subscribers that the field has ended.
void FieldSceneController::Finish_Enter() {
    TransitionToBattle() = false;
    FieldAlias::fieldWSProxy().Finish();
    // Copied: the callback may load another scene and destroy this one.
    auto callback = afterLeavedCallback;
    // Read before the callback, which may replace the current field, so subscribers are told about
    // the field that was left.
    auto fieldVO = Proxy::CurrentData::CurrentFieldVO();
    if (callback) callback();
    OnExitFieldAsObservable().OnNext(fieldVO);
}

// Requests a battle for an encounter. It is accepted only in Ready or during auto battle; in other
// cases, and when the request fails, onFailed runs. A successful reply that comes too late is
// ignored without calling onFailed.
void FieldSceneController::ChangeStateEncount(const std::shared_ptr<VO::FieldEncountMasterVO>& vo,
                                              std::function<void()> onFailed) {
    auto weak = Weak();
    // No battle: the avatar that stopped for it walks again, and the caller hears of it.
    auto noBattle = [weak, onFailed] {
        // Only an avatar still in its encounter state is set walking again; one that has moved on
        // to something else is left alone.
        if (auto self = weak.lock(); self && !self->destroyed())
            if (auto me = self->MyFieldPlayer(); me && me->CurrentState() == FieldPlayer::State::Encount)
                me->ChangeStateReady();
        if (onFailed) onFailed();
    };
    if (!vo || !(IsReady() || IsAutoBattle())) {
        noBattle();
        return;
    }
    auto locked = LockInput();
    const auto sender = CurrentSender();
    Proxy::BattleProxy()
        .FieldEncount(*vo)
        .Then([sender, locked] {
            // The change comes before the unlock because Encount takes a lock of its own on entry,
            // so the input is not opened for a moment in between.
            if (auto self = StillCurrent(sender, "field_encount.json")) self->ChangeState(State::Encount);
            UnLockInput(locked);
        })
        .Catch([locked, noBattle](std::exception_ptr) {
            UnLockInput(locked);
            noBattle();
        });
}

// True means that the join request was sent, not that the battle was joined. On false nothing was
// sent, and the caller has to deal with its avatar itself. After a failed request the joining
// avatar becomes ready again.
bool FieldSceneController::JoinBattle(const std::shared_ptr<FieldPlayer>& targetPlayer,
                                      const std::shared_ptr<FieldPlayer>& joinPlayer) {
    // A chased player without an avatar has no battle to join.
    if (!IsReady() || !targetPlayer || !targetPlayer->IsPossibleJoinBattle()) return false;
    const auto sender = CurrentSender();
    std::weak_ptr<FieldPlayer> joining = joinPlayer;
    Proxy::BattleProxy()
        .JoinFieldEncount(targetPlayer->battle_id())
        .Then([sender] {
            if (auto self = StillCurrent(sender, "join_field_encount.json")) self->ChangeState(State::Encount);
        })
        .Catch([joining](std::exception_ptr) {
            if (auto p = joining.lock(); p && !p->destroyed()) p->ChangeStateReady();
        });
    return true;
}

// Wraps a field action whose reply may start a battle. The sender is recorded here, after the
// caller has made the request. Errors pass through to the caller, since only success is handled.
Platform::Promise<void> FieldSceneController::EncountOn(Platform::Promise<boost::json::value> request) {
    const auto sender = CurrentSender();
    return request.Then([sender](const boost::json::value& json) {
        auto self = StillCurrent(sender, "the field action");
        if (!self) return;
        const auto* obj = json.if_object();
        // A reply without battle data is a normal outcome: the promise resolves and the field goes
        // on.
        if (!obj || !obj->contains("battle_info")) return;
        // The battle data has to be in place before the change, because Encount loads the battle
        // without passing anything to it.
        Proxy::BattleProxy::ParseBattleStart(obj->at("battle_info"));
        self->ChangeState(State::Encount);
    });
}

Platform::Promise<void> FieldSceneController::EnemySymbol(int code) {
    return EncountOn(Proxy::FieldActionProxy().EnemySymbol(code));
}

Platform::Promise<void> FieldSceneController::EnemyPop(int code) {
    return EncountOn(Proxy::FieldActionProxy().EnemyPop(code));
}

// A goal can change field objects and start a battle in one reply. The objects are updated first,
// while the field is still the current state. An empty result, or one that comes too late,
// resolves without any effect.
Platform::Promise<void> FieldSceneController::SendGoalApi(int code) {
    const auto sender = CurrentSender();
    return Proxy::FieldActionProxy().Goal(code).Then([sender](const std::shared_ptr<Proxy::GoalResult>& result) {
        if (!result) return;
        auto self = StillCurrent(sender, "goal.json");
        if (!self) return;
        self->UpdateGimmicks(result->vos, true);
        const auto* obj = result->json.if_object();
        if (!obj || !obj->contains("battle_info")) return;
        Proxy::BattleProxy::ParseBattleStart(obj->at("battle_info"));
        self->ChangeState(State::Encount);
    });
}

// The sender's id is not used, and the answer goes out only from a normal field, not from the home
// or a town.
void FieldSceneController::DebugCheered(int) {
    auto field = Proxy::CurrentData::CurrentFieldVO();
    if (!field || !field->IsField()) return;
    Proxy::FieldActionProxy().Cheered();
}

void FieldSceneController::RecruitMatching() {
    auto field = Proxy::CurrentData::CurrentFieldVO();
    const auto& me = VO::PlayerState::MyPlayer();
    // Only the field's owner may recruit; for others the call does nothing.
    if (!field || !me || field->owner_id != me->id) return;
    Proxy::MatchingProxy().Recruit(VO::MatchingVO::RECRUIT_TYPE::all, 1);
}

// The updates are finished when this returns. The promise is already resolved and is there for
// callers that chain on it.
Platform::Promise<void> FieldSceneController::UpdateGimmicks(const std::vector<std::shared_ptr<VO::FieldObjectVO>>& vos,
                                                           bool updateState) {
    for (const auto& vo : vos) UpdateGimmick(vo, updateState);
    return Platform::Promise<void>::Resolved();
}

Platform::Promise<void> FieldSceneController::UpdateGimmick(const std::shared_ptr<VO::FieldObjectVO>& vo, bool updateState) {
    Gimmicks::Update(vo, updateState);
    return Platform::Promise<void>::Resolved();
}

Platform::Promise<void> FieldSceneController::TutorialBoss(int) { return Platform::Promise<void>::Resolved(); }
Platform::Promise<void> FieldSceneController::UpdateTutorialFieldObjects() { return Platform::Promise<void>::Resolved(); }

}  // namespace Quillmere::Voranth2::Scenes::Field
