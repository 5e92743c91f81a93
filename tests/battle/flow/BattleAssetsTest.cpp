/*
 * Checks two look-ups of BattleAssets against a small hand-filled table: the icon made for a held
 * buff, and whether the held buffs account for a given number. Assets() gives both tests the same
 * three entries and Held() makes the buff to look up, so the expected values can be read off the
 * table.
 */
#include "battle/flow/BattleAssets.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Quillmere::Voranth2::Scenes::Battle;

std::shared_ptr<Buff> Held(EffectType type, bool isBuff) {
    auto b = std::make_shared<Buff>();
    b->effect_type = type;
    b->buff = isBuff;
    return b;
}

// Poison has an icon for both sides, Stun only the last one and DefenseBlow only the first, so the
// icon cases cover a filled and an empty side. The number that ends an entry is the one
// IsAdditionalDamage is asked about.
BattleAssets Assets() {
    BattleAssets assets;
    assets.buffDebuffAssets = {
        {"スタン", EffectType::Stun, "", "stun_fx", true, "", "icon_stun", 0},
        {"毒", EffectType::Poison, "", "poison_fx", true, "icon_poison_up", "icon_poison", 56},
        {"防御", EffectType::DefenseBlow, "up_fx", "down_fx", false, "icon_def_up", "", 7},
    };
    return assets;
}

TEST(BattleAssetsTest, IconsTakeTheSidesTextureAndLabel) {
    struct Case {
        EffectType type;
        bool isBuff;
        bool made;
        const char* texture;
        const char* label;
    };
    const Case cases[] = {
        {EffectType::Poison, false, true, "icon_poison", "毒ダウン"},
        {EffectType::Poison, true, true, "icon_poison_up", "毒アップ"},
        {EffectType::Stun, false, true, "icon_stun", "スタン"},
        {EffectType::DefenseBlow, true, true, "icon_def_up", "防御"},
        {EffectType::DefenseBlow, false, false, "", ""},  // only an up icon: a debuff gets none
        {EffectType::Silence, false, false, "", ""},      // no entry
    };
    auto assets = Assets();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto icon = assets.CreateBattleBuffIcon(*Held(c.type, c.isBuff));
        ASSERT_EQ(icon.has_value(), c.made);
        // A case without an icon ends here, because the checks below read through the optional.
        if (!icon) continue;
        EXPECT_EQ(icon->texture, c.texture);
        EXPECT_EQ(icon->label, c.label);
    }
}

TEST(BattleAssetsTest, AdditionalDamageMatchesTheHeldBuffsEntry) {
    auto assets = Assets();
    EXPECT_TRUE(assets.IsAdditionalDamage({Held(EffectType::Poison, false)}, 56));
    // Same entry and same number as the line above, so the refusal comes from the buff flag alone.
    EXPECT_FALSE(assets.IsAdditionalDamage({Held(EffectType::Poison, true)}, 56)) << "a damage over time as a buff";
    EXPECT_TRUE(assets.IsAdditionalDamage({Held(EffectType::DefenseBlow, true)}, 7));
    EXPECT_FALSE(assets.IsAdditionalDamage({Held(EffectType::Silence, false)}, 0)) << "no entry matches nothing";
    EXPECT_FALSE(assets.IsAdditionalDamage({}, 56));
    // The first matching buff decides.
    EXPECT_FALSE(assets.IsAdditionalDamage({Held(EffectType::Poison, true), Held(EffectType::Poison, false)}, 56));
}

}  // namespace
