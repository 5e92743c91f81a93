/*
 * Declares the requests for creating a player, together with the state values that the check's
 * callback can be compared against.
 */
#pragma once

#include <boost/json/fwd.hpp>

#include <functional>
#include <string>

#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

class PlayerCreationProxy : public BaseProxy {
public:
    // Values of the player-creation state.
    const int STATE_NONE = 0;
    // These are const members of each object, so they are read through an instance, and the class
    // cannot be assigned.
    const int STATE_CREATION = 1;
    const int STATE_CREATED = 2;

    void Create(const std::string& name, std::function<void(const boost::json::value& body)> callback,
                AppLoader::ErrorCallback errorCallback = nullptr);
    void CheckPlayerCreated(std::function<void(int state)> callback, AppLoader::ErrorCallback errorCallback = nullptr);
};

}  // namespace Quillmere::Voranth2::Proxy
