/*
 * Holds the game-wide settings read from one master row, next to compile-time numbers for
 * attributes, jobs, tribes and targets. The settings belong to a row built by Create, while the
 * constants need no instance. BOOST_DESCRIBE_STRUCT lists the settings alone, so code that walks
 * the described members does not see the constants.
 */
#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <map>
#include <memory>
#include <string>

#include "model/master/MasterValue.h"

namespace Quillmere::Voranth2::VO {

// The one row of global game settings ("game_info"), and the game's fixed numbering.
struct GameInfoVO {
    // The numbers have gaps, so they do not suit a dense array index.
    static constexpr int ATTRIBUTE_KIND_0 = 0;
    static constexpr int ATTRIBUTE_KIND_1 = 1;
    static constexpr int ATTRIBUTE_KIND_10 = 10;
    static constexpr int ATTRIBUTE_KIND_11 = 11;
    static constexpr int ATTRIBUTE_KIND_12 = 12;
    static constexpr int ATTRIBUTE_KIND_20 = 20;
    static constexpr int ATTRIBUTE_KIND_21 = 21;

    static constexpr int JOB_KIND_SWORD = 1;
    static constexpr int JOB_KIND_SPEAR = 2;
    static constexpr int JOB_KIND_AXE = 3;
    static constexpr int JOB_KIND_BOW = 4;
    static constexpr int JOB_KIND_MAGIC = 5;
    static constexpr int JOB_KIND_HEAL = 6;

    // These are the keys of TRIBE_KIND_LABEL; a new kind needs an entry there as well.
    static constexpr int TRIBE_KIND_TUKUMOGAMI = 1;
    static constexpr int TRIBE_KIND_YOUJU = 2;
    static constexpr int TRIBE_KIND_YOUJIN = 3;
    static constexpr int TRIBE_KIND_ONI = 4;
    static constexpr int TRIBE_KIND_MOUJA = 5;
    static constexpr int TRIBE_KIND_YOUCHU = 6;
    static constexpr int TRIBE_KIND_REIJU = 7;
    static constexpr int TRIBE_KIND_KAII = 8;

    // Ally targets sit below 10 and enemy targets start at 10. 5, 8 and 9 have no constant here,
    // so do not treat the values as a continuous range.
    static constexpr int TARGET_KIND_INVALID = 0;
    static constexpr int TARGET_KIND_ALLY_ONE = 1;
    static constexpr int TARGET_KIND_ALLY_PARTY = 2;
    static constexpr int TARGET_KIND_ALLY_ALL = 3;
    static constexpr int TARGET_KIND_ALLY_SELF = 4;
    static constexpr int TARGET_KIND_ALLY_DEAD = 6;
    static constexpr int TARGET_KIND_ALLY_ALL_DEAD = 7;
    static constexpr int TARGET_KIND_ENEMY_ONE = 10;
    static constexpr int TARGET_KIND_ENEMY_ALL = 11;

    static constexpr int SCREEN_WIDTH = 1280;
    static constexpr int SCREEN_HEIGHT = 720;

    // Tribe kind to its label, in kind order; built once, never changed.
    static const std::map<int, std::string>& TRIBE_KIND_LABEL();

    // A row not built through Create holds 0 in every setting, limits included.
    int limit_money = 0;
    int max_ap = 0;
    int paid_ap = 0;
    int paid_ap_power = 0;
    int recover_ap_sec = 0;
    int point_to_expand_equipment_count = 0;
    int equipment_count_to_be_expanded = 0;
    int max_unit_present_item_count = 0;
    int offset_hours_to_reset_daily_unit_present_item = 0;
    int offset_hours_to_reset_daily_achievement = 0;
    int offset_hours_to_update_login_bonuses_day = 0;

    static std::shared_ptr<GameInfoVO> Create(const MasterValue& json);
};

// A setting added above must be listed here too, or reflection over the struct will miss it.
BOOST_DESCRIBE_STRUCT(GameInfoVO, (),
                      (limit_money, max_ap, paid_ap, paid_ap_power, recover_ap_sec, point_to_expand_equipment_count,
                       equipment_count_to_be_expanded, max_unit_present_item_count,
                       offset_hours_to_reset_daily_unit_present_item, offset_hours_to_reset_daily_achievement,
                       offset_hours_to_update_login_bonuses_day))

}  // namespace Quillmere::Voranth2::VO
