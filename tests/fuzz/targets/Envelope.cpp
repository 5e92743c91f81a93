// A reply to a request, from the transport up: status, headers (cookies, the "STATUS"
// line), body, the envelope and its status paths, and an enciphered body.
#include <boost/json.hpp>

#include "fuzz/FuzzTarget.h"
#include "fuzz/NetHarness.h"
#include "net/http/AppLoader.h"

using namespace Quillmere::Voranth2;

namespace {

Platform::HttpResponse ReplyFrom(VoranthFuzz::Input& in) {
    static const long kStatuses[] = {200, 200, 200, 201, 401, 404, 500, 503};
    Platform::HttpResponse r;
    const auto mode = in.Byte();
    if (mode % 16 == 15) {
        r.result = Platform::HttpResult::ConnectionError;
        r.error = "connection reset";
        return r;
    }
    r.statusCode = kStatuses[mode % 8];
    r.result = r.statusCode < 400 ? Platform::HttpResult::Success : Platform::HttpResult::ProtocolError;
    r.headers.push_back({"STATUS", mode & 0x40 ? in.Short(64) : "HTTP/1.1 " + std::to_string(r.statusCode) + " X"});
    const int headers = in.Byte() % 4;
    for (int i = 0; i < headers; ++i) r.headers.push_back({"set-cookie", in.Short()});
    r.body = in.Rest();
    return r;
}

}  // namespace

VORANTH2_FUZZ_TARGET(envelope) {
    VoranthFuzz::Input in(data);
    VoranthFuzz::NetHarness net;
    const auto kind = in.Byte();
    net.http->replies.push_back(ReplyFrom(in));
    bool finished = false;
    auto ok = [&](const boost::json::value&) { finished = true; };
    auto failed = [&](const std::string&) { finished = true; };
    auto& sender = AppLoader::Instance();
    if (kind & 1) {
        sender.PostJSON("/api/items/1/sell.json", std::make_shared<boost::json::object>(), ok, failed, false);
    } else {
        sender.GetJSON("/api/inventories.json", AppLoader::Params{{"ids[]", "1"}}, ok, failed);
    }
    net.StepUntil([&] { return finished && net.http->inFlight() == 0; });
    // Answering no to every question leaves nothing to send: one attempt, one request.
    VoranthFuzz::Check(net.http->sent.size() == 1, "a reply made the sender send again unasked");
}
