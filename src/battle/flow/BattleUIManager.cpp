/*
 * Hands out plates and gauges that the caller fills while the one shared HUD object keeps them
 * listed until ClearUnits or Reset.
 */
#include "battle/flow/BattleUIManager.h"

namespace Quillmere::Voranth2::Scenes::Battle {

BattleUIManager& BattleUIManager::Instance() {
    // Reset assigns over this same object, so references to it stay valid.
    static BattleUIManager manager;
    return manager;
}

void BattleUIManager::Initialize() {
    battleMode = true;
    Record("Initialize");
}

std::shared_ptr<BattleUnitInfo> BattleUIManager::CreateUnitInfo(const std::string& unitName) {
    auto info = std::make_shared<BattleUnitInfo>();
    info->unitName = unitName;
    unitInfos.push_back(info);
    return info;
}

std::shared_ptr<UnitGauge> BattleUIManager::CreateGauge(UnitGauge::Kind kind, const std::string& unitName) {
    auto gauge = std::make_shared<UnitGauge>();
    gauge->kind = kind;
    gauge->unitName = unitName;
    // A repeated unitName adds a second gauge; nothing is replaced.
    unitGauges.push_back(gauge);
    return gauge;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
