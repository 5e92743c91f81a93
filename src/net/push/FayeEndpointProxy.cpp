#include "net/push/FayeEndpointProxy.h"

#include <stdexcept>

namespace Quillmere::Voranth2::Proxy {

namespace {

std::string UrlOf(const boost::json::value& body) {
    const auto* object = body.if_object();
    const auto* url = object ? object->if_contains("url") : nullptr;
    if (!url || !url->is_string()) throw std::runtime_error("the push endpoint reply has no url");
    return std::string(url->as_string());
}

AppLoader::Params ChannelParam(const std::string& channel) { return {{"channel", channel}}; }

}  // namespace

// The reply is read outside the coroutine body: string literals there trip the compiler.
Platform::Task<std::string> FayeEndpointProxy::GetEndpointForChannel(const std::string& channel) {
    const std::string path = EndpointPath();
    const auto params = ChannelParam(channel);
    auto request = loader().GetJSONAsync(path, params, std::nullopt, true, true, false);
    auto body = co_await request;
    co_return UrlOf(body);
}

std::string FayeEndpointProxy::EndpointPath() { return "/api/faye_endpoint.json"; }

}  // namespace Quillmere::Voranth2::Proxy
