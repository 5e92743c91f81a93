#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// The item master row.
namespace Quillmere::Voranth2::VO {

struct EnemyDropItemMaster;

// One row of "item_masters".
struct ItemMasterVO {
    // What an item is; `kind` is a plain int, so a code outside this list is kept as sent.
    struct ITEM_KIND {
        static constexpr int EQUIPMENT = 1, SPEED_TICKET = 2, POWER = 3, AP = 4, PLAYER_EXP = 5, MONEY = 6,
                             RUNE = 8, PAID_POWER = 10, SPIRITS = 11, MATERIAL = 12, GOLD_COIN = 14,
                             RAID_TRIGGER = 22, SHOP_COIN = 31, GACHA_TICKET = 40, UNIT_HAIR_COLOR = 50,
                             GRADEUP_ITEM = 90, SOUL = 120, OTHER = 999;
    };
    enum class ITEM_RARITY : int { Normal = 1, Silver = 2, Gold = 3 };

    int code = 0;
    int sort_order = 0;
    std::string name;
    ITEM_RARITY rarity{};
    int kind = 0;
    int kind_code = 0;
    std::string asset_name;
    int selling_item_code = 0;
    int selling_item_num = 0;
    std::string description;
    int limit_quantity = 0;

    static std::shared_ptr<ItemMasterVO> Create(const MasterValue& json);

    std::string IconAssetAddress() const;
    std::string EnemyIconAssetAddress() const;
    // The row of `selling_item_code`, or null.
    std::shared_ptr<ItemMasterVO> selling_item_master() const;
    // The item icon of that row; empty when there is none.
    std::string SellingIconAssetAddress() const;
    // Every drop entry of every enemy group that drops this item: groups in table order,
    // each group's drops in its order; a new list on every call.
    std::vector<std::shared_ptr<EnemyDropItemMaster>> enemy_drop_item_masters() const;
};

BOOST_DESCRIBE_STRUCT(ItemMasterVO, (), (code, sort_order, name, rarity, kind, kind_code, asset_name, selling_item_code, selling_item_num, description, limit_quantity))

}  // namespace Quillmere::Voranth2::VO
