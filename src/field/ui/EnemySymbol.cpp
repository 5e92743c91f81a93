/*
 * Runs one walking encounter as a state machine, from the load of its model to the destruction of
 * its object. Create enters Init, the loaded model is built in SetupModel, and Pop shows it before
 * Move and Wait take turns. Both of these run CheckEncount every unpaused frame, which ends the
 * walk in a battle, through Encount, or in a removal. Remove goes through the spawner, so that its
 * list and the symbol's state change together, and Vanish then leads to Finish. Loads, waits and
 * battle callbacks can outlast the symbol, so each looks it up again before touching it.
 */
#include "field/ui/EnemySymbol.h"

#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "actors/UnitFx.h"
#include "actors/UnitInfo.h"
#include "core/assets/AssetAddressPaths.h"
#include "core/assets/AssetLoader.h"
#include "core/util/RandomGenerator.h"
#include "field/players/FieldActor.h"
#include "field/players/FieldPlayer.h"
#include "field/players/FieldPlayers.h"
#include "field/scene/FieldAlias.h"
#include "field/scene/FieldSceneController.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/EnemySymbolManager.h"
#include "field/ui/ResidentTemplates.h"
#include "platform/content/TemplateAsset.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}
}  // namespace

// Indexed by the enumerator's value, so the names must stay in the order of State; a value past
// the table gives an empty name.
const char* EnemySymbol::StateName(State state) {
    static constexpr std::array<const char*, 8> names{"None", "Init",    "Pop",    "Move",
                                                      "Wait", "Encount", "Vanish", "Finish"};
    const auto i = static_cast<size_t>(state);
    return i < names.size() ? names[i] : "";
}

float EnemySymbol::MoveTime(ActionPattern pattern) {
    switch (pattern) {
        case ActionPattern::Chase: return 1.0f;
        case ActionPattern::Random: return 2.0f;
    }
    return 1.0f;
}

std::shared_ptr<EnemySymbol> EnemySymbol::Create(const std::shared_ptr<VO::FieldEncountMasterVO>& vo,
                                                 const glm::vec3& popPoint) {
    auto field = FieldSceneController::Instance();
    auto parent = field ? field->PlayerLayer() : nullptr;
    auto object = Platform::SceneObject::Create(vo ? vo->enemy_asset_name : std::string("EnemySymbol"), parent);
    auto symbol = object->AddComponent<EnemySymbol>();
    // The row and the point go in before Init is entered, because its handler reads the asset name
    // and the model is later placed at popPoint.
    symbol->fieldEncountMasterVO = vo;
    symbol->popPoint = popPoint;
    symbol->ChangeState(State::Init);
    return symbol;
}

std::weak_ptr<EnemySymbol> EnemySymbol::Weak() { return std::static_pointer_cast<EnemySymbol>(shared_from_this()); }

// Until this has run there is no machine: ChangeState does nothing and CurrentState reports None.
void EnemySymbol::Awake() {
    fsm = std::make_unique<Platform::StateMachine<State>>(shared_from_this());
    BindStates();
}

void EnemySymbol::OnDestroy() {
    // With the machine gone, a late ChangeState has no effect and CurrentState reports None.
    fsm.reset();
    // The model and the shadow are children and go with the object.
    go.reset();
    fieldActor.reset();
    shadow.reset();
}

void EnemySymbol::ChangeState(State state) {
    if (!fsm) return;
    // Named before the transition, because a handler may change state again from inside it, as
    // Vanish_Enter does with Finish; naming afterwards could put the older state back in the name.
    if (auto o = object()) o->setName(enemy_asset_name() + "(" + StateName(state) + ")");
    fsm->ChangeState(state);
}

void EnemySymbol::BindStates() {
    // The symbol owns the machine and the machine owns these handlers, so a strong pointer in them
    // would let the symbol keep itself alive.
    auto weak = Weak();
    auto on = [weak](void (EnemySymbol::*handler)()) {
        return [weak, handler] {
            if (auto self = weak.lock(); self && !self->destroyed()) (self.get()->*handler)();
        };
    };
    auto& m = *fsm;
    m.OnEnter(State::Init, on(&EnemySymbol::Init_Enter));
    // Bound apart from the others because its handler returns a routine that goes on over several
    // frames; a symbol already gone yields an empty one.
    m.OnEnter(State::Pop, [weak]() -> Platform::Routine {
        if (auto self = weak.lock(); self && !self->destroyed()) return self->Pop_Enter();
        return {};
    });
    m.OnEnter(State::Move, on(&EnemySymbol::Move_Enter));
    m.OnUpdate(State::Move, on(&EnemySymbol::Move_Update));
    m.OnEnter(State::Wait, on(&EnemySymbol::Wait_Enter));
    m.OnUpdate(State::Wait, on(&EnemySymbol::Wait_Update));
    m.OnEnter(State::Encount, on(&EnemySymbol::Encount_Enter));
    m.OnEnter(State::Vanish, on(&EnemySymbol::Vanish_Enter));
    m.OnEnter(State::Finish, on(&EnemySymbol::Finish_Enter));
}

glm::vec3 EnemySymbol::GetPosition() const {
    if (fieldActor && !fieldActor->destroyed()) return fieldActor->transform().localPosition();
    return popPoint;
}

// An avatar whose model is gone counts as no avatar at all; SetDestnation (when chasing) and
// CheckEncount answer a null with Remove.
std::shared_ptr<FieldPlayer> EnemySymbol::Target() const {
    auto target = targetFieldPlayer.lock();
    if (!target || target->destroyed() || !target->model || target->model->destroyed()) return nullptr;
    return target;
}

bool EnemySymbol::IsPause() const {
    auto* manager = EnemySymbolManager::Current();
    return manager && manager->IsPause();
}

void EnemySymbol::Remove() {
    // Held for the whole call, since the spawner drops its own pointer to the symbol before making
    // it vanish.
    auto self = std::static_pointer_cast<EnemySymbol>(shared_from_this());
    if (auto* manager = EnemySymbolManager::Current())
        manager->VanishEnemySymbol(self);
    else
        ChangeState(State::Vanish);
}

// Parented to the player layer and not to the symbol, so the vanish effect is not destroyed along
// with the symbol's object.
void EnemySymbol::PlayEffect(const char* fxName, const char* name) {
    auto field = FieldSceneController::Instance();
    auto parent = field ? field->PlayerLayer() : nullptr;
    Common::SingleUnitFx::Create(fxName, parent, GetPosition(), name, nullptr, nullptr);
}

void EnemySymbol::Init_Enter() {
    targetFieldPlayer = FieldPlayers::GetMyFieldPlayer();
    // Only CheckEncount counts this down, so loading, appearing and pauses do not use up the 10
    // seconds.
    lifeTime = LifeTime;
    const std::string address = Core::AssetAddressPaths::GetEfModelAssetAddress(enemy_asset_name());
    auto* loader = FieldAlias::assetLoader();
    if (!loader) {
        Platform::Log::Warning("[EnemySymbol] no asset loader for " + address);
        // This happens before Create returns, which is why the spawner looks at the state of a new
        // symbol before listing it.
        Remove();
        return;
    }
    Platform::Ref<EnemySymbol> ref(std::static_pointer_cast<EnemySymbol>(shared_from_this()));
    loader->LoadAsset<Platform::TemplateAsset>(address, [ref, address](std::shared_ptr<Platform::TemplateAsset> model) {
        auto self = ref.get();
        // Gone, or vanished while the model was loading.
        if (!self || self->CurrentState() != State::Init) return;
        if (!model) {
            // Left in Init it would hold auto battle for good: it goes instead.
            Platform::Log::Warning("[EnemySymbol] no symbol model at " + address);
            self->Remove();
            return;
        }
        self->SetupModel(model);
    });
}

void EnemySymbol::SetupModel(const std::shared_ptr<Platform::TemplateAsset>& model) {
    try {
        go = model->Instantiate(object());
    } catch (const std::exception& e) {
        Platform::Log::Warning(std::string("[EnemySymbol] the symbol model does not build: ") + e.what());
        go = nullptr;
    }
    if (!go) {
        Remove();
        return;
    }
    go->transform().setLocalPosition(popPoint);
    go->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The model's own actor gives its values to the walking one that replaces it.
    auto actor = go->AddComponent<FieldActor>();
    // The lookup can return the actor just added; without the second test it would be copied onto
    // itself and then destroyed.
    if (auto plain = go->GetComponent<Common::UnitActor>(); plain && plain != actor) {
        actor->Copy(*plain);
        Platform::DestroyImmediate(std::static_pointer_cast<Platform::Component>(plain));
    }
    // Scaled after Copy, so that the copied values cannot overwrite the result: an agent speed of
    // 4 with a row speed of 1.5 gives 6.
    actor->AgentSpeed *= static_cast<float>(speed());
    fieldActor = actor;
    // Model and shadow stay hidden until Pop_Enter shows them, one second into the effect.
    go->SetActive(false);
    if (auto templates = ResidentTemplates::Instance(); templates && templates->ShadowTemplate) {
        shadow = Platform::Instantiate(templates->ShadowTemplate, object());
        if (shadow) {
            if (auto follower = shadow->GetComponent<Common::UnitShadow>()) {
                follower->SetTarget(actor);
                follower->SetSize(ShadowSize);
                follower->SetVisible(true);
            }
            shadow->SetActive(false);
        }
    }
    ChangeState(State::Pop);
}

// The effect plays alone for one second, then the model stands still for another, so walking and
// touching begin about two seconds after the pop starts.
Platform::Routine EnemySymbol::Pop_Enter() {
    auto weak = Weak();
    PlayEffect(PopEffectAssetName, PopEffectName);
    co_await Platform::WaitForSeconds(AppearanceTime);
    auto self = weak.lock();
    if (!self || self->destroyed()) co_return;
    if (self->go) self->go->SetActive(true);
    if (self->shadow) self->shadow->SetActive(true);
    // Released before the second wait; otherwise the suspended routine would keep the symbol alive
    // for that second.
    self.reset();
    co_await Platform::WaitForSeconds(AppearanceTime);
    self = weak.lock();
    if (!self || self->destroyed()) co_return;
    if (auto actor = self->fieldActor) {
        actor->ObstacleAvoidanceType = Platform::ObstacleAvoidanceType::GoodQuality;
        // The agent may already exist with the earlier setting, so it is changed along with the
        // actor's own value.
        if (auto agent = actor->agent.get()) agent->obstacleAvoidanceType = Platform::ObstacleAvoidanceType::GoodQuality;
    }
    self->ChangeState(State::Move);
}

// A destination is chosen once per move, not per frame. Under auto battle none is set, but the
// timer still runs, so the symbol goes on switching between Move and Wait where it stands.
void EnemySymbol::Move_Enter() {
    moveTime = MoveTime(action_pattern());
    // With auto battle the avatar comes to the symbol.
    if (!AutoBattleController::AutoMode()) SetDestnation();
}

void EnemySymbol::Move_Update() {
    if (IsPause()) {
        // The destination is dropped here because Wait_Enter does so only for the Random pattern;
        // a chasing symbol would otherwise walk on through the pause.
        if (fieldActor) fieldActor->ResetDestination();
        ChangeState(State::Wait);
        return;
    }
    // True means the state has already changed, so going on to Wait from here would override the
    // battle or the removal.
    if (CheckEncount()) return;
    moveTime -= Platform::Loop::Instance().deltaTime();
    if (moveTime < 0.0f) ChangeState(State::Wait);
}

void EnemySymbol::Wait_Enter() {
    // Chase keeps its destination and the used-up timer. With moveTime at -0.01 the next unpaused
    // update goes below 0 again and returns to Move, so it aims anew about once a second without
    // stopping. After a pause it first stands out whatever was left of the move.
    if (action_pattern() != ActionPattern::Random) return;
    if (fieldActor) fieldActor->ResetDestination();
    moveTime = RandomWaitTime;
}

void EnemySymbol::Wait_Update() {
    // A pause freezes everything here: no touch, no distance check, no ageing and no countdown.
    if (IsPause()) return;
    if (CheckEncount()) return;
    moveTime -= Platform::Loop::Instance().deltaTime();
    if (moveTime < 0.0f) ChangeState(State::Move);
}

void EnemySymbol::SetDestnation() {
    glm::vec3 destination{0.0f};
    switch (action_pattern()) {
        case ActionPattern::Chase: {
            auto target = Target();
            if (!target) {
                Remove();
                return;
            }
            const glm::vec3 at = target->GetPosition();
            // Aims past the avatar, so that the symbol does not stop at the spot the avatar has
            // just left: from x = 0 with the avatar at x = 3 the destination is x = 9.
            destination = at + 2.0f * (at - GetPosition());
            break;
        }
        case ActionPattern::Random: {
            const auto degrees = Core::Util::RandomGenerator::Current().Range(0, 360);
            const float a = glm::radians(static_cast<float>(degrees));
            // Angle 0 points along +z and 90 along +x; the height stays that of the symbol.
            destination = GetPosition() + RandomMoveDistance * glm::vec3(std::sin(a), 0.0f, std::cos(a));
            break;
        }
        default:
            // A pattern the client does not know stands where it is.
            return;
    }
    // A symbol that cannot be sent to its destination is removed, not left standing.
    if (!fieldActor || !fieldActor->SetDestination(destination)) Remove();
}

bool EnemySymbol::CheckEncount() {
    auto target = Target();
    if (!target) {
        Remove();
        return true;
    }
    const glm::vec3 at = GetPosition();
    const float d2 = SquaredDistance(at, target->GetPosition());
    if (d2 < EncountDistance * EncountDistance) {
        // The avatar may refuse the encounter. The symbol then goes on to the checks below, keeps
        // ageing and tries again next frame while still in reach.
        if (target->ChangeStateEncount()) {
            ChangeState(State::Encount);
            return true;
        }
    } else if (d2 > VanishDistance * VanishDistance) {
        Remove();
        return true;
    }
    // Measured from where it appeared, so a long chase ends after 20 units even with the avatar
    // close by.
    if (SquaredDistance(at, popPoint) > VanishDistance * VanishDistance) {
        Remove();
        return true;
    }
    lifeTime -= Platform::Loop::Instance().deltaTime();
    if (lifeTime < 0.0f) {
        Remove();
        return true;
    }
    return false;
}

void EnemySymbol::Encount_Enter() {
    if (fieldActor) fieldActor->ResetDestination();
    PlayEffect(DieEffectAssetName, HitEffectName);
    auto field = FieldSceneController::Instance();
    // The field scene may report the failure later, when the symbol is already gone, hence the
    // weak pointer. Encount has no update handler, so without this callback nothing in this class
    // would end the state.
    std::weak_ptr<EnemySymbol> weak = Weak();
    // A battle that does not come leaves no symbol standing at the avatar.
    auto failed = [weak] {
        if (auto self = weak.lock(); self && !self->destroyed()) self->Remove();
    };
    if (!field) {
        failed();
        return;
    }
    field->ChangeStateEncount(fieldEncountMasterVO, failed);
}

void EnemySymbol::Vanish_Enter() {
    // Played before Finish, while the model still gives the position.
    PlayEffect(DieEffectAssetName, DieEffectName);
    ChangeState(State::Finish);
}

void EnemySymbol::Finish_Enter() {
    if (auto o = object()) Platform::Destroy(o);
}

}  // namespace Quillmere::Voranth2::Scenes::Field
