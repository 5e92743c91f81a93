#pragma once

#include <string>

#include "net/proxies/BaseProxy.h"
#include "platform/async/Task.h"

namespace Quillmere::Voranth2::Proxy {

// Which push endpoint serves a channel.
class FayeEndpointProxy : public BaseProxy {
public:
    // GET "/api/faye_endpoint.json" with `channel` on the API base; the endpoint's url.
    Platform::Task<std::string> GetEndpointForChannel(const std::string& channel);

private:
    static std::string EndpointPath();
};

}  // namespace Quillmere::Voranth2::Proxy
