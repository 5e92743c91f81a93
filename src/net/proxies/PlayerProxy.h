#pragma once

#include <boost/json/fwd.hpp>

#include <functional>
#include <string>
#include <vector>

#include "model/player/PlayerVO.h"
#include "model/social/GuildVO.h"
#include "model/units/UnitVO.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The own player.
class PlayerProxy : public BaseProxy {
public:
    // The player login: applies the player, stores the client id, then calls back with
    // the reply's current_state. A player other than the one held clears the held
    // player's state first.
    void Login(std::function<void(int current_state)> callback);
    void LoadSelf(std::function<void()> callback = nullptr);
    // Another player's profile and guilds (an empty list when the reply has none).
    void LoadOther(int playerId, std::function<void(std::shared_ptr<VO::PlayerVO> player,
                                                    std::vector<std::shared_ptr<VO::GuildVO>> guilds)>
                                     callback);
    void LoadOtherFromDisplayId(int displayId,
                                std::function<void(std::shared_ptr<VO::PlayerVO> player,
                                                   std::shared_ptr<VO::UnitVO> supportUnit)>
                                    callback);
    void UpdateName(const std::string& name, std::function<void()> callback,
                    AppLoader::ErrorCallback error_callback = nullptr);
    void UpdateFavoriteUnit(int unit_code, std::function<void()> callback);

    // The own player from the server into MyPlayerVO, and its display id saved.
    static void UpdateSelfPlayerVO(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::Proxy
