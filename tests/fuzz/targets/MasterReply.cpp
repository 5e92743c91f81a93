// The server's master-data reply, with the parsed-object build as the oracle: read from its
// text by the text reader, and as the body of a reply envelope through the master step's
// own request (GameProxy::Masters). Each accepts the texts the parsed object builds and
// builds the same store; a failed read leaves the store as it was. The fuzz build indexes
// the text in small windows, so that texts of a few kilobytes cross several of them.
#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>

#include <cstring>
#include <memory>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "fuzz/NetHarness.h"
#include "model/master/MasterStoreText.h"
#include "model/master/MasterVO.h"
#include "net/proxies/GameProxy.h"

using namespace Quillmere::Voranth2::VO;
using Quillmere::Voranth2::Proxy::GameProxy;

namespace {

// The spare bytes the SIMD reader may look at past the end of the text.
constexpr size_t kPadding = 64;

template <class F>
bool Builds(F&& build) {
    try {
        build();
        return true;
    } catch (const MasterDataException&) {
        return false;
    }
}

// Counts the keys of the top-level object as written, repeated ones included.
struct TopLevelKeys {
    constexpr static std::size_t max_object_size = std::size_t(-1);
    constexpr static std::size_t max_array_size = std::size_t(-1);
    constexpr static std::size_t max_key_size = std::size_t(-1);
    constexpr static std::size_t max_string_size = std::size_t(-1);
    int depth = 0;
    std::size_t keys = 0;
    using ec = boost::system::error_code;
    using sv = boost::json::string_view;
    bool on_document_begin(ec&) { return true; }
    bool on_document_end(ec&) { return true; }
    bool on_array_begin(ec&) { return ++depth, true; }
    bool on_array_end(std::size_t, ec&) { return --depth, true; }
    bool on_object_begin(ec&) { return ++depth, true; }
    bool on_object_end(std::size_t, ec&) { return --depth, true; }
    bool on_string_part(sv, std::size_t, ec&) { return true; }
    bool on_string(sv, std::size_t, ec&) { return true; }
    bool on_key_part(sv, std::size_t, ec&) { return true; }
    bool on_key(sv, std::size_t, ec&) { return keys += depth == 1, true; }
    bool on_number_part(sv, ec&) { return true; }
    bool on_int64(std::int64_t, sv, ec&) { return true; }
    bool on_uint64(std::uint64_t, sv, ec&) { return true; }
    bool on_double(double, sv, ec&) { return true; }
    bool on_bool(bool, ec&) { return true; }
    bool on_null(ec&) { return true; }
    bool on_comment_part(sv, ec&) { return true; }
    bool on_comment(sv, ec&) { return true; }
};

// Whether the text's top-level object names a key twice. The text reader builds each
// table as it meets it, so a broken earlier copy of a repeated table fails the load where
// the parsed object, which keeps the last copy, builds: a refusal of text no server sends.
bool RepeatsATopLevelKey(std::string_view text, const boost::json::value& parsed) {
    boost::json::basic_parser<TopLevelKeys> p{boost::json::parse_options{}};
    boost::system::error_code ec;
    p.write_some(false, text.data(), text.size(), ec);
    return !ec && parsed.is_object() && p.handler().keys > parsed.as_object().size();
}

}  // namespace

VORANTH2_FUZZ_TARGET(master_reply) {
    // Exactly the padding past the text, filled with quotes and backslashes: a read beyond
    // it is an address fault, a read into it that counts shows as a different store.
    const size_t size = data.size();
    std::unique_ptr<char[]> buffer(new char[size + kPadding]);
    if (size) std::memcpy(buffer.get(), data.data(), size);
    for (size_t i = 0; i < kPadding; ++i) buffer[size + i] = i % 2 ? '"' : '\\';
    const std::string_view text(buffer.get(), size);

    static const std::string empty = VoranthTest::MasterStoreText(MasterVO());
    MasterVO fromText;
    const bool textBuilt = Builds([&] { fromText.BuildMastersFromText(text, size + kPadding); });
    if (!textBuilt) VoranthFuzz::Check(VoranthTest::MasterStoreText(fromText) == empty, "a failed read changed the store");

    boost::system::error_code ec;
    boost::json::value parsed = boost::json::parse(text, ec);
    const bool textParses = !ec;
    if (!textParses) {
        VoranthFuzz::Check(!textBuilt, "text that does not parse as JSON built a store");
    } else {
        MasterVO fromDom;
        const bool domBuilt = Builds([&] { fromDom.BuildMasters(parsed); });
        VoranthFuzz::Check(textBuilt == domBuilt || (domBuilt && RepeatsATopLevelKey(text, parsed)),
                           "the text and the parsed object disagree on whether the data builds");
        if (textBuilt)
            VoranthFuzz::Check(VoranthTest::MasterStoreText(fromText) == VoranthTest::MasterStoreText(fromDom),
                               "the text built another store than the parsed object");
    }

    // The same text as the body of the server's reply, through the master step.
    const std::string envelope =
        R"({"response":{"head":{"status":0,"message":""},"body":)" + std::string(text) + "}}";
    boost::json::value parsedReply = boost::json::parse(envelope, ec);
    // The text may close the envelope early and add keys of its own (a parser keeps the last
    // of a repeated key): the reply builds when its last head says success and its last body
    // builds.
    MasterVO expected;
    bool replyBuilds = false;
    if (!ec && parsedReply.is_object()) {
        const auto* response = parsedReply.as_object().if_contains("response");
        const auto* fields = response ? response->if_object() : nullptr;
        const auto* head = fields ? fields->if_contains("head") : nullptr;
        const auto* status = head && head->is_object() ? head->as_object().if_contains("status") : nullptr;
        const auto* body = fields ? fields->if_contains("body") : nullptr;
        replyBuilds = status && status->is_int64() && status->as_int64() == 0 && body &&
                      Builds([&] { expected.BuildMasters(*body); });
    }
    VoranthFuzz::NetHarness net;
    MasterVO::ResetInstance();
    const auto store = MasterVO::Instance();
    Platform::HttpResponse reply;
    reply.result = Platform::HttpResult::Success;
    reply.statusCode = 200;
    reply.headers.push_back({"STATUS", "HTTP/1.1 200 OK"});
    reply.body = envelope;
    net.http->replies.push_back(std::move(reply));
    bool done = false;
    GameProxy proxy;
    proxy.Masters([&] { done = true; });
    net.StepUntil([&] { return done || net.http->inFlight() == 0; });
    net.StepUntil([&] { return done; }, 3);
    VoranthFuzz::Check(MasterVO::Instance() == store, "the master step replaced the store object");
    VoranthFuzz::Check(done == replyBuilds || (replyBuilds && textParses && RepeatsATopLevelKey(text, parsed)),
                       "the master step and the parsed reply disagree on whether the data builds");
    VoranthFuzz::Check(VoranthTest::MasterStoreText(*store) == (done ? VoranthTest::MasterStoreText(expected) : empty),
                       done ? "the master step built another store than the parsed reply"
                            : "a failed master step changed the store");
    MasterVO::ResetInstance();
}
