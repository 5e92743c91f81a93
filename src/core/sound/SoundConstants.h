/*
 * Gathers the endings that complete a unit voice address, with two stateless helpers beside them.
 * A caller can put several variants of one ending in a vector and let GetRandom choose before
 * building the address. SystemSEContainer asks the sound manager afresh on each call, so its
 * answer follows whichever manager is live.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quillmere::Core::Sound {

// A forward declaration is enough for returning a shared_ptr; code that uses the container's
// members needs its full header.
class SEContainer;

// Suffixes of unit voice assets: a unit voice address ends in the unit's voice asset
// name, "_" and one of these.
struct SoundConstants {
    // The joining "_" is not part of the value: a voice asset name of "abc" gives "abc_summon".
    static constexpr const char* VO_SUMMON = "summon";
    // Variant numbers are two digits with a leading zero, and the text must match the asset's
    // ending exactly.
    static constexpr const char* VO_BATTLE_01 = "battle_01";
    static constexpr const char* VO_BATTLE_02 = "battle_02";
    static constexpr const char* VO_BATTLE_03 = "battle_03";
    static constexpr const char* VO_BATTLE_04 = "battle_04";
    static constexpr const char* VO_BATTLE_05 = "battle_05";
    static constexpr const char* VO_BATTLE_06 = "battle_06";
    static constexpr const char* VO_FIELDIN_01 = "fieldin_01";
    static constexpr const char* VO_FIELDIN_02 = "fieldin_02";
    static constexpr const char* VO_FIELDIN_03 = "fieldin_03";
    static constexpr const char* VO_COLLECT = "collect";
    static constexpr const char* VO_OPEN = "open";
    static constexpr const char* VO_FISHING = "fishing";
    static constexpr const char* VO_PRODUCT_01 = "product_01";
    static constexpr const char* VO_PRODUCT_02 = "product_02";
    static constexpr const char* VO_REST = "rest";
    static constexpr const char* VO_FIELDRAN_01 = "fieldran_01";
    static constexpr const char* VO_FIELDRAN_02 = "fieldran_02";
    static constexpr const char* VO_FIELDRAN_03 = "fieldran_03";
    static constexpr const char* VO_LEVELUP = "levelup";
    static constexpr const char* VO_RANKUP = "rankup";
    static constexpr const char* VO_AWAKEUP = "awakeup";
    static constexpr const char* VO_AWAKEMAX = "awakemax";
    static constexpr const char* VO_CHARA_01 = "chara_01";
    static constexpr const char* VO_CHARA_02 = "chara_02";
    static constexpr const char* VO_CHARA_03 = "chara_03";
    static constexpr const char* VO_LOGINBONUS = "loginbonus";
    // Groups differ in size, with seven menu variants but six battle and two product ones, so a
    // loop cannot assume a common count.
    static constexpr const char* VO_MENU_01 = "menu_01";
    static constexpr const char* VO_MENU_02 = "menu_02";
    static constexpr const char* VO_MENU_03 = "menu_03";
    static constexpr const char* VO_MENU_04 = "menu_04";
    static constexpr const char* VO_MENU_05 = "menu_05";
    static constexpr const char* VO_MENU_06 = "menu_06";
    static constexpr const char* VO_MENU_07 = "menu_07";
    static constexpr const char* VO_DL_01 = "dl_01";
    static constexpr const char* VO_DL_02 = "dl_02";
    static constexpr const char* VO_OTHER_01 = "other_01";
    static constexpr const char* VO_OTHER_02 = "other_02";
    static constexpr const char* VO_OTHER_03 = "other_03";
    static constexpr const char* VO_OTHER_04 = "other_04";
    static constexpr const char* VO_OGI_01 = "ogi_01";
    static constexpr const char* VO_OGI_02 = "ogi_02";
    static constexpr const char* VO_OGI_03 = "ogi_03";
    // These are plain character pointers: comparing two with == compares addresses, so turn one
    // into a std::string first.
    static constexpr const char* VO_COMPLETE = "complete";

    // The system effect container of the live sound manager; null without one.
    static std::shared_ptr<SEContainer> SystemSEContainer();
    // An element chosen uniformly at random; the empty text for an empty array.
    static std::string GetRandom(const std::vector<std::string>& values);
};

}  // namespace Quillmere::Core::Sound
