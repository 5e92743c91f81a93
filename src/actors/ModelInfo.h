#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/master/UnitMasterRows.h"

namespace Quillmere::Voranth2::Common {

// A player-side, enemy-side collectible or NPC model.
struct PcInfo {
    std::string Name;
    std::string AssetName;
    std::string WeaponAssetName;  // "" for bare hands
    VO::Role Role = VO::Role::sword;
    float BaseOffset = 0.0f;
    float ShadowSize = 0.5f;
};

// An enemy model.
struct EnInfo {
    std::string Name;
    std::string AssetName;
    std::string WeaponAssetName;
    float ShadowSize = 0.5f;
    float GroupTargetCenter = 0.5f;
    float GroupTargetRadius = 0.5f;
};

// The catalogue of the character, NPC, enemy and weapon models the client ships.
struct ModelInfo {
    static const std::vector<PcInfo>& pcInfoList();
    static const std::vector<PcInfo>& npcInfoList();
    static const std::vector<PcInfo>& enPcInfoList();
    static const std::vector<EnInfo>& enInfoList();
    // The label "武器選択" first, then the weapon asset names.
    static const std::vector<std::string>& wpList();
    // The player rows, then the enemy-side ones, then the NPCs.
    static const std::vector<PcInfo>& pcInfoMergeList();

    // The first merged row of that asset, or null.
    static const PcInfo* GetPcInfo(const std::string& assetName);
    static const EnInfo* GetEnInfo(const std::string& assetName);
    // The enemy-side collectible row of that asset, or null (the battle's test).
    static const PcInfo* GetEnPcInfo(const std::string& assetName);
};

}  // namespace Quillmere::Voranth2::Common
