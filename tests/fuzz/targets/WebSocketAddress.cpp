// A socket address from a reply ("ws_url" of a field or battle, with the client's query
// added), taken apart for connecting: what reaches the resolver and the upgrade request
// (host, port, target, Host header) is one clean token each, and reads back the same.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/net/WebSocketUrl.h"

namespace {

bool Clean(const std::string& s) {
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

VORANTH2_FUZZ_TARGET(websocket_address) {
    VoranthFuzz::Input in(data);
    const auto suffix = in.Byte() % 3;
    std::string url = in.Rest();
    if (suffix == 1) url += "?player_id=7&field_id=3";
    if (suffix == 2) url += "?player_id=7&battle_id=9";
    const auto parsed = Platform::WebSocketUrl::Parse(url);
    if (!parsed) return;
    VoranthFuzz::Check(!parsed->host.empty() && Clean(parsed->host), "a host that is empty or holds a blank or control");
    VoranthFuzz::Check(Clean(parsed->target) && !parsed->target.empty() && parsed->target.front() == '/',
                       "a target that does not start the path or holds a blank or control");
    VoranthFuzz::Check(parsed->target.find('#') == std::string::npos, "a fragment sent to the server");
    const int port = parsed->port.empty() ? 0 : std::stoi(parsed->port);
    VoranthFuzz::Check(port >= 1 && port <= 65535 && parsed->port == std::to_string(port), "a port out of range");
    VoranthFuzz::Check(Clean(parsed->HostHeader()), "a Host header that holds a blank or control");
    const auto again = Platform::WebSocketUrl::Parse((parsed->secure ? "wss://" : "ws://") + parsed->HostHeader() + parsed->target);
    VoranthFuzz::Check(again && again->secure == parsed->secure && again->host == parsed->host &&
                           again->port == parsed->port && again->target == parsed->target,
                       "an address that does not read back from its parts");
}
