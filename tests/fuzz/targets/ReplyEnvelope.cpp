// A reply's text located without a tree of its body (the master-data reply's way), with a
// parser of the whole text as the oracle: the envelope found is the one the parser keeps,
// and text is taken only where the parser would take it once the body's own text is JSON.
#include <boost/json.hpp>

#include <string>

#include "fuzz/FuzzTarget.h"
#include "net/http/ReplyEnvelope.h"

using Quillmere::Voranth2::ReplyEnvelope;

namespace {

// The parser's nesting limit, for the body read on its own where it sits in the envelope.
bool Parses(std::string_view text, size_t maxDepth, boost::json::value& out) {
    boost::json::parse_options options;
    options.max_depth = maxDepth;
    boost::system::error_code ec;
    out = boost::json::parse(text, ec, {}, options);
    return !ec;
}

}  // namespace

VORANTH2_FUZZ_TARGET(reply_envelope) {
    const std::string text(reinterpret_cast<const char*>(data.data()), data.size());
    boost::json::value whole;
    const bool parses = Parses(text, 32, whole);
    const boost::json::object* response = nullptr;
    if (parses && whole.is_object())
        if (auto* r = whole.as_object().if_contains("response")) response = r->if_object();

    const auto found = ReplyEnvelope::Scan(text);
    if (!found) {
        VoranthFuzz::Check(!response, "a reply the parser reads was not found");
        return;
    }
    VoranthFuzz::Check(found->bodyOffset + found->body.size() <= text.size() &&
                           text.compare(found->bodyOffset, found->body.size(), found->body) == 0,
                       "the body lies elsewhere than its offset says");
    boost::json::value body;
    const bool bodyParses = found->body.empty() || Parses(found->body, 30, body);
    VoranthFuzz::Check(parses == bodyParses, "the envelope and its body disagree with the parser of the whole");
    if (!parses) return;
    VoranthFuzz::Check(response != nullptr, "found an envelope the parser has no response object in");
    const auto* parsedHead = response->if_contains("head");
    const auto* parsedBody = response->if_contains("body");
    VoranthFuzz::Check(found->head.empty() == !parsedHead, "the head is found where the parser has none, or missed");
    VoranthFuzz::Check(found->body.empty() == !parsedBody, "the body is found where the parser has none, or missed");
    if (parsedHead) {
        boost::json::value head;
        VoranthFuzz::Check(Parses(found->head, 30, head) && head == *parsedHead, "another head than the parser's");
    }
    if (parsedBody) {
        VoranthFuzz::Check(body == *parsedBody, "another body than the parser's");
        const bool enciphered = parsedBody->is_object() && parsedBody->as_object().contains("cdata");
        VoranthFuzz::Check(found->enciphered == enciphered, "the body's cdata key is misjudged");
    }
}
