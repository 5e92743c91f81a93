#pragma once

#include "game/GameBattle.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle scene as the field reaches it.
class BattleServices : public GameBattle {
public:
    // Installs the battle scene's unit manager.
    BattleServices();
    void LoadBattle() override;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
