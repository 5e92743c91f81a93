#include "net/push/FayeEndpointProxy.h"

#include <stdexcept>

namespace Quillmere::Voranth2::Proxy {

namespace {

std::shared_ptr<VO::FayeEndpointVO> EndpointOf(const boost::json::value& body) {
    auto endpoint = VO::FayeEndpointVO::Create(body);
    if (!endpoint) throw std::runtime_error("the push endpoint reply is empty");
    // No address to connect to: a client made from it would stay registered and never connect.
    if (endpoint->url.empty()) throw std::runtime_error("the push endpoint reply names no address");
    return endpoint;
}

AppLoader::Params ChannelParam(const std::string& channel) { return {{"channel", channel}}; }

}  // namespace

// The reply is read outside the coroutine body: string literals there trip the compiler.
Platform::Task<std::shared_ptr<VO::FayeEndpointVO>> FayeEndpointProxy::GetEndpointForChannel(const std::string& channel) {
    const std::string path = EndpointPath();
    const auto params = ChannelParam(channel);
    auto request = loader().GetJSONAsync(path, params, std::nullopt, true, true, false);
    auto body = co_await request;
    co_return EndpointOf(body);
}

std::string FayeEndpointProxy::EndpointPath() { return "/api/faye_endpoint.json"; }

}  // namespace Quillmere::Voranth2::Proxy
