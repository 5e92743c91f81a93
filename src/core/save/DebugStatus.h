#pragma once

#include "core/save/SavableSingleton.h"

namespace Quillmere::Core::LocalSaveData {

// Development switches.
struct DebugStatus : SavableSingleton<DebugStatus> {
    static constexpr const char* kSaveKey = "Quillmere.Core.LocalSaveData.DebugStatus";

    bool DebugMenuEnable = false;  // keeps development-only objects visible in a release build
    bool EnemyPopDisable = false;
    bool FieldWsLogDisable = false;
    bool BattleWsLogDisable = false;
    bool StatsMonitorDisable = false;
    bool AssetMissingWarningDisable = false;
    bool ScreenPreviewOverride = false;
    bool BattleSkillSelect = false;
    int AccessPoint = 0;
    bool LoadRemoteCatalogInEditor = false;
    bool SkipTutorialInEditor = false;

    bool operator==(const DebugStatus&) const = default;
};

BOOST_DESCRIBE_STRUCT(DebugStatus, (),
                      (DebugMenuEnable, EnemyPopDisable, FieldWsLogDisable, BattleWsLogDisable, StatsMonitorDisable,
                       AssetMissingWarningDisable, ScreenPreviewOverride, BattleSkillSelect, AccessPoint,
                       LoadRemoteCatalogInEditor, SkipTutorialInEditor))

}  // namespace Quillmere::Core::LocalSaveData
