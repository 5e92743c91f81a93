#pragma once

#include <memory>
#include <string>

#include "model/access/FayeEndpointVO.h"

#include "net/proxies/BaseProxy.h"
#include "platform/async/Task.h"

namespace Quillmere::Voranth2::Proxy {

// Which push endpoint serves a channel.
class FayeEndpointProxy : public BaseProxy {
public:
    // GET "/api/faye_endpoint.json" with `channel` on the API base, mapped by name.
    Platform::Task<std::shared_ptr<VO::FayeEndpointVO>> GetEndpointForChannel(const std::string& channel);

private:
    static std::string EndpointPath();
};

}  // namespace Quillmere::Voranth2::Proxy
