/*
 * Adds what differs between player and enemy units to the state machine they share through
 * BattleUnit. Initialize stores the record and starts loading the model; SetupModel equips the
 * unit once that arrives, and OnEnterState with the Tick methods carries it from the start
 * presentation to defeat. Snapshots and buff notices pass through the base class first and then
 * update the side's own values, such as turn times for players or the barrier for enemies. Models,
 * voices and effects arrive by callback, so a callback that returns to a unit first checks that
 * the unit still exists. Without a scene no model is loaded, but the records are still kept up to
 * date.
 */
#include "battle/units/SideUnits.h"

#include <algorithm>
#include <functional>
#include <map>

#include "actors/ModelInfo.h"
#include "actors/UnitActor.h"
#include "actors/UnitFx.h"
#include "battle/flow/BattleAlias.h"
#include "battle/flow/BattleSceneController.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/flow/EffectConstants.h"
#include "core/sound/SoundConstants.h"
#include "core/sound/VoiceContainer.h"
#include "core/util/SceneObjectExtension.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/DelayedDestroy.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Battle::Units {

using AnimState = Common::UnitConstants::AnimState;
using Group = CameraManager::Group;

namespace {
constexpr int LimitBreakDirectionLayer = 21;

// Turns a captured exception into text for the log. A null pointer skips the rethrow and an
// exception not derived from std::exception is swallowed, so both end as "unknown error".
std::string Why(const std::exception_ptr& e) {
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return "unknown error";
}

// Searches depth first: a child's whole subtree is tried before its next sibling, so a deep match
// under the first child wins over a direct child further on. The root's own name is not compared,
// and a null root gives null.
std::shared_ptr<Platform::SceneObject> FindDescendant(const std::shared_ptr<Platform::SceneObject>& root,
                                                      const std::string& name) {
    if (!root) return nullptr;
    for (const auto& child : root->children()) {
        if (child->name() == name) return child;
        if (auto found = FindDescendant(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// --- player units --------------------------------------------------------------------------

void PlayerBattleUnit::Initialize(std::shared_ptr<VO::PlayerBattleUnitVO> vo) {
    // The same record is held twice, as the typed _vo and as the base class's BattleUnitVO. The
    // copy has to come before the move, which empties vo.
    _vo = vo;
    BattleUnitVO = std::move(vo);
    BuffFrame = std::make_unique<BattleBuffFrame>();
    if (unitObject) SetObjectActive(true);
    LoadModel();
    LoadVoice();
}

void MyPlayerBattleUnit::Initialize(std::shared_ptr<VO::PlayerBattleUnitVO> vo) {
    PlayerBattleUnit::Initialize(std::move(vo));
    // The base Initialize makes a new frame each time, so this flag can only be set after it.
    if (BuffFrame) BuffFrame->iconParentActive = false;
}

bool PlayerBattleUnit::WantsVoice() const { return _vo && _vo->HasVoice() && _vo->IsSelf(); }

void PlayerBattleUnit::LoadVoice() {
    // Other players' units stay silent; a set still loading for an earlier record is outdated.
    const uint64_t load = ++_voiceLoad;
    // The old set goes at once, before the voice check, so a unit given a record without a voice
    // does not keep the earlier one.
    voiceContainer.reset();
    if (!WantsVoice()) return;
    std::weak_ptr<BattleUnit> weak = weak_from_this();
    Core::Sound::VoiceContainer::LoadSet(_vo->voice_asset_name(), VoiceSet,
                                         [weak, load](std::shared_ptr<Core::Sound::VoiceContainer> container) {
                                             // The weak pointer lets a unit disappear while its
                                             // set loads. The number settles overlapping loads: if
                                             // a second call raises _voiceLoad to 2, the first
                                             // answer still carries 1 and is dropped, even when it
                                             // arrives last. The cast is sound because the pointer
                                             // was taken from a PlayerBattleUnit.
                                             auto self = std::static_pointer_cast<PlayerBattleUnit>(weak.lock());
                                             if (!self || load != self->_voiceLoad) return;
                                             self->voiceContainer = std::move(container);
                                         });
}

void PlayerBattleUnit::PlayVoice(const std::string& voiceSuffix) {
    if (!WantsVoice() || voiceSuffix.empty()) return;
    // Recorded even while the set is still loading. In that case nothing sounds and the line is
    // not queued for later. The suffix "ogi_01" gives the asset name followed by "_ogi_01".
    lastVoice = _vo->voice_asset_name() + "_" + voiceSuffix;
    if (voiceContainer) voiceContainer->Play(_vo->voice_asset_name(), voiceSuffix);
}

const std::vector<std::string>& PlayerBattleUnit::startVoice() {
    static const std::vector<std::string> suffixes{"battle_01", "battle_02", "battle_03"};
    return suffixes;
}
const std::vector<std::string>& PlayerBattleUnit::winVoice() {
    static const std::vector<std::string> suffixes{"battle_04", "battle_05", "battle_06"};
    return suffixes;
}
const std::vector<std::string>& PlayerBattleUnit::limitBreakVoice() {
    static const std::vector<std::string> suffixes{"ogi_01", "ogi_02", "ogi_03"};
    return suffixes;
}

void PlayerBattleUnit::PlayStartVoice() { PlayVoice(Core::Sound::SoundConstants::GetRandom(startVoice())); }
void PlayerBattleUnit::PlayWinVoice() { PlayVoice(Core::Sound::SoundConstants::GetRandom(winVoice())); }
void PlayerBattleUnit::PlayLimitBreakVoice() { PlayVoice(Core::Sound::SoundConstants::GetRandom(limitBreakVoice())); }

// Starts the load and returns; the model arrives later through OnModelLoaded. The callbacks hold a
// weak pointer and a copy of the name, so a pending load neither keeps the unit alive nor reads
// from it when reporting a failure.
void PlayerBattleUnit::LoadModel() {
    if (!scene || !_vo) return;
    std::weak_ptr<BattleUnit> weak = weak_from_this();
    const auto name = GetName();
    Common::UnitActor::Create(_vo->asset_name(), _vo->weapon_asset_name(), _vo->role(), _vo->unit_hair_color_code())
        .Then([weak](const std::shared_ptr<Common::UnitActor>& actor) { OnModelLoaded(weak, actor); })
        .Catch([name](std::exception_ptr e) {
            // The unit stays in Init, unseen, and ignores hits.
            Platform::Log::Warning("[PlayerBattleUnit] no model for " + name + ": " + Why(e));
        });
}

void PlayerBattleUnit::SetupModel(const std::shared_ptr<Common::UnitActor>& actor) {
    SetupModelCmn(actor);
    // The common set-up can leave the unit without an actor, and everything below builds on one.
    if (!BattleActor) return;
    // The copy the limit-break show plays with, kept inactive until then.
    if (auto controller = LimitBreakController::Instance()) {
        // The copy hangs under the limit-break controller, not under this unit, which is why
        // DeleteModel has to destroy it separately.
        DirectionModel = Platform::Instantiate(BattleActor->object(), controller->object());
        if (DirectionModel) {
            DirectionModel->SetActive(false);
            ::SceneObjectExtension::SetLayer(DirectionModel, LimitBreakDirectionLayer, true);
            // The copy brings along the local position of the original, so it is put back to the
            // controller's origin.
            DirectionModel->transform().setLocalPosition(glm::vec3(0.0f));
        }
    }
    if (unitObject) {
        // An existing body is reused, so setting up a model again does not add a second one.
        // Kinematic and without gravity, the unit moves by its transform alone and physics neither
        // drops nor pushes it.
        auto body = unitObject->GetComponent<Platform::Rigidbody>();
        if (!body) body = unitObject->AddComponent<Platform::Rigidbody>();
        body->useGravity = false;
        body->isKinematic = true;
    }
}

void PlayerBattleUnit::DeleteModel() {
    BattleUnit::DeleteModel();
    if (DirectionModel) {
        Platform::Destroy(DirectionModel);
        DirectionModel.reset();
    }
}

// Returns false for a unit without a place: silently for party position -1, with a warning for
// other values outside 0 to 2 or a negative formation index, and also when the scene has no node
// for the pair. The warning stops once the unit has been placed. Without a scene it returns true
// but places nothing and leaves `placed` as it was.
bool PlayerBattleUnit::SetupPosition() {
    if (!_vo || _vo->partyPosition == -1) return false;
    if (_vo->partyPosition < 0 || _vo->partyPosition > 2 || _vo->formationIndex < 0) {
        if (!placed) Platform::Log::Warning("[PlayerBattleUnit] " + GetName() + " has no place in the formations");
        return false;
    }
    if (!scene) return true;
    auto node = scene->GetUnitInitializeTransform(_vo->partyPosition, _vo->formationIndex);
    if (!node) return false;
    // The model's baseOffset raises the standing point. Before the model arrives the offset is 0,
    // so the height is right for the model only when this runs after SetupModel.
    const float offset = BattleActor ? BattleActor->baseOffset : 0.0f;
    BasePosition = node->transform().position() + glm::vec3(0.0f, offset, 0.0f);
    if (unitObject) {
        auto& t = unitObject->transform();
        t.setLocalPosition(BasePosition);
        t.setLocalRotation(node->transform().rotation());
        t.setLocalScale(glm::vec3(MasterScale()));
    }
    placed = true;
    if (auto hud = BattleUIManager::Instance()) {
        if (_vo->IsMainParty())
            unitGauge = hud->CreateMainPlayerUnitGauge(_vo);
        else
            unitGauge = hud->CreateSubPlayerUnitGauge(_vo);
    }
    // The HUD may be absent or give no gauge, so the gauge is tested before use. The buff icons
    // live on the gauge's layer and can be attached only once it exists.
    if (Platform::IsAlive(unitGauge)) {
        unitGauge->SetShown(true);
        if (BuffFrame) BuffFrame->buffIconParent(unitGauge->BuffLayer());
    }
    if (Platform::IsAlive(unitInfo)) unitInfo->object()->SetActive(true);
    return true;
}

bool PlayerBattleUnit::ApplySnapshot(const Unit& unit, bool changeActiveFlag) {
    // A snapshot the base class refuses leaves the turn times and abilities untouched.
    if (!BattleUnit::ApplySnapshot(unit, changeActiveFlag)) return false;
    _vo->until_next_turn = unit.until_next_turn;
    _vo->atb_total_msec = unit.atb_total_msec;
    // Called after both new values are in the record, as ResetLeftSec below is called after
    // left_msec.
    _vo->ResetNextTurnSec();
    AbilityInfo(unit.ability_info);
    return true;
}

void PlayerBattleUnit::AbilityInfo(const std::vector<std::shared_ptr<Ability>>& abilities) {
    for (const auto& a : abilities) {
        if (!a) continue;
        auto ability = _vo->GetBattleActiveAbilityVO(a->code);
        if (!ability) continue;
        // Zero stays zero, so a ready ability is not held back by the added time. With a recast of
        // 10 seconds, 4000 becomes 4100, while 9950 would become 10050 and is cut to 10000.
        if (a->left_msec == 0) {
            ability->left_msec = 0;
        } else {
            // The client adds 100 ms to what the server reports, never past the recast.
            ability->left_msec = std::min(a->left_msec + 100, ability->recast_sec() * 1000);
        }
        ability->ResetLeftSec();
    }
}

bool PlayerBattleUnit::Action(const std::shared_ptr<ActionInfo>& info) {
    // The base's answer is only passed back. An ability's id is noted in the player detail whether
    // or not the action was accepted.
    const bool accepted = BattleUnit::Action(info);
    if (info && info->action && info->action->isAbilityAction())
        if (auto scene = BattleAlias::currentBattle())
            if (auto& detail = scene->myPlayerDetail()) detail->AddCastedAbilityIdIfNeeded(info->action->id);
    return accepted;
}

void PlayerBattleUnit::BuffNotify(const std::shared_ptr<Buff>& buff) {
    BattleUnit::BuffNotify(buff);
    // The frame is gone once the unit has left or its defeat has ended, but notices may still
    // come, hence the test.
    if (BuffFrame) BuffFrame->BuffNotify(buff);
}

std::string PlayerBattleUnit::NameAndStateName() const {
    return (_vo ? _vo->player_name : std::string()) + ":" + BattleUnit::NameAndStateName();
}

AnimState PlayerBattleUnit::AnimationDamage() const {
    // A unit in the forward position guards when hit; others, and a unit without a record, play
    // the damage motion.
    return _vo && _vo->IsForward() ? AnimState::guard : AnimState::damage;
}

void PlayerBattleUnit::RemoveBuffFrame() { BuffFrame.reset(); }

void PlayerBattleUnit::OnEnterState(State state) {
    switch (state) {
        case State::Inited: {
            auto& battle = BattleAlias::currentBattleVO();
            // The unit waits in Inited only if IsOwner() holds, its player_id equals the battle's
            // owner_id and the start presentation has not begun. In every other case it moves on
            // at once. ChangeState is called from inside this handler, so it returns straight
            // after and the base handler is not run for Inited.
            const bool ownersUnitAtHome = battle && battle->IsOwner() && _vo && _vo->player_id == battle->owner_id;
            // One that comes after the start presentation began would wait for it forever.
            const bool startBegun = scene && scene->startDirectionBegun;
            if (!ownersUnitAtHome || startBegun) ChangeState(State::StartDirection);
            return;
        }
        case State::StartDirection:
            // The camera target is set to the model's centre height, scaled like the model: a
            // centre of 1.0 at scale 1.5 puts it 1.5 above the model's position. Main party units
            // join both the player and the enemy groups, so they stay in frame in either view;
            // other units count only towards the view of all units.
            if (BattleActor && GroupTarget) {
                GroupTarget->transform().setPosition(
                    BattleActor->transform().position() +
                    glm::vec3(0.0f, BattleActor->GroupTargetCenter * MasterScale(), 0.0f));
                auto& camera = CameraManager::Instance();
                if (_vo && _vo->IsMainParty()) {
                    camera.AddGroupTarget(Group::Player, GroupTarget, TargetSize());
                    camera.AddGroupTarget(Group::Enemy, GroupTarget, TargetSize());
                }
                camera.AddGroupTarget(Group::AllUnits, GroupTarget, TargetSize());
            }
            break;
        case State::Leave:
            BattleUnit::OnEnterState(state);
            RemoveBuffFrame();
            return;
        case State::BattleDeadEnd:
            BattleUnit::OnEnterState(state);
            RemoveBuffFrame();
            if (unitObject)
                if (auto own = unitObject->GetComponentInParent<OwnPartyEffect>(true)) own->Hide();
            // Without this the camera would keep framing a unit that has been defeated.
            if (GroupTarget) CameraManager::Instance().RemoveGroupTarget(GroupTarget);
            return;
        default:
            break;
    }
    BattleUnit::OnEnterState(state);
}

void PlayerBattleUnit::PlayAnimationStart() { PlayMotionThen(AnimState::start, State::StartDirection, State::StartDirectionEnd); }

void PlayerBattleUnit::WinMotion() { PlayMotionThen(AnimState::win, State::WinDirection, State::Finish); }

void PlayerBattleUnit::Tick(float deltaTime, bool canTimeUpdate) {
    // The base tick runs even while time is held, so motions and states go on. The record's timers
    // advance only if both the caller's flag and the unit's own CanTimeUpdate() allow it.
    BattleUnit::Tick(deltaTime);
    if (canTimeUpdate && CanTimeUpdate() && _vo) _vo->UpdateDeltaTime(deltaTime);
}

AnimState PlayerBattleUnit::GetAttackMotion(int playerMotion) {
    static const std::map<int, AnimState> motions{
        {1, AnimState::attack_normal}, {11, AnimState::attack_1}, {12, AnimState::attack_2}, {13, AnimState::attack_3}};
    // Numbers outside the table fall back to the normal attack: 12 gives attack_2, 14 gives
    // attack_normal.
    auto it = motions.find(playerMotion);
    return it == motions.end() ? AnimState::attack_normal : it->second;
}

// --- enemies -------------------------------------------------------------------------------

void EnemyBattleUnit::Initialize(std::shared_ptr<VO::EnemyBattleUnitVO> vo, bool bigGauge) {
    _vo = vo;
    BattleUnitVO = std::move(vo);
    BuffFrame = std::make_unique<BattleBuffFrame>();
    // A hidden enemy still loads its model at the end of this method, so it can be ready by the
    // time a snapshot shows it.
    if (!_vo->active) {
        SetObjectActive(false);
        // Hidden until a snapshot shows it; its states start from Init then.
        DeferStateMachine();
    }
    if (_vo->hasBarrier) {
        barrierShown = true;
        barrierText = "属性障壁";
        // Runs before any model exists. A record whose barrier value is already negative breaks
        // the barrier here without an effect, and SetupModel's callback then finds barrierBreaked
        // set.
        UpdateBarrier();
    }
    if (bigGauge) {
        hideInRaidActive = false;
        // FindDescendant accepts a null root, so a unit without an object passes through here.
        if (auto hide = FindDescendant(unitObject, "HideInRaid")) hide->SetActive(false);
    }
    LoadModel();
}

float EnemyBattleUnit::MasterScale() const {
    const double scale = _vo ? _vo->scale() : 0.0;
    // A row without a scale draws the model at its own size.
    return scale > 0.0 ? static_cast<float>(scale) : 1.0f;
}

void EnemyBattleUnit::LoadModel() {
    if (!scene || !_vo) return;
    std::weak_ptr<BattleUnit> weak = weak_from_this();
    const auto name = _vo->asset_name();
    auto done = [weak](const std::shared_ptr<Common::UnitActor>& actor) { OnModelLoaded(weak, actor); };
    auto failed = [name](std::exception_ptr e) {
        Platform::Log::Warning("[EnemyBattleUnit] no model for " + name + ": " + Why(e));
    };
    // Enemies whose asset name appears in this list are built as lumivane with the listed role;
    // all others are built as ordinary enemies. Both ways share the same success and failure
    // handlers.
    const auto& list = Common::ModelInfo::enPcInfoList();
    auto entry = std::find_if(list.begin(), list.end(), [&](const Common::PcInfo& p) { return p.AssetName == name; });
    if (entry != list.end())
        Common::UnitActor::CreateEnLumivane(name, _vo->weapon_asset_name(), entry->Role).Then(done).Catch(failed);
    else
        Common::UnitActor::CreateEnemy(name, _vo->weapon_asset_name()).Then(done).Catch(failed);
}

void EnemyBattleUnit::SetupModel(const std::shared_ptr<Common::UnitActor>& actor) {
    SetupModelCmn(actor);
    if (!BattleActor) return;
    if (_vo->hasBarrier)
        if (auto fx = EffectConstants::GetBarrierFxName(_vo->master ? _vo->master->barrier_attr : 0))
            if (auto root = BattleActor->GetJointRoot()) {
                // The effect may be ready only after this enemy is gone. The callback holds its
                // own reference to the shared flag, which outlives the unit, and must read it
                // before touching self.
                auto alive = _alive;
                auto* self = this;
                Common::SingleUnitFx::Create(
                    *fx, root, "BarrierEffect",
                    [alive, self](const std::shared_ptr<Common::SingleUnitFx>& made) {
                        if (!made || !*alive) return;
                        // The barrier can break while its effect is still loading. BreakBarrier
                        // had nothing to destroy then, so the late effect is stopped here instead
                        // of being kept.
                        if (self->barrierBreaked) {
                            made->Stop(0.0f);
                            return;
                        }
                        made->transform().setLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
                        self->_barrierEffect = made->object();
                    },
                    nullptr);
            }
    if (auto hud = BattleUIManager::Instance()) unitGauge = hud->CreateEnemyUnitGauge(_vo, GetName());
    if (Platform::IsAlive(unitGauge)) {
        // The gauge starts hidden, unlike a player's, which is shown as soon as the unit is
        // placed.
        unitGauge->SetShown(false);
        if (BuffFrame) BuffFrame->buffIconParent(unitGauge->BuffLayer());
    }
}

bool EnemyBattleUnit::ApplySnapshot(const Unit& unit, bool changeActiveFlag) {
    if (!BattleUnit::ApplySnapshot(unit, changeActiveFlag)) return false;
    _vo->real_barrier_hp = unit.real_barrier_hp;
    _vo->max_barrier_hp = unit.max_barrier_hp;
    // Only the number changes here. The enemy moves to the new place when SetInitPosition next
    // reads it.
    _vo->pos = unit.pos;
    // An enemy leaving hides at once; one appearing shows.
    if (_vo->active != objectActive) SetObjectActive(_vo->active);
    if (_vo->hasBarrier) UpdateBarrier();
    return true;
}

void EnemyBattleUnit::BuffNotify(const std::shared_ptr<Buff>& buff) {
    BattleUnit::BuffNotify(buff);
    // Asked after the base class has handled the notice, so the answer takes this buff into
    // account. A stunned enemy loses its charge effect.
    if (HasBuff(EffectType::Stun)) DeleteChargeEffect();
    if (BuffFrame) BuffFrame->BuffNotify(buff);
}

// Derives the shown fill from the record and breaks the barrier when its value turns negative.
// With 300 of 1200 the fill is 0.25; 1500 of 1200 is held at 1. Exactly 0 shows empty without
// breaking. Once broken, the barrier stays broken whatever later snapshots report, and the fill no
// longer changes.
void EnemyBattleUnit::UpdateBarrier() {
    if (barrierBreaked) return;
    // A barrier without a maximum shows empty rather than dividing by zero.
    barrierFill = _vo->max_barrier_hp > 0
                      ? std::clamp(static_cast<float>(_vo->real_barrier_hp) / _vo->max_barrier_hp, 0.0f, 1.0f)
                      : 0.0f;
    if (_vo->real_barrier_hp < 0) BreakBarrier();
}

void EnemyBattleUnit::BreakBarrier() {
    // Set first and tested by UpdateBarrier, which runs every tick; without it the break effect
    // would start again each frame.
    barrierBreaked = true;
    ++barrierBreaks;
    if (_barrierEffect) {
        Platform::Destroy(_barrierEffect);
        _barrierEffect.reset();
    }
    // Without a model the break still counts, but nothing is drawn.
    if (!BattleActor) return;
    if (auto root = BattleActor->GetJointRoot())
        Common::SingleUnitFx::Create(
            BarrierBreakEffect, root, "BreakBarrier",
            [](const std::shared_ptr<Common::SingleUnitFx>& made) {
                if (!made) return;
                made->transform().setLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f));
                // The break effect is removed two seconds after it was made. The callback does not
                // use the enemy, so it needs no check that the enemy still exists.
                Platform::Destroy(made->object(), 2.0f);
            },
            nullptr);
}

void EnemyBattleUnit::SetInitPosition() {
    if (!scene || !_vo) return;
    // Places count from 1 in the record and from 0 in the scene, so pos 1 asks for index 0. If
    // there is no such node, the enemy keeps its earlier place.
    auto node = scene->GetEnemyInitializeTransform(_vo->pos - 1);
    if (!node) return;
    BasePosition = node->transform().position();
    placed = true;
    if (!unitObject) return;
    auto& t = unitObject->transform();
    t.setLocalPosition(BasePosition);
    t.setLocalRotation(node->transform().rotation());
    t.setLocalScale(glm::vec3(MasterScale()));
}

void EnemyBattleUnit::OnEnterState(State state) {
    switch (state) {
        case State::Inited:
            // Enemies never wait for the battle's owner.
            ChangeState(State::StartDirection);
            return;
        case State::StartDirection:
            // Enemies join the enemy group and the group of all units, but not the player group.
            // The appearance effect is attached to the root joint and scaled once it has loaded;
            // its callback captures just the size, so it does not depend on the enemy still
            // existing.
            if (BattleActor && GroupTarget) {
                GroupTarget->transform().setPosition(
                    BattleActor->transform().position() +
                    glm::vec3(0.0f, BattleActor->GroupTargetCenter * MasterScale(), 0.0f));
                auto& camera = CameraManager::Instance();
                camera.AddGroupTarget(Group::Enemy, GroupTarget, TargetSize());
                camera.AddGroupTarget(Group::AllUnits, GroupTarget, TargetSize());
                if (auto root = BattleActor->GetJointRoot()) {
                    const float size = EffectSize(1.5f);
                    Common::SingleUnitFx::Create(
                        AppearanceEffect, root, "UnitPopEffect",
                        [size](const std::shared_ptr<Common::SingleUnitFx>& made) {
                            if (made) Common::UnitFx::SetScale(made, size);
                        },
                        nullptr);
                }
            }
            break;
        case State::BattleDead:
            StopStone();
            // Clears what an earlier defeat may have left, before the base handler starts this
            // one. A negative _hideAt means that no hiding is scheduled.
            _defeatFinished = _defeatShown = false;
            _hideAt = -1.0f;
            break;
        case State::BattleDeadEnd:
            BattleUnit::OnEnterState(state);
            if (GroupTarget) CameraManager::Instance().RemoveGroupTarget(GroupTarget);
            // A dead enemy leaves nothing on screen.
            SetObjectActive(false);
            DeleteModel();
            return;
        default:
            break;
    }
    BattleUnit::OnEnterState(state);
}

void EnemyBattleUnit::TickStartDirection(float deltaTime) {
    // The appearance effect shows for a second before the enemy does.
    if (_stateStep == 0 && _stateTime < 1.0f) return;
    BattleUnit::TickStartDirection(deltaTime);
}

// Defeat runs in two phases. Until OnDownMotionEnd sets _defeatShown, the base class plays the
// fall; after that this method waits for the defeat effect, hides the model at the scheduled time
// and then ends the state.
void EnemyBattleUnit::TickBattleDead(float deltaTime) {
    if (!_defeatShown) {
        BattleUnit::TickBattleDead(deltaTime);
        return;
    }
    if (_hideAt >= 0.0f && _stateTime >= _hideAt) {
        _hideAt = -1.0f;
        SetVisible(false);
    }
    // The effect's end, or a way out should it never end.
    if (_defeatFinished || _stateTime >= _defeatStarted + MotionWaitSec) ChangeState(State::BattleDeadEnd);
}

void EnemyBattleUnit::OnDownMotionEnd() {
    _defeatShown = true;
    _defeatStarted = _stateTime;
    if (Platform::IsAlive(unitGauge)) unitGauge->SetShown(false);
    if (auto hud = BattleUIManager::Instance()) hud->DecrimentEnemyNum();
    // With no model or layer to show the effect on, there is nothing to wait for, and the next
    // tick ends the state.
    if (!BattleActor || !scene || !scene->effectLayer) {
        _defeatFinished = true;
        return;
    }
    auto hip = BattleActor->GetJointHip();
    auto root = BattleActor->GetJointRoot();
    glm::vec3 at = BattleActor->transform().position();
    // The fall can carry the body away from the model's origin, so the effect takes x and z from
    // the hip and its height from the root. With the hip at (1.2, 0.4, 3.0) and the root at height
    // 0.1 it appears at (1.2, 0.1, 3.0). A missing joint leaves the model's own coordinates.
    if (hip) at.x = hip->transform().position().x, at.z = hip->transform().position().z;
    if (root) at.y = root->transform().position().y;
    auto alive = _alive;
    auto* self = this;
    const float size = EffectSize(2.0f);
    // The position is passed relative to the effect layer, so the layer's own position is
    // subtracted. Being on that layer and not on the model, the effect stays visible when the
    // enemy is hidden.
    Common::SingleUnitFx::Create(
        DefeatEffect, scene->effectLayer, at - scene->effectLayer->transform().position(), "DefeatEffect",
        [alive, self, size](const std::shared_ptr<Common::SingleUnitFx>& made) {
            if (!made || !*alive) return;
            Common::UnitFx::SetScale(made, size);
            // The enemy vanishes shortly after the effect appears, which covers the change: an
            // effect made at state time 3.0 hides it at 3.2. If none is made, _hideAt stays
            // negative and the enemy remains visible until the state ends.
            self->_hideAt = self->_stateTime + 0.2f;
        },
        [alive, self] {
            if (*alive) self->_defeatFinished = true;
        });
}

void EnemyBattleUnit::Tick(float deltaTime) {
    BattleUnit::Tick(deltaTime);
    // Repeated each frame, so a barrier value written to the record between snapshots also shows,
    // and a negative one breaks the barrier.
    if (_vo && _vo->hasBarrier) UpdateBarrier();
}

// The same number means different motions for the two kinds of enemy: 11 is Aattack_1 for a
// monster and attack_1 for a dark lumivane. Each kind has its own fallback, so an unknown number
// such as 99 gives Nattack_1 or attack_normal and not a motion from the other kind's set.
AnimState EnemyBattleUnit::GetAttackMotion(int enemyMotion) const {
    static const std::map<int, AnimState> monster{{1, AnimState::Nattack_1}, {2, AnimState::Mattack_1},
                                                  {11, AnimState::Aattack_1}, {12, AnimState::Pattack_1},
                                                  {13, AnimState::Sattack_1}, {21, AnimState::skill_1_actuate}};
    static const std::map<int, AnimState> lumivane{{1, AnimState::attack_normal}, {2, AnimState::cure},
                                                   {11, AnimState::attack_1},     {12, AnimState::attack_2},
                                                   {13, AnimState::attack_3},     {21, AnimState::cure}};
    const bool asUnit = _vo && _vo->IsDarkLumivane();
    const auto& table = asUnit ? lumivane : monster;
    auto it = table.find(enemyMotion);
    if (it != table.end()) return it->second;
    return asUnit ? AnimState::attack_normal : AnimState::Nattack_1;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle::Units
