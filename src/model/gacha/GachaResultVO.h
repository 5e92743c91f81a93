#pragma once

#include <boost/describe.hpp>
#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/GachaMasterRows.h"

namespace Quillmere::Voranth2::VO {

// One prize drawn.
struct GachaResultItemVO {
    int gacha_code = 0;
    int gacha_item_code = 0;
    bool new_flg = false;

    static std::shared_ptr<GachaResultItemVO> Create(const boost::json::value& json);

    // The prizes of its gacha (null without a gacha row or prizes) and its own prize row.
    std::shared_ptr<std::vector<std::shared_ptr<GachaItemMasterVO>>> masters() const;
    std::shared_ptr<GachaItemMasterVO> master() const;
};

BOOST_DESCRIBE_STRUCT(GachaResultItemVO, (), (gacha_code, gacha_item_code, new_flg))

// One bonus prize drawn.
struct GachaResultBonusVO {
    int item_code = 0;
    int item_num = 0;

    static std::shared_ptr<GachaResultBonusVO> Create(const boost::json::value& json);

    std::shared_ptr<ItemMasterVO> item_master() const;
};

BOOST_DESCRIBE_STRUCT(GachaResultBonusVO, (), (item_code, item_num))

// What one draw gave.
struct GachaResultVO {
    std::vector<std::shared_ptr<GachaResultItemVO>> result_items;
    std::vector<std::shared_ptr<GachaResultBonusVO>> bonus_items;
    // The updated draw state, kept as sent.
    boost::json::value player_gacha;
    bool convert_item_flg = false;
    std::string convert_item_name;
    int convert_item_num = 0;

    // Reads the whole draw ("result_items" and "item_resource" required), then credits
    // the reply's rewards. On any error nothing is credited.
    static std::shared_ptr<GachaResultVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(GachaResultVO, (), (convert_item_flg, convert_item_name, convert_item_num))

}  // namespace Quillmere::Voranth2::VO
