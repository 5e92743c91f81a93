/*
 * Gives the shared battle effects fixed asset names and turns a barrier's attribute number into
 * the name of its effect. Everything is static, so the struct holds no state and needs no object.
 */
#pragma once

#include <optional>
#include <string>

namespace Quillmere::Voranth2::Scenes::Battle {

// Asset names of the shared battle effects.
struct EffectConstants {
    static constexpr const char* FX_ATTACK = "e_1010102";
    static constexpr const char* FX_SKILL = "e_1010103";
    static constexpr const char* FX_MAGIC = "e_1010104";
    static constexpr const char* FX_HEAL = "e_1010105";
    static constexpr const char* FX_HIT = "e_1050104";
    static constexpr const char* FX_SHOOT = "e_1070101";
    static constexpr const char* FX_UNIT_ENTRY = "EntryEffect";
    static constexpr const char* FX_UNIT_EXIT = "ExitEffect";
    static constexpr const char* FX_FIRE_BARRIER = "Eff_barrier_fire";
    static constexpr const char* FX_WATER_BARRIER = "Eff_barrier_water";
    static constexpr const char* FX_WIND_BARRIER = "Eff_barrier_wind";
    // The holy and curse barriers have assets named "light" and "dark", so an asset name can't be
    // worked out from its constant's name.
    static constexpr const char* FX_HOLY_BARRIER = "Eff_barrier_light";
    static constexpr const char* FX_CURSE_BARRIER = "Eff_barrier_dark";
    static constexpr const char* FX_BREAK_BARRIER = "Eff_barrierbreak";
    static constexpr const char* FX_ENEMY_GUSH = "AppearanceEnemy";
    static constexpr const char* FX_ENEMY_DEFEAT = "e_1010302";
    static constexpr const char* FX_STANCE = "e_1010106";
    static constexpr const char* FX_EMIT = "e_1010107";

    // The barrier effect of an enemy barrier's attribute; none for any other attribute.
    static std::optional<std::string> GetBarrierFxName(int attribute_kind) {
        // The numbers form two separate runs, 10 to 12 and 20 to 21. Attribute 12 gives
        // "Eff_barrier_wind", while 13 falls through to the default and gives an empty optional,
        // so callers must test the result before using it as a name.
        switch (attribute_kind) {
            case 10: return FX_FIRE_BARRIER;
            case 11: return FX_WATER_BARRIER;
            case 12: return FX_WIND_BARRIER;
            case 20: return FX_HOLY_BARRIER;
            case 21: return FX_CURSE_BARRIER;
            default: return std::nullopt;
        }
    }
};

}  // namespace Quillmere::Voranth2::Scenes::Battle
