#include "battle/flow/BattleUIManager.h"

namespace Quillmere::Voranth2::Scenes::Battle {

BattleUIManager& BattleUIManager::Instance() {
    static BattleUIManager manager;
    return manager;
}

void BattleUIManager::Initialize() {
    battleMode = true;
    Record("Initialize");
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
