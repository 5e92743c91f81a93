/*
 * Asks the server whether a login bonus is waiting, and collects it. Both loading forms go through
 * the same apply function, and the answer is kept in a static flag of the login menu, which
 * collecting then turns off.
 */
#include "net/proxies/LoginBonusProxy.h"

#include <boost/json.hpp>

#include "model/player/HomeBannerVOs.h"
#include "model/player/LoginBonusResultVOs.h"

namespace Quillmere::Voranth2::Proxy {

namespace {
void ApplyFlag(const boost::json::value& body) {
    // The key must be there; its value is read by the login menu's own rule.
    BaseProxy::RequireKeys(body, {{"can_receive_login_bonus_flg", BaseProxy::Kind::Any}});
    VO::LoginMenuVO::CreateAndUpdate(body);
}
}  // namespace

void LoginBonusProxy::Load(std::function<void()> callback) {
    loader().GetJSON("/api/login_bonuses.json", std::nullopt, [callback](const boost::json::value& body) {
        ApplyFlag(body);
        Call(callback);
    });
}

Platform::Task<void> LoginBonusProxy::LoadAsync() { return GetTask("/api/login_bonuses.json", std::nullopt, &ApplyFlag); }

void LoginBonusProxy::ReceiveLoginBonus(std::function<void()> callback, AppLoader::ErrorCallback errorCallback) {
    loader().PostJSON(
        "/api/login_bonuses/receive.json", Body(),
        [callback](const boost::json::value& body) {
            VO::LoginBonusResultVOs::CreateAndUpdate(body);
            // Set from here, not from the reply, and before the callback, so that a menu redrawn
            // by the callback already sees the bonus as taken.
            VO::LoginMenuVO::can_receive_login_bonus_flg = false;
            Call(callback);
        },
        std::move(errorCallback));
}

}  // namespace Quillmere::Voranth2::Proxy
