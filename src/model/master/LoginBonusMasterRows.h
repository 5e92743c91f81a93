#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/master/MasterValue.h"

// Master rows of the login bonus campaigns.
namespace Quillmere::Voranth2::VO {

// One login bonus campaign.
struct LoginBonusMasterVO {
    int code = 0;
    std::string background_asset_name;
    std::string start_at;
    std::string end_at;

    static std::shared_ptr<LoginBonusMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(LoginBonusMasterVO, (), (code, background_asset_name, start_at, end_at))

// One card of a campaign.
struct LoginBonusRewardGroupMasterVO {
    int code = 0;
    int next_code = 0;
    int login_bonus_code = 0;
    std::string content_asset_name;

    static std::shared_ptr<LoginBonusRewardGroupMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(LoginBonusRewardGroupMasterVO, (), (code, next_code, login_bonus_code, content_asset_name))

// The reward of one day of a card.
struct LoginBonusRewardMasterVO {
    int code = 0;
    int reward_group_code = 0;
    int day = 0;
    int item_code = 0;
    int item_num = 0;

    static std::shared_ptr<LoginBonusRewardMasterVO> Create(const MasterValue& json);
};

BOOST_DESCRIBE_STRUCT(LoginBonusRewardMasterVO, (), (code, reward_group_code, day, item_code, item_num))

}  // namespace Quillmere::Voranth2::VO
