#pragma once

#include <optional>
#include <string>

namespace Platform {

// A "ws://" or "wss://" address taken apart for connecting.
struct WebSocketUrl {
    bool secure = false;
    std::string host;  // without brackets for an IPv6 literal
    std::string port;
    std::string target;  // path and query, at least "/"

    // The Host header value: the port only when it is not the scheme's default.
    std::string HostHeader() const;
    bool HostIsAddress() const;

    // Nothing for an address of another scheme or without a host.
    static std::optional<WebSocketUrl> Parse(const std::string& url);
};

}  // namespace Platform
