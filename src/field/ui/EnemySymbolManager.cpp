#include "field/ui/EnemySymbolManager.h"

#include "core/util/RandomGenerator.h"
#include "field/ui/AutoBattleController.h"
#include "platform/loop/Loop.h"
#include "game/GameEnvironment.h"
#include "net/proxies/CurrentData.h"

namespace Quillmere::Voranth2::Scenes::Field {

namespace {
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
    passageTimer = AutoBattleController::AutoMode() ? PopStartTime : 0.0f;
    JudgeTime = PopStartTime;
}

bool EnemySymbolManager::IsPause() const { return inPauseCount > 0 && !AutoBattleController::AutoMode(); }

bool EnemySymbolManager::IsEncoutable() const {
    auto field = Proxy::CurrentData::CurrentFieldVO();
    return field && field->Encoutable();
}

void EnemySymbolManager::UpdateTimer() {
    if (IsPause() || !IsEncoutable()) return;
    passageTimer += Platform::Time::deltaTime();
    if (passageTimer < JudgeTime) return;
    JudgeTime += JudgeInterval;
    const float r = Core::Util::RandomGenerator::Current().Value();
    if ((passageTimer - PopStartTime) / PopTimeRange > r) {
        CreateEnemySymbol();
        passageTimer = 0.0f;
        JudgeTime = PopStartTime;
    }
}

void EnemySymbolManager::VanishAllEnemySymbol() {
    passageTimer = 0.0f;
    JudgeTime = PopStartTime;
}

float EnemySymbolManager::PopAngle() const { return AutoBattleController::AutoMode() ? 180.0f : 60.0f; }

}  // namespace Quillmere::Voranth2::Scenes::Field
