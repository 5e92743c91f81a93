#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

// Master rows of gachas with their buttons, prizes and bonus prizes.
namespace Quillmere::Voranth2::VO {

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

    static std::shared_ptr<GachaButtonMasterVO> Create(const boost::json::value& json);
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

    static std::shared_ptr<GachaItemMasterVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(GachaItemMasterVO, (), (gacha_code, item_code, quantity, weight, real_weight, pickup))

// One bonus prize of a gacha.
struct GachaBonusMasterVO {
    int gacha_code = 0;
    int item_code = 0;
    int quantity = 0;

    static std::shared_ptr<GachaBonusMasterVO> Create(const boost::json::value& json);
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

    static std::shared_ptr<GachaMasterVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(GachaMasterVO, (), (id, code, position, title, title_asset_name, image_name, button_force_active_flg, currency_kind, currency_code, start_at_str, end_at_str, description, total_weight, gacha_button_masters, gacha_item_masters, gacha_bonus_masters, recommended_item_codes, recommended_item_masters))

}  // namespace Quillmere::Voranth2::VO
