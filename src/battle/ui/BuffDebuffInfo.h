#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/flow/EffectType.h"
#include "battle/flow/Unit.h"
#include "platform/render/Texture.h"

namespace Quillmere::Voranth2::Scenes::Battle {

class BattleBuffIcon;

// What one effect type shows, by name: its effects on the unit, the loop flag, its icons,
// its label and the additional-damage type it stands for. The battle shows its buff icons
// from the buff-debuff asset list; this catalogue carries the same values per effect type.
class BuffDebuffInfo {
public:
    std::string fx_name, fx_down;
    bool loop = false;
    std::string icon_up, icon_down;
    std::string name;
    // The additional-damage type by name ("" for none); its number where the data model gives one.
    std::string additionalDamageTypeName;
    int additionalDamageType = 0;
    bool hasUpDown = false;
    std::shared_ptr<const Platform::Texture> icon_up_tex, icon_down_tex;

    static const std::map<EffectType, std::shared_ptr<BuffDebuffInfo>>& EffectTypeToBuffDebuffInfo();
    // Fills the catalogue, 60 entries, and asks for each icon that is named.
    static void CreateDictionary();
    static void ResetDictionary();
    // The label and texture for the buff's side; null (no icon) without an entry or a texture.
    static std::shared_ptr<const Platform::Texture> GetIcon(const Buff& buff, std::string& info);
    // An icon for the buff from its catalogue entry, on an object of its own for the caller
    // to place; null where GetIcon has no texture. The battle's rows use the asset list.
    static std::shared_ptr<BattleBuffIcon> CreateBattleBuffIcon(const Buff& buff);
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
