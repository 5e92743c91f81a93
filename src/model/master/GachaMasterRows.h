#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"
#include "model/master/ServerDate.h"

// Master rows of gachas with their buttons, prizes and bonus prizes.
namespace Quillmere::Voranth2::VO {

struct EquipmentMasterVO;
struct ItemMasterVO;
struct MyPlayerVO;
struct UnitMasterVO;

// One button of a gacha.
struct GachaButtonMasterVO {
    enum class KIND : int { Single = 1, Multiple = 2, Daily = 3 };

    int id = 0;
    int gacha_code = 0;
    KIND kind{};
    int item_code = 0;
    bool paid = false;
    int price = 0;
    int count = 0;
    int max_count = 0;

    static std::shared_ptr<GachaButtonMasterVO> Create(const MasterValue& json);

    // The ticket's item row; null when none.
    std::shared_ptr<ItemMasterVO> item_master() const;
};

BOOST_DESCRIBE_STRUCT(GachaButtonMasterVO, (), (id, gacha_code, kind, item_code, paid, price, count, max_count))

// One prize of a gacha.
struct GachaItemMasterVO {
    int gacha_code = 0;
    int item_code = 0;
    int quantity = 0;
    int weight = 0;
    double real_weight = 0.0;
    bool pickup = false;

    static std::shared_ptr<GachaItemMasterVO> Create(const MasterValue& json);

    // Looked up on every call; null when none. A soul names its unit, equipment its piece.
    std::shared_ptr<ItemMasterVO> item_master() const;
    std::shared_ptr<UnitMasterVO> unit_master() const;
    std::shared_ptr<EquipmentMasterVO> equipment_master() const;
    // The unit's or the equipment's rarity, 3 for another item, 1 without an item row;
    // never below 1.
    int rarity() const;
};

BOOST_DESCRIBE_STRUCT(GachaItemMasterVO, (), (gacha_code, item_code, quantity, weight, real_weight, pickup))

// One bonus prize of a gacha.
struct GachaBonusMasterVO {
    int gacha_code = 0;
    int item_code = 0;
    int quantity = 0;

    static std::shared_ptr<GachaBonusMasterVO> Create(const MasterValue& json);

    // As for prizes, but any item that is not a soul is looked up as equipment.
    std::shared_ptr<ItemMasterVO> item_master() const;
    std::shared_ptr<UnitMasterVO> unit_master() const;
    std::shared_ptr<EquipmentMasterVO> equipment_master() const;
    int rarity() const;
};

BOOST_DESCRIBE_STRUCT(GachaBonusMasterVO, (), (gacha_code, item_code, quantity))

// One row of "gacha_masters".
struct GachaMasterVO {
    enum class CURRENCY_KIND : int { Money = 1, Power = 2, Item = 3 };

    int id = 0;
    int code = 0;
    int position = 0;
    std::string title;
    std::string title_asset_name;
    std::string image_name;
    bool button_force_active_flg = false;
    CURRENCY_KIND currency_kind{};
    int currency_code = 0;
    std::string start_at_str;
    std::string end_at_str;
    std::string description;
    double total_weight = 0.0;
    std::shared_ptr<std::vector<std::shared_ptr<GachaButtonMasterVO>>> gacha_button_masters;
    std::shared_ptr<std::vector<std::shared_ptr<GachaItemMasterVO>>> gacha_item_masters;
    std::shared_ptr<std::vector<std::shared_ptr<GachaBonusMasterVO>>> gacha_bonus_masters;
    std::shared_ptr<std::vector<int>> recommended_item_codes;
    std::shared_ptr<std::vector<std::shared_ptr<GachaItemMasterVO>>> recommended_item_masters;

    static std::shared_ptr<GachaMasterVO> Create(const MasterValue& json);

    std::shared_ptr<ItemMasterVO> currency_master() const;
    std::string TitleNameAssetAddress() const;
    // Local times; the earliest and the latest date without a text (DateFormatException
    // for a text that is no date).
    ServerDate::LocalTime start_at() const;
    ServerDate::LocalTime end_at() const;
    // The greatest prize rarity; 1 for a gacha without prizes.
    int maxRerity() const;
    // Days left, rounded up; -1 for a gacha without an end.
    int remaining_days() const;
    // The time left in its largest unit: "3日", "1時間", "5分" or "59秒".
    std::string remaining_times() const;

    // These read the player's holdings and live with the player's rules (model/gacha/). A
    // gacha without buttons has no tickets and cannot be drawn.
    // The currency's icon, or the icon of the first ticket the player holds.
    std::string CurrencyIconAssetAddress() const;
    // The amount shown as owned: the currency's, or the first held ticket's count.
    int GetHasGachaItemCount(const MyPlayerVO& playerVO) const;
    // True when some button is affordable in the gacha's currency or its ticket is held.
    bool CanDrawGacha(const MyPlayerVO& playerVO) const;
};

BOOST_DESCRIBE_STRUCT(GachaMasterVO, (), (id, code, position, title, title_asset_name, image_name, button_force_active_flg, currency_kind, currency_code, start_at_str, end_at_str, description, total_weight, gacha_button_masters, gacha_item_masters, gacha_bonus_masters, recommended_item_codes, recommended_item_masters))

}  // namespace Quillmere::Voranth2::VO
