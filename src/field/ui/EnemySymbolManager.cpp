/*
 * Decides when a random encounter appears near the own avatar and keeps the symbols that are
 * walking. UpdateTimer gathers frame time and rolls at intervals with rising odds; a win asks
 * GetPopPoint for a place and the current field for a row, and the new symbol goes on List.
 * Symbols come back through VanishEnemySymbol when they end their own walk. They find the spawner
 * through a single static pointer, which the most recently built one holds.
 */
#include "field/ui/EnemySymbolManager.h"

#include <algorithm>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/util/RandomGenerator.h"
#include "field/players/FieldActor.h"
#include "field/players/FieldPlayer.h"
#include "field/players/FieldPlayers.h"
#include "field/ui/AutoBattleController.h"
#include "field/ui/EnemySymbol.h"
#include "platform/nav/NavMesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/loop/Loop.h"
#include "game/GameEnvironment.h"
#include "net/proxies/CurrentData.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
// Points at the spawner without owning it; the constructor and destructor keep it current.
EnemySymbolManager*& Live() {
    static EnemySymbolManager* live = nullptr;
    return live;
}
}  // namespace

EnemySymbolManager::EnemySymbolManager() { Live() = this; }

EnemySymbolManager::~EnemySymbolManager() {
    // A newer field scene's spawner may already have taken over.
    if (Live() == this) Live() = nullptr;
}

EnemySymbolManager* EnemySymbolManager::Current() { return Live(); }

void EnemySymbolManager::Setup() {
    // With auto battle the wait before the first roll is skipped, though that roll has odds close
    // to 0 because they grow from the 4 second mark.
    passageTimer = AutoBattleController::AutoMode() ? PopStartTime : 0.0f;
    JudgeTime = PopStartTime;
}

bool EnemySymbolManager::IsPause() const { return inPauseCount > 0 && !AutoBattleController::AutoMode(); }

bool EnemySymbolManager::IsEncoutable() const {
    auto field = Proxy::CurrentData::CurrentFieldVO();
    return field && field->Encoutable();
}

void EnemySymbolManager::UpdateTimer() {
    // The timer is held here, not reset, so it goes on from the same value afterwards.
    if (IsPause() || !IsEncoutable()) return;
    passageTimer += Platform::Time::deltaTime();
    if (passageTimer < JudgeTime) return;
    // Moves the next roll one second on, so that a roll is not made every frame.
    JudgeTime += JudgeInterval;
    const float r = Core::Util::RandomGenerator::Current().Value();
    // The odds rise with the time passed: 1/6 at 5 seconds, 1/2 at 7, and 1 at 10. A win restarts
    // the timer even if no symbol could be made.
    if ((passageTimer - PopStartTime) / PopTimeRange > r) {
        CreateEnemySymbol();
        passageTimer = 0.0f;
        JudgeTime = PopStartTime;
    }
}

void EnemySymbolManager::CreateEnemySymbol() {
    ++_spawnRequests;
    const auto point = GetPopPoint();
    if (!point) return;
    auto field = Proxy::CurrentData::CurrentFieldVO();
    // Every weight 0 picks no row: nothing comes up this time.
    auto row = field ? field->GetFieldEncountMasterVO() : nullptr;
    if (!row) return;
    auto symbol = EnemySymbol::Create(row, *point);
    // One that could not even start (no loader) has already gone and stays off the list.
    const auto state = symbol ? symbol->CurrentState() : EnemySymbol::State::None;
    if (state == EnemySymbol::State::Vanish || state == EnemySymbol::State::Finish || !symbol || symbol->destroyed())
        return;
    List.push_back(std::move(symbol));
}

std::optional<glm::vec3> EnemySymbolManager::GetPopPoint() const {
    auto me = FieldPlayers::GetMyFieldPlayer();
    if (!me || me->destroyed() || !me->fieldActor || me->fieldActor->destroyed()) return std::nullopt;
    const auto& model = me->fieldActor->transform();
    const float range = PopAngle();
    // Spreads the roll evenly over both sides: with a range of 60, a roll of 0.25 gives -30
    // degrees and 0.5 gives straight ahead.
    const float angle = -range + 2.0f * range * Core::Util::RandomGenerator::Current().Value();
    glm::vec3 forward = model.forward();
    forward.y = 0.0f;
    // An avatar facing straight up or down has no flat direction, and normalizing a zero vector
    // would give no usable numbers.
    if (glm::dot(forward, forward) < 1e-6f) forward = {0.0f, 0.0f, 1.0f};
    const glm::vec3 turned = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f)) * glm::normalize(forward);
    const glm::vec3 source = model.position() + turned * PopDistance;
    Platform::NavMeshHit hit;
    // The drawn point may lie off the walkable surface, so the nearest spot within 1 unit is
    // taken, and it must also be reachable for the avatar.
    if (!Platform::NavMesh::SamplePosition(source, hit, 1.0f, Platform::NavMesh::kAllAreas)) return std::nullopt;
    if (!me->fieldActor->CheckPath(hit.position)) return std::nullopt;
    return hit.position;
}

std::shared_ptr<EnemySymbol> EnemySymbolManager::PopedEnemySymbol() const {
    return List.empty() ? nullptr : List.front();
}

void EnemySymbolManager::VanishEnemySymbol(const std::shared_ptr<EnemySymbol>& symbol) {
    if (!symbol) return;
    // Remove hands in a pointer of its own. A reference to an element of List would not do,
    // because the erase changes the elements before symbol is used again.
    List.erase(std::remove(List.begin(), List.end(), symbol), List.end());
    if (!symbol->destroyed()) symbol->ChangeStateVanish();
}

void EnemySymbolManager::VanishAllEnemySymbol() {
    // Copied: a symbol that vanishes must not change the list being walked.
    const auto symbols = std::exchange(List, {});
    for (const auto& symbol : symbols)
        if (symbol && !symbol->destroyed()) symbol->ChangeStateVanish();
    passageTimer = 0.0f;
    JudgeTime = PopStartTime;
}

// Auto battle draws from the full circle, otherwise from the 120 degrees in front of the avatar.
float EnemySymbolManager::PopAngle() const { return AutoBattleController::AutoMode() ? 180.0f : 60.0f; }

}  // namespace Quillmere::Voranth2::Scenes::Field
