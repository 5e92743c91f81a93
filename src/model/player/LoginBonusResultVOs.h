#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>

#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

// The day of one campaign received now.
struct LoginBonusResultVO {
    int login_bonus_code = 0;
    int reward_group_code = 0;
    int day = 0;

    static std::shared_ptr<LoginBonusResultVO> CreateAndUpdate(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(LoginBonusResultVO, (), (login_bonus_code, reward_group_code, day))

// The results of the latest login-bonus receive, one per running campaign.
class LoginBonusResultVOs : public Registry<LoginBonusResultVOs, LoginBonusResultVO> {
public:
    // Replaced whole; null leaves it empty. A bad result leaves the list as it was.
    static void CreateAndUpdate(const boost::json::value& json);
    static RowPtr FindByLoginBonusCode(int loginBonusCode);
    // The index of the first result of the campaign, or -1.
    static int GetIndexByLoginBonusCode(int loginBonusCode);
};

}  // namespace Quillmere::Voranth2::VO
