#pragma once

#include "core/save/SavableSingleton.h"

namespace Quillmere::Core::LocalSaveData {

struct BattleConfig : SavableSingleton<BattleConfig> {
    static constexpr const char* kSaveKey = "Quillmere.Core.LocalSaveData.BattleConfig";

    bool IsFast = false;            // double battle speed; also sent to the battle server
    int Operation = 0;              // battle operation mode
    float CameraPosition = 0.53f;   // along the battle camera's path, 0 to 1
    bool IsLogOpen = false;         // battle log panel open

    bool operator==(const BattleConfig&) const = default;
};

BOOST_DESCRIBE_STRUCT(BattleConfig, (), (IsFast, Operation, CameraPosition, IsLogOpen))

}  // namespace Quillmere::Core::LocalSaveData
