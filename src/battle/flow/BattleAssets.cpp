/*
 * Looks up what a buff shows and does from a table that is filled elsewhere through the public
 * vector. Every question goes through GetBuffDebuffAsset, a linear search by effect type, so a
 * type missing from the table yields no icon and no additional damage.
 */
#include "battle/flow/BattleAssets.h"

namespace Quillmere::Voranth2::Scenes::Battle {

namespace {
// BlowDot to DarkDot.
bool IsDamageOverTime(int type) { return type >= 54 && type <= 59; }
}  // namespace

BattleAssets& BattleAssets::Instance() {
    static BattleAssets assets;
    return assets;
}

const BuffDebuffAsset* BattleAssets::GetBuffDebuffAsset(const Buff& buff) const {
    for (const auto& entry : buffDebuffAssets)
        if (entry.effectType == buff.effect_type) return &entry;
    return nullptr;
}

std::optional<BuffIconShown> BattleAssets::CreateBattleBuffIcon(const Buff& buff) const {
    const auto* entry = GetBuffDebuffAsset(buff);
    if (!entry) return std::nullopt;
    BuffIconShown icon;
    // The suffix needs both icons: an entry with only an up icon shows its bare name for a buff,
    // and a debuff then ends at the empty texture below.
    icon.label = entry->HasUpDown() ? entry->name + (buff.buff ? "アップ" : "ダウン") : entry->name;
    icon.texture = buff.buff ? entry->iconUpTexture : entry->iconDownTexture;
    if (icon.texture.empty()) return std::nullopt;
    return icon;
}

bool BattleAssets::IsAdditionalDamage(const std::vector<std::shared_ptr<Buff>>& held, int type) const {
    for (const auto& buff : held) {
        if (!buff) continue;
        const auto* entry = GetBuffDebuffAsset(*buff);
        if (!entry || entry->additionalDamageType != type) continue;
        return IsDamageOverTime(type) ? !buff->buff : true;
    }
    return false;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
