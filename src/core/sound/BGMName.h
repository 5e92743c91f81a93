/*
 * Lists the music names twice, as constants for code that wants one name and as an array for code
 * that walks them all. Nothing ties the two together, so adding a name means a new constant, a new
 * array element in sorted position and a higher array count. A count larger than the list leaves
 * null pointers at the end, and a smaller one does not compile.
 */
#pragma once

#include <array>

namespace Quillmere::Core::Sound {

// One constant per music asset of the project; "default" is default_ because the
// word is reserved.
struct BGMName {
    static constexpr const char* bgm_battle_01 = "bgm_battle_01";
    static constexpr const char* bgm_battle_02 = "bgm_battle_02";
    static constexpr const char* bgm_battle_03 = "bgm_battle_03";
    static constexpr const char* bgm_battle_04 = "bgm_battle_04";
    // Comes after bgm_battle_04 because digits sort before letters.
    static constexpr const char* bgm_battle_win_01 = "bgm_battle_win_01";
    static constexpr const char* bgm_ev_sad = "bgm_ev_sad";
    static constexpr const char* bgm_ev_unrest = "bgm_ev_unrest";
    // The field names fill indices 7 to 21. Most come in pairs numbered 01 and 02, but
    // bgm_field_seirei has no number, so a name built from a place and a number does not exist for
    // each place.
    static constexpr const char* bgm_field_joheki_01 = "bgm_field_joheki_01";
    static constexpr const char* bgm_field_joheki_02 = "bgm_field_joheki_02";
    static constexpr const char* bgm_field_jumoku_01 = "bgm_field_jumoku_01";
    static constexpr const char* bgm_field_jumoku_02 = "bgm_field_jumoku_02";
    static constexpr const char* bgm_field_kazan_01 = "bgm_field_kazan_01";
    static constexpr const char* bgm_field_kazan_02 = "bgm_field_kazan_02";
    static constexpr const char* bgm_field_sakura_01 = "bgm_field_sakura_01";
    static constexpr const char* bgm_field_sakura_02 = "bgm_field_sakura_02";
    static constexpr const char* bgm_field_seirei = "bgm_field_seirei";
    static constexpr const char* bgm_field_shinden_01 = "bgm_field_shinden_01";
    static constexpr const char* bgm_field_shinden_02 = "bgm_field_shinden_02";
    static constexpr const char* bgm_field_umibe_01 = "bgm_field_umibe_01";
    static constexpr const char* bgm_field_umibe_02 = "bgm_field_umibe_02";
    static constexpr const char* bgm_field_yuki_01 = "bgm_field_yuki_01";
    static constexpr const char* bgm_field_yuki_02 = "bgm_field_yuki_02";
    // Has no 02 beside it, unlike bgm_town_01.
    static constexpr const char* bgm_home_01 = "bgm_home_01";
    static constexpr const char* bgm_summon = "bgm_summon";
    static constexpr const char* bgm_title_01 = "bgm_title_01";
    static constexpr const char* bgm_town_01 = "bgm_town_01";
    static constexpr const char* bgm_town_02 = "bgm_town_02";
    // The text has no underscore; only the identifier does. It sorts last, at index 27, because
    // 'd' follows 'b'.
    static constexpr const char* default_ = "default";

    // Sorted by character code, upper-case letters before lower-case.
    static constexpr std::array<const char*, 28> names = {
        "bgm_battle_01",
        "bgm_battle_02",
        "bgm_battle_03",
        "bgm_battle_04",
        "bgm_battle_win_01",
        "bgm_ev_sad",
        "bgm_ev_unrest",
        "bgm_field_joheki_01",
        "bgm_field_joheki_02",
        "bgm_field_jumoku_01",
        "bgm_field_jumoku_02",
        "bgm_field_kazan_01",
        "bgm_field_kazan_02",
        "bgm_field_sakura_01",
        "bgm_field_sakura_02",
        "bgm_field_seirei",
        "bgm_field_shinden_01",
        "bgm_field_shinden_02",
        "bgm_field_umibe_01",
        "bgm_field_umibe_02",
        "bgm_field_yuki_01",
        "bgm_field_yuki_02",
        "bgm_home_01",
        "bgm_summon",
        "bgm_title_01",
        "bgm_town_01",
        "bgm_town_02",
        "default",
    };
};

}  // namespace Quillmere::Core::Sound
