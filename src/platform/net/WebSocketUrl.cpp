#include "platform/net/WebSocketUrl.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>

namespace Platform {

std::optional<WebSocketUrl> WebSocketUrl::Parse(const std::string& url) {
    // Host and target go into the resolver and the upgrade request as they are: a blank or
    // control byte would end a header line there, so such an address is not one.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) return std::nullopt;
    WebSocketUrl out;
    std::string lower = url.substr(0, std::min<size_t>(url.size(), 6));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    size_t pos;
    if (lower.rfind("wss://", 0) == 0) {
        out.secure = true;
        pos = 6;
    } else if (lower.rfind("ws://", 0) == 0) {
        pos = 5;
    } else {
        return std::nullopt;
    }
    size_t end = url.find_first_of("/?#", pos);
    std::string authority = url.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    if (authority.find('@') != std::string::npos) return std::nullopt;
    std::string portText;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string::npos) return std::nullopt;
        out.host = authority.substr(1, close - 1);
        if (out.host.find('[') != std::string::npos) return std::nullopt;
        std::string rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            portText = rest.substr(1);
        }
    } else {
        size_t colon = authority.rfind(':');
        out.host = authority.substr(0, colon);
        if (colon != std::string::npos) portText = authority.substr(colon + 1);
        // A colon or bracket in a name is an IPv6 literal without its brackets, or no host:
        // the Host header would name another one.
        if (out.host.find_first_of(":[]") != std::string::npos) return std::nullopt;
    }
    if (out.host.empty()) return std::nullopt;
    if (!portText.empty()) {
        if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
        int port = std::stoi(portText);
        if (port < 1 || port > 65535) return std::nullopt;
        out.port = std::to_string(port);
    } else {
        out.port = out.secure ? "443" : "80";
    }
    std::string target = end == std::string::npos ? "" : url.substr(end);
    if (auto hash = target.find('#'); hash != std::string::npos) target.erase(hash);
    if (target.empty() || target.front() != '/') target.insert(target.begin(), '/');
    out.target = target;
    return out;
}

bool WebSocketUrl::HostIsAddress() const {
    unsigned char buffer[16];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

std::string WebSocketUrl::HostHeader() const {
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != (secure ? "443" : "80")) h += ":" + port;
    return h;
}

}  // namespace Platform
