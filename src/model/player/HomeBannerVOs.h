#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <functional>
#include <memory>
#include <string>

#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

struct ClickFunctionVO;

// One picture of the home banner strip and what a tap on it does.
struct HomeBannerVO {
    int id = 0;
    std::string image_path;
    std::shared_ptr<ClickFunctionVO> clickFunctionVO;
    int position = 0;

    // The click function is read from the same object.
    static std::shared_ptr<HomeBannerVO> Create(const boost::json::value& json);
    void CallFunction() const;
};

BOOST_DESCRIBE_STRUCT(HomeBannerVO, (), (id, image_path, position))

class HomeBannerVOs : public Registry<HomeBannerVOs, HomeBannerVO> {
public:
    // The whole strip becomes the reply's banners; a bad banner leaves it as it was.
    static void Update(const boost::json::value& json);
    static void ForEach(const std::function<void(const std::shared_ptr<HomeBannerVO>&)>& action);
};

// Whether today's login bonus can still be received; false until the server says so.
struct LoginMenuVO {
    static inline bool can_receive_login_bonus_flg = false;

    // The value under "can_receive_login_bonus_flg" (required), a boolean or the word true
    // or false in any letter case. On any failure the flag keeps its value.
    static void CreateAndUpdate(const boost::json::value& json);
    static void Reset() { can_receive_login_bonus_flg = false; }
};

}  // namespace Quillmere::Voranth2::VO
