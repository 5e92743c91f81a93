/*
 * Runs one player's avatar on the field as a state machine, from loading its model to destroying
 * its object. Init loads the model, SetupModel attaches it and picks the next state, and Ready is
 * the hub from which sitting, battle, motions and emotes start and to which they return. The own
 * avatar reports its position and motions to the server; another player's avatar reads the same
 * values from fieldPlayerVO and acts them out. Model and voice loads finish later, so each carries
 * a number that is checked before its result is used.
 */
#include "field/players/FieldPlayer.h"

#include "core/util/SceneObjectExtensions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/util/RandomGenerator.h"
#include "core/util/UtilsDelay.h"
#include "field/ChaiseController.h"
#include "field/FieldUIManager.h"
#include "field/InputController.h"
#include "actors/SceneEffects.h"
#include "actors/UnitFx.h"
#include "actors/UnitInfo.h"
#include "core/sound/SESoundAssets.h"
#include "core/sound/SoundConstants.h"
#include "core/sound/VoiceContainer.h"
#include "core/util/LookAtTarget.h"
#include "field/players/CameraControl.h"
#include "field/players/FieldActor.h"
#include "field/players/FieldPlayers.h"
#include "field/scene/FieldAlias.h"
#include "field/scene/FieldSceneController.h"
#include "field/scene/Gimmick.h"
#include "field/scene/Gimmicks.h"
#include "field/ui/ResidentTemplates.h"
#include "platform/ui/Text.h"
#include "model/player/PlayerState.h"
#include "model/units/PartyVOs.h"
#include "model/units/UnitVOs.h"
#include "net/proxies/FieldActionProxy.h"
#include "net/sockets/FieldWSProxy.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "game/GameEnvironment.h"
#include "net/proxies/CurrentData.h"
#include "scenes/CanvasLayers.h"

namespace Quillmere::Voranth2 {

using AnimState = Common::UnitConstants::AnimState;
using VO::FieldMotion;
using Scenes::Field::FieldSceneController;

namespace {
// Motion to animation, in the order the reported motion is looked up: the first motion
// whose animation matches is the one sent.
constexpr std::array<std::pair<FieldMotion, AnimState>, 16> motionDictionary{{
    {FieldMotion::MINING, AnimState::mine},
    {FieldMotion::HARVESTING, AnimState::harvest},
    {FieldMotion::FELLING, AnimState::fell},
    {FieldMotion::FISHING, AnimState::fish},
    {FieldMotion::CHEERING, AnimState::cheer},
    {FieldMotion::BOW, AnimState::bow},
    {FieldMotion::POINT, AnimState::point},
    {FieldMotion::WAVE, AnimState::wave},
    {FieldMotion::DADA, AnimState::dada},
    {FieldMotion::HAPPY, AnimState::happy},
    {FieldMotion::BASHFULLY, AnimState::bashfully},
    {FieldMotion::UMBRELLA, AnimState::umbrella_lp},
    {FieldMotion::SITTING, AnimState::MP_Recovery_1},
    {FieldMotion::STANDING, AnimState::idle},
    {FieldMotion::PRODUCE, AnimState::craft_1},
    {FieldMotion::NONE, AnimState::idle},
}};

AnimState AnimOf(FieldMotion motion) {
    for (const auto& [m, a] : motionDictionary)
        if (m == motion) return a;
    // A motion without an entry falls back to standing idle.
    return AnimState::idle;
}

// The emote window's buttons, in order.
constexpr std::array<AnimState, 6> emotionList{AnimState::bow,   AnimState::point, AnimState::wave,
                                               AnimState::dada,  AnimState::happy, AnimState::bashfully};

int DrawOneToNine() { return static_cast<int>(Quillmere::Core::Util::RandomGenerator::Current().Range(1, 10)); }
}  // namespace

// Indexed by the enum's numeric value, so the names must keep the order of State. ChangeState puts
// them into the object's name, and JoinBattle searches for the text "(Battle)" there, so renaming
// that entry would break the search.
const char* FieldPlayer::StateName(State state) {
    static constexpr std::array<const char*, 14> names{"None",         "Init",          "Pop",        "Ready",
                                                       "Sitting",      "Cheering",      "Produce",    "Encount",
                                                       "TappedAction", "GimmickAction", "PlayMotion", "Battle",
                                                       "Leave",        "Finish"};
    const auto i = static_cast<size_t>(state);
    return i < names.size() ? names[i] : "";
}

// One value shared by all avatars: the own avatar writes it in Ready_Update, and the others read
// it in SetChaisePosition to judge how near they are.
glm::vec3& FieldPlayer::myPos() {
    static glm::vec3 value{0.0f};
    return value;
}

std::shared_ptr<FieldPlayer> FieldPlayer::Create(const std::shared_ptr<VO::FieldPlayerVO>& vo) {
    auto field = FieldSceneController::Instance();
    auto parent = field ? field->PlayerLayer() : nullptr;
    auto go = Platform::SceneObject::Create(vo ? vo->name : std::string("FieldPlayer"), parent);
    auto player = go->AddComponent<FieldPlayer>();
    // Must be set before the change to Init, since Init_Enter loads nothing without it.
    // ChangeState in turn needs the state machine that Awake creates.
    player->fieldPlayerVO = vo;
    player->ChangeState(State::Init);
    return player;
}

// Produce is included because walking off is how production ends: its update goes to Ready once
// the avatar has moved. CanEncount leaves it out, so a producing avatar can walk but not be drawn
// into an encounter.
bool FieldPlayer::CanMove() const {
    const auto s = CurrentState();
    return s == State::Ready || s == State::Sitting || s == State::Produce;
}

bool FieldPlayer::CanEncount() const {
    const auto s = CurrentState();
    return s == State::Ready || s == State::Sitting;
}

std::weak_ptr<FieldPlayer> FieldPlayer::Weak() { return std::static_pointer_cast<FieldPlayer>(shared_from_this()); }

void FieldPlayer::Awake() {
    fsm = std::make_unique<Platform::StateMachine<State>>(shared_from_this());
    BindStates();
}

void FieldPlayer::OnDestroy() {
    // From here on ChangeState returns at once, so a late callback cannot start a new state.
    fsm.reset();
    triggerGimmicks.clear();
    voiceContainer.reset();
    // Moving the number on makes a voice set that arrives later fail its comparison and be
    // dropped.
    ++_voiceLoad;
    // A load still under way finds itself outdated.
    ++_modelLoad;
    DestroyModel();
}

// Shadow and name plate are not children of the model, so they have to be destroyed beside it. The
// pointers are cleared as well, because many methods test them for null to tell whether there is a
// model.
void FieldPlayer::DestroyModel() {
    if (model && !model->destroyed()) Platform::Destroy(model);
    if (shadow && !shadow->destroyed()) Platform::Destroy(shadow);
    if (PlayerInfo && !PlayerInfo->destroyed()) Platform::Destroy(PlayerInfo);
    model.reset();
    shadow.reset();
    PlayerInfo.reset();
    fieldActor.reset();
}

std::string FieldPlayer::GetName() const { return fieldPlayerVO ? fieldPlayerVO->name : std::string(); }

// Null while no live model exists; PlayEffect then skips its effect and StartSmoke falls back to a
// zero offset.
std::shared_ptr<Platform::SceneObject> FieldPlayer::GetRootTransform() const {
    return fieldActor && !fieldActor->destroyed() ? fieldActor->GetJointRoot() : nullptr;
}

std::shared_ptr<Platform::SceneObject> FieldPlayer::GetCenterTransform() const {
    return fieldActor && !fieldActor->destroyed() ? fieldActor->GetJointHip() : nullptr;
}

glm::vec3 FieldPlayer::GetPosition() const { return model ? model->transform().localPosition() : glm::vec3(0.0f); }

void FieldPlayer::ChangeState(State state) {
    if (!fsm) return;
    if (auto go = object())
        go->setName((fieldPlayerVO ? fieldPlayerVO->name : std::string()) + "(" + StateName(state) + ")");
    fsm->ChangeState(state);
}

// Encount gets no handlers in BindStates, so the avatar stays there until something calls
// ChangeState. The result tells the caller whether the avatar was free to go.
bool FieldPlayer::ChangeStateEncount() {
    if (!CanEncount()) return false;
    ChangeState(State::Encount);
    return true;
}

void FieldPlayer::BindStates() {
    // The handlers live in the state machine, which this player owns. Holding the player strongly
    // in them would form a cycle, and neither would be released.
    auto weak = Weak();
    // Wraps a member function so that it runs just while the player still exists.
    auto on = [weak](void (FieldPlayer::*handler)()) {
        return [weak, handler] {
            if (auto self = weak.lock()) (self.get()->*handler)();
        };
    };
    auto& m = *fsm;
    m.OnEnter(State::Init, on(&FieldPlayer::Init_Enter));
    m.OnExit(State::Init, [] {
        if (auto field = FieldSceneController::Instance()) field->HideMaskImage();
    });
    m.OnEnter(State::Pop, [weak]() -> Platform::Routine {
        if (auto self = weak.lock()) return self->Pop_Enter();
        return {};
    });
    m.OnEnter(State::Ready, on(&FieldPlayer::Ready_Enter));
    m.OnUpdate(State::Ready, on(&FieldPlayer::Ready_Update));
    m.OnExit(State::Ready, [weak] {
        // Forced, because the last step may fall inside the send interval; otherwise the server
        // would keep a position slightly behind the place where the avatar sat down, fought or
        // gestured.
        if (auto self = weak.lock(); self && self->IsMyPlayer()) self->SendMoveCommand(true);
    });
    m.OnEnter(State::Sitting, on(&FieldPlayer::Sitting_Enter));
    m.OnUpdate(State::Sitting, on(&FieldPlayer::Sitting_Update));
    m.OnExit(State::Sitting, on(&FieldPlayer::Sitting_Exit));
    m.OnEnter(State::Cheering, [weak]() -> Platform::Routine {
        if (auto self = weak.lock()) return self->Cheering_Enter();
        return {};
    });
    m.OnEnter(State::Battle, on(&FieldPlayer::Battle_Enter));
    m.OnUpdate(State::Battle, on(&FieldPlayer::Battle_Update));
    m.OnExit(State::Battle, on(&FieldPlayer::StopSmoke));
    m.OnEnter(State::PlayMotion, on(&FieldPlayer::PlayMotion_Enter));
    m.OnEnter(State::Produce, [weak] {
        if (auto self = weak.lock()) self->PlayAnimation(AnimOf(FieldMotion::PRODUCE));
    });
    m.OnUpdate(State::Produce, [weak] {
        if (auto self = weak.lock(); self && self->IsMoved()) self->ChangeState(State::Ready);
    });
    m.OnExit(State::Produce, [] {
        Scenes::Field::FieldAlias::fieldWSProxy().SendMotionCommand(static_cast<int>(FieldMotion::NONE));
    });
    m.OnExit(State::GimmickAction, [weak] {
        if (auto self = weak.lock()) self->PlayAnimation(AnimOf(FieldMotion::STANDING));
    });
    m.OnEnter(State::TappedAction, on(&FieldPlayer::TappedAction_Enter));
    m.OnExit(State::TappedAction, [] {
        // The counterpart of the Lock in TappedAction_Enter. Being bound to the exit, it runs
        // whichever state comes next, so an interrupted emote does not leave the input locked.
        if (auto input = Scenes::Field::InputController::Instance()) input->UnLock();
    });
    m.OnUpdate(State::PlayMotion, on(&FieldPlayer::PlayMotion_Update));
    m.OnEnter(State::Leave, [weak]() -> Platform::Routine {
        if (auto self = weak.lock()) return self->Leave_Enter();
        return {};
    });
    m.OnEnter(State::Finish, on(&FieldPlayer::Finish_Enter));
}

void FieldPlayer::Init_Enter() {
    if (!fieldPlayerVO) return;
    // Remembers what is being requested, not what has arrived, so CheckModelChange compares later
    // values with this load.
    current_asset_name = fieldPlayerVO->asset_name;
    current_weapon_asset_name = fieldPlayerVO->weapon_asset_name;
    // Identifies this request. If load 1 is still under way when a weapon change starts load 2,
    // the first result finds 1 against 2 and its model is destroyed on arrival.
    const uint64_t load = ++_modelLoad;
    auto weak = Weak();
    LoadVoice();
    Common::UnitActor::Create<FieldActor>(fieldPlayerVO->asset_name, fieldPlayerVO->weapon_asset_name,
                                          fieldPlayerVO->role, fieldPlayerVO->unit_hair_color_code)
        .Then([weak, load](const std::shared_ptr<FieldActor>& actor) {
            auto self = weak.lock();
            if (!self || self->destroyed() || load != self->_modelLoad) {
                // Outdated: the avatar went or asked for another model meanwhile.
                if (actor && actor->object()) Platform::Destroy(actor->object());
                return;
            }
            // The former model stays in place until its successor is here, so a change of
            // equipment leaves no gap without a model.
            self->DestroyModel();
            self->SetupModel(actor);
            if (auto canvas = Scenes::CanvasLayers::Instance()) canvas->HideLoadingScene(false);
        })
        .Catch([weak](std::exception_ptr) {
            // The avatar stays in Init, unseen; nothing is retried.
            if (auto self = weak.lock())
                Platform::Log::Warning("[FieldPlayer] no model for " + self->GetName());
        });
}

const std::vector<std::string>& FieldPlayer::fieldInVoice() {
    static const std::vector<std::string> suffixes{"fieldin_01", "fieldin_02", "fieldin_03"};
    return suffixes;
}

const std::vector<std::string>& FieldPlayer::fieldRandomVoice() {
    static const std::vector<std::string> suffixes{"fieldran_01", "fieldran_02", "fieldran_03"};
    return suffixes;
}

void FieldPlayer::LoadVoice() {
    // Only the own avatar speaks; a set still loading for an earlier model is outdated.
    const uint64_t load = ++_voiceLoad;
    voiceContainer.reset();
    // Relies on Init_Enter having checked fieldPlayerVO. The number has moved on already, so even
    // an avatar that now has no voice cannot receive an earlier set.
    if (!IsMyPlayer() || !fieldPlayerVO->HasVoice()) return;
    auto weak = Weak();
    Core::Sound::VoiceContainer::LoadSet(
        fieldPlayerVO->voice_asset_name, VoiceSet,
        [weak, load](std::shared_ptr<Core::Sound::VoiceContainer> container) {
            auto self = weak.lock();
            if (!self || self->destroyed() || load != self->_voiceLoad) return;
            self->voiceContainer = std::move(container);
        });
}

// Attaches a loaded model and brings up what depends on it: position, physics body, camera, input,
// shadow, footprints and name plate. The fields fieldActor and model come first because the later
// steps read them, and the state change comes last because the entered state expects the finished
// avatar.
void FieldPlayer::SetupModel(const std::shared_ptr<FieldActor>& actor) {
    fieldActor = actor;
    model = actor->object();
    model->SetParent(object(), false);
    glm::vec3 start{0.0f};
    // The own avatar starts where the current field's data puts it, the others at their own
    // reported position.
    if (IsMyPlayer()) {
        if (auto field = Proxy::CurrentData::CurrentFieldVO(); field && field->field_player) start = field->field_player->pos;
    } else if (fieldPlayerVO) {
        start = fieldPlayerVO->pos;
    }
    // Other_Ready_Update walks whenever the reported position differs from this, so taking it over
    // here keeps a fresh avatar from setting off at once.
    pos = fieldPlayerVO ? fieldPlayerVO->pos : start;
    model->transform().setLocalPosition(start);
    model->transform().setLocalEulerAngles({0.0f, fieldPlayerVO ? static_cast<float>(fieldPlayerVO->direction) : 0.0f, 0.0f});
    // Being placed is not a move. Without this an avatar that returns to Sitting after a model
    // change could stand up immediately.
    actor->ForgetMove();
    auto body = model->GetComponent<Platform::Rigidbody>();
    if (!body) body = model->AddComponent<Platform::Rigidbody>();
    // Kinematic and without gravity: the body takes part in trigger detection while the movement
    // code alone sets its position.
    body->isKinematic = true;
    body->useGravity = false;
    // The avatar itself does nothing with its model's triggers; field objects watch their own.
    actor->onTriggerEnter = [](const std::shared_ptr<Platform::Collider>&) {};
    actor->onTriggerStay = [](const std::shared_ptr<Platform::Collider>&) {};
    actor->onTriggerExit = [](const std::shared_ptr<Platform::Collider>&) {};
    if (!model->GetComponent<Core::Util::LookAtTarget>()) model->AddComponent<Core::Util::LookAtTarget>();
    if (IsMyPlayer()) {
        auto lookAt = actor->LookAt.get();
        // Aims at the model's look-at point where it has one, else at the model itself.
        if (auto camera = Scenes::Field::CameraControl::Instance()) camera->SetTarget(lookAt ? lookAt : model);
        if (auto input = Scenes::Field::InputController::Instance())
            input->SetTargetPlayer(std::static_pointer_cast<FieldPlayer>(shared_from_this()));
    }
    auto field = FieldSceneController::Instance();
    if (auto templates = Scenes::Field::ResidentTemplates::Instance()) CreateShadow(templates->ShadowTemplate);
    // Needs the field's template too, and the check for an existing emitter avoids a second one on
    // the same model.
    if (actor->useFootPrint && field && field->FootprintPlaneTemplate)
        if (!model->GetComponent<Common::FootPrintEmitter>())
            model->AddComponent<Common::FootPrintEmitter>()->footPrintTemplate = field->FootprintPlaneTemplate;
    if (auto ui = Scenes::Field::FieldUIManager::Instance()) {
        PlayerInfo = ui->CreatePlayerInfo(std::static_pointer_cast<FieldPlayer>(shared_from_this()));
        if (PlayerInfo) PlayerInfo->SetActive(true);
    }
    // Also recorded in the actor, whose culling moves the model away from this layer and back.
    actor->SetModelLayer(IsMyPlayer() ? 10 : 11);
    IsModelChange = false;
    const bool reload = field && field->IsReload;
    // An avatar that changed its model goes back to the state it was in, so one reloaded during
    // Battle enters Battle again. The Pop entrance is played for the own avatar; another player's
    // avatar due for Pop, or any avatar during a reload, goes straight to Ready.
    if (!reload && (stateAfterSetupModel != State::Pop || IsMyPlayer())) {
        ChangeState(stateAfterSetupModel);
    } else {
        stateAfterSetupModel = State::Ready;
        ChangeState(State::Ready);
    }
}

void FieldPlayer::CreateShadow(const std::shared_ptr<Platform::SceneObject>& shadowTemplate) {
    if (!shadowTemplate || !fieldActor) return;
    // Made under the player's object, not under the model; the follower component is what ties it
    // to the model.
    shadow = Platform::Instantiate(shadowTemplate, object());
    if (!shadow) return;
    if (auto follower = shadow->GetComponent<Common::UnitShadow>()) {
        follower->SetTarget(fieldActor);
        follower->SetSize(fieldActor->ScaledShadowSize());
        follower->SetVisible(true);
    }
    shadow->SetActive(true);
}

// Starts a reload when the character or weapon asset differs from the one last requested. True
// means the state has already changed to Init, so the calling update must stop there. A new hair
// colour alone is applied to the present model without a reload.
bool FieldPlayer::CheckModelChange() {
    if (!fieldPlayerVO) return false;
    if (fieldPlayerVO->asset_name != current_asset_name || fieldPlayerVO->weapon_asset_name != current_weapon_asset_name) {
        // Both values must be set before the change: CurrentState would otherwise give Init, and
        // Sitting_Exit, which runs during the change, reads IsModelChange.
        stateAfterSetupModel = CurrentState();
        IsModelChange = true;
        ChangeState(State::Init);
        return true;
    }
    if (fieldActor && !fieldActor->destroyed()) fieldActor->UpdateHairColor(fieldPlayerVO->unit_hair_color_code);
    return false;
}

void FieldPlayer::PlayEffect(const char* fxName, const char* name) {
    auto root = GetRootTransform();
    if (!root) return;
    Common::SingleUnitFx::Create(fxName, object(), root, name, nullptr, nullptr);
}

// Hides the avatar, plays the entry effect for EntryFrame frames, then shows it with a greeting
// and goes to Ready. The player may be destroyed while this waits, so it is looked up again
// through the weak pointer before it is touched.
Platform::Routine FieldPlayer::Pop_Enter() {
    auto weak = Weak();
    SetObjectActive(false);
    PlayEffect(EntryEffect, EntryEffectName);
    for (int i = 0; i < EntryFrame; ++i) co_await Platform::NextFrame();
    auto self = weak.lock();
    if (!self || self->destroyed()) co_return;
    self->SetObjectActive(true);
    if (self->fieldPlayerVO) self->fieldPlayerVO->SetInstance(weak);
    self->PlayVoice(Core::Sound::SoundConstants::GetRandom(fieldInVoice()));
    self->ChangeState(State::Ready);
}

void FieldPlayer::EnterGimmickTrigger(const std::shared_ptr<Scenes::Field::Gimmick>& gimmick) {
    // A gimmick is held once however often its trigger reports an entry, so a single exit is
    // enough to remove it.
    if (!gimmick || CheckGimmickTrigger(gimmick)) return;
    triggerGimmicks.push_back(gimmick);
}

void FieldPlayer::ExitGimmickTrigger(const std::shared_ptr<Scenes::Field::Gimmick>& gimmick) {
    triggerGimmicks.erase(std::remove_if(triggerGimmicks.begin(), triggerGimmicks.end(),
                                         [&](const auto& weak) {
                                             auto g = weak.lock();
                                             // Gimmicks that no longer exist are cleared out on
                                             // the same pass.
                                             return !g || g == gimmick;
                                         }),
                          triggerGimmicks.end());
}

bool FieldPlayer::CheckGimmickTrigger(const std::shared_ptr<Scenes::Field::Gimmick>& gimmick) const {
    // An expired entry locks to null and would match a null argument, hence the check up front.
    if (!gimmick) return false;
    for (const auto& weak : triggerGimmicks)
        if (weak.lock() == gimmick) return true;
    return false;
}

void FieldPlayer::SetObjectActive(bool active) {
    if (model) model->SetActive(active);
    if (shadow) shadow->SetActive(active);
    if (PlayerInfo) PlayerInfo->SetActive(active);
}

void FieldPlayer::Ready_Enter() {
    // The time before sitting down is counted afresh on each return to Ready.
    stoppedTime = 0.0f;
    if (fieldPlayerVO) fieldPlayerVO->SetInstance(Weak());
    if (fieldActor && !fieldActor->destroyed()) fieldActor->SwitchWeapon();
    ResetLookAtTarget();
}

bool FieldPlayer::IsMoved() const { return fieldActor && !fieldActor->destroyed() && fieldActor->IsMoved; }

// A changed model comes first, because everything after it works with the current one. The own
// avatar then reports its movement or counts its idle time, and the others follow their reported
// data. Both paths end by looking for a battle unless they have already left Ready.
void FieldPlayer::Ready_Update() {
    if (!fieldPlayerVO) return;
    if (PlayerInfo) UpdateNameAndRank(fieldPlayerVO->name, fieldPlayerVO->rank);
    if (CheckModelChange()) return;
    if (IsMyPlayer()) {
        if (IsMoved()) {
            SendMoveCommand(false);
            if (auto field = FieldSceneController::Instance()) field->UpdateEnemySymbolManager();
            stoppedTime = 0.0f;
        } else {
            auto input = Scenes::Field::InputController::Instance();
            auto field = Proxy::CurrentData::CurrentFieldVO();
            // Time standing still counts towards sitting just while the input is ready and outside
            // the tutorial. Losing those conditions pauses the count; moving sets it back to zero.
            if (input && input->IsReady() && !(field && field->IsTutorial())) {
                stoppedTime += Platform::Loop::Instance().deltaTime();
                if (stoppedTime > StartBreakTime) {
                    ChangeState(State::Sitting);
                    // Leaves before CheckBattle, so that one update does not change the state
                    // twice.
                    return;
                }
            }
        }
        // SendMoveCommand writes this position, so between two sends the shared value can lag
        // behind the model.
        myPos() = fieldPlayerVO->pos;
        CheckBattle();
        return;
    }
    Other_Ready_Update();
}

void FieldPlayer::Other_Ready_Update() {
    // A reported motion goes before a reported position: the avatar acts it out and does not walk
    // in this update.
    if (fieldPlayerVO->motion != FieldMotion::NONE) {
        ChangeState(State::PlayMotion);
        SetChaisePosition(fieldPlayerVO->pos);
        return;
    }
    // Compared with the last position handled, so the agent gets a new destination when the report
    // changes and not on each frame.
    if (fieldPlayerVO->pos != pos) {
        pos = fieldPlayerVO->pos;
        // A place the model cannot walk to is jumped to; any other is walked.
        if (fieldActor && !fieldActor->Warp(pos)) {
            fieldActor->SetDestination(pos);
            SetChaisePosition(pos);
        }
    }
    if (fieldActor) fieldActor->UpdateDestinationMove();
    CheckBattle();
}

// True tells the caller that the state is now Battle and that its own update must end.
bool FieldPlayer::CheckBattle() {
    if (!fieldPlayerVO || !fieldPlayerVO->IsBattle()) return false;
    ChangeState(State::Battle);
    CheckChaseJoin();
    return true;
}

void FieldPlayer::CheckChaseJoin() {
    const auto& chase = Scenes::Field::ChaiseController::Instance();
    if (forceJoinedBattle || !chase.chaiseFlg || !IsPossibleJoinBattle()) return;
    // Set before the attempt. Battle_Update comes here on each update, and the flag limits it to
    // one request.
    forceJoinedBattle = true;
    ForceJoinBattle(FieldPlayers::FindById(chase.id()));
}

// Passes the position on to the input just when this avatar is the one being followed.
void FieldPlayer::SetChaisePosition(const glm::vec3& position) {
    const auto& chase = Scenes::Field::ChaiseController::Instance();
    if (!chase.chaiseFlg || id() != chase.id()) return;
    auto input = Scenes::Field::InputController::Instance();
    if (!input) return;
    // Close by: onto the spot; farther: beside it.
    const bool near = glm::distance(myPos(), position) <= 2.0f;
    // From (0, 0, 0), a target at (1, 0, 1) is about 1.41 away and is used as it is; one at (3, 0,
    // 0) becomes (4, 0, 1).
    input->UpDateOtherPlayerPosition(near ? position : position + glm::vec3(1.0f, 0.0f, 1.0f));
}

void FieldPlayer::UpdateNameAndRank(const std::string& name, int rank) {
    if (!PlayerInfo) return;
    // The texts may stand under the plate's top.
    auto write = [&](const char* child, const std::string& text) {
        if (auto c = SceneObjectExtensions::FindDeep(PlayerInfo, child, true))
            if (auto t = c->GetComponent<Platform::Text>(); t && t->text != text) t->text = text;
    };
    write("Name", name);
    write("Rank", std::to_string(rank));
}

void FieldPlayer::Battle_Enter() {
    PlayAnimation(AnimState::idle);
    if (!fieldPlayerVO) return;
    // Tested from the widest call to the narrowest: a battle open to anyone shows that smoke even
    // if the guild test would hold too.
    if (fieldPlayerVO->IsJoinAnyOne()) StartSmoke(SmokeMode::HelpAll);
    else if (fieldPlayerVO->IsJoinOnlyGuildMember()) StartSmoke(SmokeMode::HelpGuild);
    else StartSmoke(SmokeMode::Battle);
}

void FieldPlayer::Battle_Update() {
    if (!fieldPlayerVO) return;
    if (!fieldPlayerVO->IsBattle()) {
        ChangeState(State::Ready);
        return;
    }
    // Who may help changed: the smoke says so. An open call for help stays as it is.
    if (smokeMode == SmokeMode::Battle && fieldPlayerVO->IsJoinOnlyGuildMember()) StartSmoke(SmokeMode::HelpGuild);
    else if (smokeMode == SmokeMode::HelpGuild && !fieldPlayerVO->IsSameGuild()) StartSmoke(SmokeMode::Battle);
    // Asked again here because a battle may become joinable after it began.
    CheckChaseJoin();
}

void FieldPlayer::StartSmoke(SmokeMode mode) {
    // Must come before the new mode is stored, since StopSmoke sets the mode back to None.
    StopSmoke();
    smokeMode = mode;
    const char* asset = mode == SmokeMode::HelpAll     ? HelpAllSmokeAssetName
                        : mode == SmokeMode::HelpGuild ? HelpGuildSmokeAssetName
                                                       : BattleSmokeAssetName;
    const char* name = mode == SmokeMode::HelpAll ? "救援要請中" : mode == SmokeMode::HelpGuild ? "ギルド救援要請中" : "バトル中";
    auto root = GetRootTransform();
    // The model moves beneath the player's object, so the smoke needs the difference between the
    // two: an object at (1, 0, 0) and a root at (5, 1, 2) give (4, 1, 2).
    const glm::vec3 at = root ? root->transform().position() - object()->transform().position() : glm::vec3(0.0f);
    auto weak = Weak();
    Common::LoopUnitFx::Create(asset, object(), at, name, [weak, mode](const std::shared_ptr<Common::LoopUnitFx>& fx) {
        auto self = weak.lock();
        // A smoke that loads after its battle ended or another smoke replaced it goes at once.
        if (!self || self->destroyed() || self->CurrentState() != State::Battle || self->smokeMode != mode) {
            if (fx) fx->Stop(0.0f);
            return;
        }
        self->smokeEffect = fx;
    });
}

void FieldPlayer::StopSmoke() {
    if (auto fx = smokeEffect.lock(); fx && !fx->destroyed()) fx->Stop(0.0f);
    smokeEffect.reset();
    // Also reaches a smoke that is still loading: its callback finds a mode other than its own and
    // stops the effect.
    smokeMode = SmokeMode::None;
}

// Shows the motion another player reported. Poses and emotes are plain animations, while gathering
// is handed to the gimmick near the avatar. PlayMotion_Update calls this again, without a state
// change, when the reported motion changes on the spot.
void FieldPlayer::PlayMotion_Enter() {
    if (!fieldPlayerVO) return;
    pos = fieldPlayerVO->pos;
    playingMotion = fieldPlayerVO->motion;
    switch (playingMotion) {
        case FieldMotion::CHEERING:
        case FieldMotion::SITTING:
        case FieldMotion::STANDING:
        case FieldMotion::PRODUCE:
        case FieldMotion::BOW:
        case FieldMotion::POINT:
        case FieldMotion::WAVE:
        case FieldMotion::DADA:
        case FieldMotion::HAPPY:
        case FieldMotion::BASHFULLY:
        case FieldMotion::UMBRELLA:
            // The server already knows: nothing is sent for another player.
            if (fieldActor && !fieldActor->destroyed()) fieldActor->PlayAnimation(AnimOf(playingMotion));
            break;
        default: {
            // A gathering is shown on the nearest object of its kind, as working it does.
            auto gimmick = Scenes::Field::Gimmicks::GetGimmickFromPosition(GetPosition());
            if (!gimmick) break;
            using Type = Scenes::Field::GimmickType;
            const Type t = gimmick->Type();
            // The kind of object must match the motion. An avatar reported as mining beside a tree
            // shows nothing.
            const bool fits = (playingMotion == FieldMotion::MINING && t == Type::Deposits) ||
                              (playingMotion == FieldMotion::HARVESTING && t == Type::Bush) ||
                              (playingMotion == FieldMotion::FELLING && t == Type::Tree) ||
                              (playingMotion == FieldMotion::FISHING && t == Type::FishingSpot);
            if (!fits) break;
            gimmick->OnTapped(std::static_pointer_cast<FieldPlayer>(shared_from_this()));
            // Used up once the gimmick has taken over. Other_Ready_Update enters PlayMotion for
            // any motion but NONE, so leaving it would start the same gathering again on the
            // return to Ready.
            fieldPlayerVO->motion = FieldMotion::NONE;
            break;
        }
    }
}

void FieldPlayer::PlayMotion_Update() {
    if (!fieldPlayerVO) return;
    if (CheckModelChange() || CheckBattle()) return;
    // The stored position is left as it was, so Ready still sees the difference and, once no
    // motion is reported, walks the avatar there.
    if (fieldPlayerVO->pos != pos) ChangeState(State::Ready);
    else if (fieldPlayerVO->motion != playingMotion) PlayMotion_Enter();
}

// Writes the model's position and heading into fieldPlayerVO and sends them, at most once per
// SendMoveInterval. Forcing skips the interval but not the need for a model. If the interval were
// 0.5 s and the last send at 10.0, an ordinary call at 10.3 would be dropped and a forced one
// sent.
void FieldPlayer::SendMoveCommand(bool force) {
    const double now = GameEnvironment::Root().RealtimeSinceStartup();
    if (!force && now < lastSendMoveInterval + SendMoveInterval) return;
    if (!fieldPlayerVO || !model) return;
    const auto p = model->transform().localPosition();
    fieldPlayerVO->pos = p;
    fieldPlayerVO->pos_x = p.x;
    fieldPlayerVO->pos_y = p.y;
    fieldPlayerVO->pos_z = p.z;
    fieldPlayerVO->direction = model->transform().localEulerAngles().y;
    Scenes::Field::FieldAlias::fieldWSProxy().SendMoveCommand(static_cast<float>(fieldPlayerVO->direction), p.x, p.y,
                                                             p.z);
    // Forced sends count as well, so the next ordinary one waits a full interval from here.
    lastSendMoveInterval = now;
}

// Plays an animation and, for the own avatar, first tells the server the matching motion with the
// target's id, or 0 without a target. An animation that is not in the table is played without
// being reported. With no live model nothing plays and the callback is not called.
void FieldPlayer::PlayAnimation(AnimState animState, std::function<void()> callback) {
    if (IsMyPlayer()) {
        for (const auto& [motion, anim] : motionDictionary) {
            // Several motions may share an animation and the first wins: idle is reported as
            // STANDING, not as NONE.
            if (anim != animState) continue;
            auto target = targetFieldPlayer.lock();
            Scenes::Field::FieldAlias::fieldWSProxy().SendMotionCommand(static_cast<int>(motion),
                                                                       target ? target->id() : 0);
            break;
        }
    }
    if (fieldActor && !fieldActor->destroyed()) fieldActor->PlayAnimation(animState, std::move(callback));
}

Platform::Routine FieldPlayer::PlayAnimationRoutine(AnimState animState, std::string voice) {
    auto weak = Weak();
    // Shared with the callback, which may still be held by the model after this routine has ended.
    auto done = std::make_shared<bool>(false);
    PlayAnimation(animState, [done] { *done = true; });
    if (!voice.empty()) PlayVoice(voice);
    // Ends with the animation, or with the avatar.
    while (!*done) {
        co_await Platform::NextFrame();
        auto self = weak.lock();
        // Without this the wait would go on forever when the model is destroyed or replaced by
        // none, because the callback then may not come.
        if (!self || self->destroyed() || !self->fieldActor || self->fieldActor->destroyed()) co_return;
    }
}

void FieldPlayer::PlayVoice(const std::string& suffix) {
    // LoadVoice fills the container for the own avatar alone, so other avatars stay silent here,
    // as does the own one until its set has loaded.
    if (!voiceContainer || suffix.empty() || !fieldPlayerVO) return;
    voiceContainer->Play(fieldPlayerVO->voice_asset_name, suffix);
}

Platform::Routine FieldPlayer::SetLookAtTarget(const std::shared_ptr<Platform::SceneObject>& target) {
    auto look = model ? model->GetComponent<Core::Util::LookAtTarget>() : nullptr;
    // A missing model or component gives an empty routine: there is no turn to carry out.
    if (!look) return {};
    return look->SetLookAtTarget(target);
}

void FieldPlayer::ResetLookAtTarget() {
    // Without a target the turn has nothing to do: the routine need not run.
    auto clear = SetLookAtTarget(nullptr);
    (void)clear;
}

void FieldPlayer::Sitting_Enter() {
    if (auto sounds = Core::Sound::SESoundAssets::Instance()) sounds->PlaySECharaRest();
    auto anim = AnimOf(FieldMotion::SITTING);
    // Without a favourite among the player's units the plain pose is kept.
    const auto& me = VO::PlayerState::MyPlayer();
    std::shared_ptr<VO::UnitVO> favourite;
    if (me)
        for (const auto& unit : VO::UnitVOs::List())
            if (unit && unit->unit_code == me->favorite_unit_code) {
                favourite = unit;
                break;
            }
    // The umbrella pose takes a favourite above grade 6 and a draw of at most 5. Grade 7 with a
    // draw of 3 gets it; grade 6 keeps the plain pose whatever the draw.
    if (favourite && favourite->grade > 6 && DrawOneToNine() <= 5) anim = AnimOf(FieldMotion::UMBRELLA);
    PlayAnimation(anim);
    progressTime = 0.0f;
    PlayVoice(Core::Sound::SoundConstants::VO_REST);
    randomVoiceCounter = RANDOM_VOICE_TIME;
}

void FieldPlayer::Sitting_Update() {
    if (CheckModelChange()) return;
    if (IsMoved()) ChangeState(State::Ready);
    progressTime += Platform::Loop::Instance().deltaTime();
    // Each time RecoveryInterval has passed, the party's units recover MP and the count starts
    // again from zero.
    if (progressTime > RecoveryInterval) {
        progressTime = 0.0f;
        for (const auto& unit : VO::PartyVOs::GetAllUnitVOs())
            if (unit) unit->RecoveryMp();
    }
    // Counts down to the next random line. Sitting_Enter sets it to the full time, so the resting
    // voice is not followed at once by another.
    randomVoiceCounter -= Platform::Loop::Instance().deltaTime();
    if (randomVoiceCounter <= 0.0f) {
        randomVoiceCounter = RANDOM_VOICE_TIME;
        PlayVoice(Core::Sound::SoundConstants::GetRandom(fieldRandomVoice()));
    }
}

void FieldPlayer::Sitting_Exit() {
    // During a model change the avatar has not stood up: it returns to Sitting once the new model
    // is there, so neither Standing nor the end of the motion is sent.
    if (IsModelChange) return;
    auto field = Proxy::CurrentData::CurrentFieldVO();
    if (field && field->IsField()) Proxy::FieldActionProxy().Standing();
    Scenes::Field::FieldAlias::fieldWSProxy().SendMotionCommand(static_cast<int>(FieldMotion::NONE));
}

void FieldPlayer::Cheering(const std::shared_ptr<FieldPlayer>& target) {
    // Stored before the change of state, because Cheering_Enter reads it.
    targetFieldPlayer = target;
    ChangeState(State::Cheering);
}

// Tapping the own avatar opens the emote window. Tapping another one makes the acting avatar cheer
// for it or, if it is fighting, ask to join its battle; when that battle cannot be joined, the tap
// has no effect.
void FieldPlayer::OnTapped(const std::shared_ptr<FieldPlayer>& actionFieldPlayer) {
    auto self = std::static_pointer_cast<FieldPlayer>(shared_from_this());
    if (IsMyPlayer()) {
        auto ui = Scenes::Field::FieldUIManager::Instance();
        if (!ui) return;
        if (PlayerInfo) PlayerInfo->SetActive(ui->IsEmotionWindow());
        auto weak = Weak();
        ui->CreateEmotionWindow([weak](int index) {
            if (auto me = weak.lock(); me && !me->destroyed()) me->OnClickEmotion(index);
        });
        return;
    }
    if (!actionFieldPlayer || actionFieldPlayer == self) return;
    if (CurrentState() != State::Battle) actionFieldPlayer->Cheering(self);
    else if (fieldPlayerVO && fieldPlayerVO->IsPossibleJoinBattle()) actionFieldPlayer->JoinBattle(self);
}

void FieldPlayer::OnClickEmotion(int index) {
    // TappedAction_Enter reads the index, so it has to be stored before the state changes.
    emotionIndex = index;
    ChangeState(State::TappedAction);
    if (auto ui = Scenes::Field::FieldUIManager::Instance()) ui->HideEmotionWindow();
    if (PlayerInfo) PlayerInfo->SetActive(true);
}

void FieldPlayer::TappedAction_Enter() {
    // A negative index turns into a very large unsigned value, so the one comparison catches it
    // too and idle is played.
    const auto i = static_cast<size_t>(emotionIndex);
    const AnimState emote = i < emotionList.size() ? emotionList[i] : AnimState::idle;
    auto weak = Weak();
    PlayAnimation(emote, [weak] {
        // If the avatar was drawn into another state meanwhile, the end of the emote must not pull
        // it back to Ready.
        if (auto s = weak.lock(); s && !s->destroyed() && s->CurrentState() == State::TappedAction)
            s->ChangeState(State::Ready);
    });
    if (auto input = Scenes::Field::InputController::Instance()) input->Lock();
}

// Asks the player before joining. The answer comes later, when either avatar may be gone, so both
// are held weakly and looked up again in the callback.
void FieldPlayer::JoinBattle(const std::shared_ptr<FieldPlayer>& target) {
    auto ui = Scenes::Field::FieldUIManager::Instance();
    if (!ui || !target) return;
    // The fighting avatar is named after its player followed by "(Battle)".
    std::string name = target->object() ? target->object()->name() : target->GetName();
    // "Ann(Battle)" is shown as "Ann"; a name without the suffix stays as it is.
    if (const auto at = name.find("(Battle)"); at != std::string::npos) name.erase(at, std::string("(Battle)").size());
    auto weak = Weak();
    std::weak_ptr<FieldPlayer> weakTarget = target;
    ui->OpenConfirmJoinBattle(name, [weak, weakTarget] {
        auto self = weak.lock();
        auto field = FieldSceneController::Instance();
        if (!self || self->destroyed() || !field) return;
        // The avatar leaves for Encount after the field has accepted the join; a refusal leaves
        // its state alone.
        if (field->JoinBattle(weakTarget.lock(), self)) self->ChangeStateEncount();
    });
}

// Joins without the question, for the chase in CheckChaseJoin. As in JoinBattle, the state changes
// just when the field accepts.
void FieldPlayer::ForceJoinBattle(const std::shared_ptr<FieldPlayer>& target) {
    auto field = FieldSceneController::Instance();
    auto self = std::static_pointer_cast<FieldPlayer>(shared_from_this());
    if (field && field->JoinBattle(target, self)) ChangeStateEncount();
}

// Turns towards the target, reports the cheer and plays it, then returns to Ready when the
// animation ends. Without a target the turn and the report are left out and the animation still
// plays.
Platform::Routine FieldPlayer::Cheering_Enter() {
    auto weak = Weak();
    PlayAnimation(AnimState::idle);
    auto target = targetFieldPlayer.lock();
    if (target && target->model) {
        auto turn = SetLookAtTarget(target->model);
        // Waits until the turn is finished, so the cheer starts facing the target.
        co_await turn;
    }
    auto self = weak.lock();
    if (!self || self->destroyed()) co_return;
    // Looked up again, since the target may have left during the turn.
    target = self->targetFieldPlayer.lock();
    auto field = Proxy::CurrentData::CurrentFieldVO();
    if (target && field && field->IsField()) Proxy::FieldActionProxy().Cheering(target->id());
    self->PlayAnimation(AnimOf(FieldMotion::CHEERING), [weak] {
        if (auto s = weak.lock(); s && !s->destroyed() && s->CurrentState() == State::Cheering) s->ChangeState(State::Ready);
    });
    // Cleared after PlayAnimation, which sends the target's id along with the motion; clearing it
    // earlier would send 0. Later motions then carry no target.
    self->targetFieldPlayer.reset();
}

// Plays the exit effect, hides the avatar after ExitFrame frames and moves on to Finish. The
// player is looked up again after each wait.
Platform::Routine FieldPlayer::Leave_Enter() {
    auto weak = Weak();
    PlayAnimation(AnimState::idle);
    PlayEffect(ExitEffect, ExitEffectName);
    for (int i = 0; i < ExitFrame; ++i) co_await Platform::NextFrame();
    if (auto self = weak.lock(); self && !self->destroyed()) self->SetObjectActive(false);
    // Finish destroys the whole object, so this holds that off for two more seconds after the
    // model has been hidden.
    co_await Platform::WaitForSeconds(2.0);
    if (auto self = weak.lock(); self && !self->destroyed()) self->ChangeState(State::Finish);
}

void FieldPlayer::Finish_Enter() {
    // Unlinks the data from this avatar first, because the data object may live on after the
    // avatar is destroyed.
    if (fieldPlayerVO) fieldPlayerVO->SetInstance({});
    if (auto go = object()) Platform::Destroy(go);
}

}  // namespace Quillmere::Voranth2
