#pragma once

#include <string>
#include <vector>

#include "platform/async/Promise.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// The battle's shared assets, loaded before the units are made: ability icons and
// portraits, the own first party's face icons, the bosses' introductions and every effect
// model the abilities name (with its sound).
class BattlePreloadAssets {
public:
    static const std::vector<std::string>& effectNames();

    struct Plan {
        std::vector<std::string> addresses;  // each once, in the order found
        std::vector<std::string> sounds;     // the "se_" of every effect, each once
    };
    // What the registries of the current battle need.
    static Plan MakePlan();

    // Never rejected: resolves once every listed asset has been tried.
    Platform::Promise<void> LoadAssets();
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
