/*
 * Checks how a WebSocket address is split into the parts a connection needs, which addresses are
 * refused, and when a host counts as an IP address. Parse gives an empty result for a refused
 * address, and that is what the refusal test looks for.
 */
#include "platform/net/WebSocketUrl.h"

#include <gtest/gtest.h>

namespace {

using Platform::WebSocketUrl;

TEST(WebSocketUrlTest, TakesAddressesApart) {
    struct Case {
        std::string url;
        bool secure;
        std::string host, port, target, hostHeader;
    };
    // A missing port comes from the scheme, 80 for ws and 443 for wss. The host header leaves the
    // default port out even when it was written: "host:80" gives "host", but "host:8443" stays
    // whole. A query with no path gets a "/" in front, a fragment is dropped, and IPv6 brackets
    // are taken off the host but put back in the header.
    const Case cases[] = {
        {"ws://127.0.0.1:8080/echo", false, "127.0.0.1", "8080", "/echo", "127.0.0.1:8080"},
        {"wss://push.example.test/faye", true, "push.example.test", "443", "/faye", "push.example.test"},
        {"WS://host", false, "host", "80", "/", "host"},
        {"ws://host:80/a?player_id=1&battle_id=2", false, "host", "80", "/a?player_id=1&battle_id=2", "host"},
        {"wss://host:8443?x=1", true, "host", "8443", "/?x=1", "host:8443"},
        {"ws://[::1]:9000/p#frag", false, "::1", "9000", "/p", "[::1]:9000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto u = WebSocketUrl::Parse(c.url);
        // Stops the test here, because the checks below dereference the result.
        ASSERT_TRUE(u);
        EXPECT_EQ(u->secure, c.secure);
        EXPECT_EQ(u->host, c.host);
        EXPECT_EQ(u->port, c.port);
        EXPECT_EQ(u->target, c.target);
        EXPECT_EQ(u->HostHeader(), c.hostHeader);
    }
}

TEST(WebSocketUrlTest, RefusesWhatCannotBeConnectedTo) {
    // Ports must be whole numbers from 1 to 65535, so 0, 99999 and "8a" all fail. User names in
    // the address are refused too, as is a bracket that never closes.
    for (const char* url : {"http://host/", "ws://", "ws://:80/", "ws://host:0/", "ws://host:99999/", "ws://host:8a/",
                            "ws://user@host/", "ws://[::1/", "",
                            // blanks and controls would end the upgrade request's lines
                            "ws://127.0.0.1/battle\r\nX-Injected: 1", "ws://host/a b", "ws://ho\tst/",
                            "ws://host/\x7f", "ws://host\n/",
                            // a host with a colon or bracket and no brackets around it
                            "ws://a::1]:ws/", "ws://::1/", "ws://a]b/", "ws://h:80:/", "ws://[p[1]:/"}) {
        EXPECT_FALSE(WebSocketUrl::Parse(url)) << url;
    }
}

TEST(WebSocketUrlTest, TellsAddressesFromNames) {
    EXPECT_TRUE(WebSocketUrl::Parse("ws://127.0.0.1/")->HostIsAddress());
    // The brackets belong to the URL and not to the address, so the host being judged is plain
    // "::1".
    EXPECT_TRUE(WebSocketUrl::Parse("ws://[::1]/")->HostIsAddress());
    EXPECT_FALSE(WebSocketUrl::Parse("ws://localhost/")->HostIsAddress());
}

}  // namespace
