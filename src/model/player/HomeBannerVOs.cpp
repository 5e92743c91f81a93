/*
 * Builds the home banners from the server's reply, runs what a tap on one does, and keeps the
 * login bonus flag. Update swaps in the strip that ForEach later walks; CreateAndUpdate reads its
 * one flag apart from the banners.
 */
#include "model/player/HomeBannerVOs.h"

#include <algorithm>
#include <cctype>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "model/access/ClickFunctionVO.h"
#include "model/player/MapOnto.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

std::shared_ptr<HomeBannerVO> HomeBannerVO::Create(const boost::json::value& json) {
    // clickFunctionVO is not among the described members, so the mapping by name cannot fill it
    // and it is made by hand here.
    return MapOnto(json, std::shared_ptr<HomeBannerVO>(),
                   [&](HomeBannerVO& banner) { banner.clickFunctionVO = ClickFunctionVO::Create(json); });
}

void HomeBannerVO::CallFunction() const {
    if (clickFunctionVO) clickFunctionVO->CallFunction();
}

void HomeBannerVOs::Update(const boost::json::value& json) {
    ReplaceAll(json, [](const boost::json::value& e) { return HomeBannerVO::Create(e); });
}

void HomeBannerVOs::ForEach(const std::function<void(const std::shared_ptr<HomeBannerVO>&)>& action) {
    // A copy, so an action may change the strip.
    const auto banners = List();
    for (const auto& banner : banners) action(banner);
}

void LoginMenuVO::CreateAndUpdate(const boost::json::value& json) {
    const auto& v = JsonRead::At(json, "can_receive_login_bonus_flg");
    if (v.is_bool()) {
        can_receive_login_bonus_flg = v.get_bool();
        return;
    }
    // A value that is neither boolean nor string is judged by its JSON text: the number 1 gives
    // "1", null gives "null", and both end in the exception.
    std::string word = v.is_string() ? std::string(v.get_string()) : boost::json::serialize(v);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "true")
        can_receive_login_bonus_flg = true;
    else if (word == "false")
        can_receive_login_bonus_flg = false;
    else
        throw Core::Util::InvalidCastException("can_receive_login_bonus_flg is not a boolean word");
}

}  // namespace Quillmere::Voranth2::VO
