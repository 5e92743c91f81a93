#pragma once

#include <memory>

#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "net/http/AppLoader.h"

namespace Quillmere::Voranth2::Proxy {

// Base of every server proxy: stateless, with the sender and the signed-in player at hand.
class BaseProxy {
public:
    virtual ~BaseProxy() = default;

protected:
    static AppLoader& loader() { return AppLoader::Instance(); }
    static const std::shared_ptr<VO::MyPlayerVO>& myPlayerVO() { return VO::PlayerState::MyPlayer(); }
    // A POST body built from key/value pairs.
    static AppLoader::Json Body(boost::json::object object = {}) {
        return std::make_shared<boost::json::object>(std::move(object));
    }
};

}  // namespace Quillmere::Voranth2::Proxy
