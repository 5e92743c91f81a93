#pragma once

#include <string>

#include "core/save/SavableSingleton.h"

namespace Quillmere::Voranth2::Scenes::Shared {

// The display id of the player last signed in on this device; empty until the first
// sign-in. The player login writes it.
struct PlayerID : Core::LocalSaveData::SavableSingleton<PlayerID> {
    static constexpr const char* kSaveKey = "Quillmere.Voranth2.Scenes.Shared.PlayerID";

    std::string playerID;

    bool operator==(const PlayerID&) const = default;
};

BOOST_DESCRIBE_STRUCT(PlayerID, (), (playerID))

}  // namespace Quillmere::Voranth2::Scenes::Shared
