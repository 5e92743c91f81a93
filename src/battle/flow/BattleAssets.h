#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/EffectType.h"
#include "battle/flow/Unit.h"

namespace Quillmere::Voranth2::Scenes::Battle {

// What one effect type shows: its label, the effects on the unit and the icons. Templates
// and textures are named by their asset names; empty when the entry has none.
struct BuffDebuffAsset {
    std::string name;
    EffectType effectType = EffectType::None;
    std::string fxUpTemplate;
    std::string fxDownTemplate;
    bool loop = false;
    std::string iconUpTexture;
    std::string iconDownTexture;
    int additionalDamageType = 0;
    bool HasUpDown() const { return !iconUpTexture.empty() && !iconDownTexture.empty(); }
};

// The icon a buff frame shows for one buff.
struct BuffIconShown {
    std::string texture;
    std::string label;
};

// The battle's buff and debuff assets, one entry per effect type.
class BattleAssets {
public:
    static BattleAssets& Instance();

    std::vector<BuffDebuffAsset> buffDebuffAssets;

    // The first entry of the buff's effect type; none when no entry has it.
    const BuffDebuffAsset* GetBuffDebuffAsset(const Buff& buff) const;
    // None without an entry or without the icon for the buff's side.
    std::optional<BuffIconShown> CreateBattleBuffIcon(const Buff& buff) const;
    // Whether one of the held buffs carries that additional-damage type; a damage over time
    // counts only on a debuff, and a buff without an entry matches nothing.
    bool IsAdditionalDamage(const std::vector<std::shared_ptr<Buff>>& held, int additional_damage_type) const;
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
