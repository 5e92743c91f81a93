#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/GachaMasterRows.h"
#include "model/master/ServerDate.h"
#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

// The player's draw state of one gacha button kind.
struct PlayerGachaVO {
    int id = 0;
    int gacha_code = 0;
    GachaButtonMasterVO::KIND draw_kind{};
    int count = 0;
    std::string last_daily_at_str;

    // `vo` (or a new state when null) with `json` mapped onto it; on a failing key `vo`
    // keeps its values.
    static std::shared_ptr<PlayerGachaVO> CreateAndUpdate(const boost::json::value& json,
                                                          std::shared_ptr<PlayerGachaVO> vo);

    // The earliest date without a text (local time).
    ServerDate::LocalTime last_daily_at() const;
    // 00:00 of the day of last_daily_at.
    ServerDate::LocalTime last_daily_beginning_of_day() const;
    std::shared_ptr<GachaMasterVO> master() const;
    // The gacha's buttons (null without a gacha row or buttons) and the one of draw_kind.
    std::shared_ptr<std::vector<std::shared_ptr<GachaButtonMasterVO>>> button_masters() const;
    std::shared_ptr<GachaButtonMasterVO> button_master() const;
    // Whether the button of this state may be pressed now: a Daily button once a whole
    // day has passed since 00:00 of the day of its last draw, and any button while it is
    // below its press limit.
    bool isShow() const;
};

BOOST_DESCRIBE_STRUCT(PlayerGachaVO, (), (id, gacha_code, draw_kind, count))

class PlayerGachaVOs : public Registry<PlayerGachaVOs, PlayerGachaVO> {
public:
    static RowPtr FindByGachaCodeAndDrawKind(int gacha_code, GachaButtonMasterVO::KIND draw_kind);
    // Keyed by gacha code and draw kind: replaced in place, appended, and states the
    // reply lacks removed.
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
