// "set-cookie" values from a reply, then the "Cookie" header of the next requests.
#include "fuzz/FuzzTarget.h"
#include "fuzz/NetHarness.h"
#include "net/http/AppLoader.h"

using namespace Quillmere::Voranth2;

VORANTH2_FUZZ_TARGET(cookies) {
    VoranthFuzz::Input in(data);
    VoranthFuzz::NetHarness net;
    auto& sender = AppLoader::Instance();
    static const char* kHosts[] = {"127.0.0.1:9", "game.example", "other.example"};
    while (!in.empty()) {
        const auto pick = in.Byte();
        Platform::HttpResponse r;
        r.result = Platform::HttpResult::Success;
        r.statusCode = 200;
        const int n = 1 + pick % 3;
        for (int i = 0; i < n; ++i) r.headers.push_back({"Set-Cookie", in.Short()});
        sender.ParseCookie(kHosts[(pick >> 2) % 3], r);
        for (const char* host : kHosts) {
            for (bool https : {false, true}) {
                auto header = sender.CookieFor(host, https);
                // Whatever the server sent, it never splits or ends the request's header.
                VoranthFuzz::Check(header.find_first_of(std::string("\r\n\0", 3)) == std::string::npos,
                                   "a cookie put a line break or NUL into the Cookie header");
            }
        }
    }
}
