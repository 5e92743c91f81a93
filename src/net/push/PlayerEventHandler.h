#pragma once

#include <boost/json/fwd.hpp>

namespace Quillmere::Voranth2::Proxy {

// Events on the player's own push channel.
class PlayerEventHandler {
public:
    void HandlePlayerEvent(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::Proxy
