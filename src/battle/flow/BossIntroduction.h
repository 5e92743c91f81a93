#pragma once

#include <memory>

#include "battle/flow/BattleUnit.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The boss's entrance. This form shows nothing and ends at once.
class BossIntroduction : public Platform::Component {
public:
    Platform::Routine StartDirectionRoutine(std::shared_ptr<BattleUnit> boss) {
        (void)boss;
        co_return;
    }
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
