#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Quillmere::Voranth2 {

// Where the parts of a reply envelope, {"response":{"head":{...},"body":...}}, lie in its
// text, found without building a tree of the body: a large body is walked once for its
// brackets and strings, at memory speed, and left to whoever reads it. Everything outside
// the body is checked as JSON here; the body's own text is checked by its reader.
struct ReplyEnvelope {
    // The last "head" and "body" of the last "response" object (as a parser keeps them);
    // empty when absent.
    std::string_view head;
    std::string_view body;
    // Where the body starts in the text.
    size_t bodyOffset = 0;
    // The body is an object with a "cdata" key of its own: an enciphered value.
    bool enciphered = false;

    // nullopt when the text is not an envelope that parses: broken JSON outside the body, a
    // body whose brackets or strings do not close, or no "response" object at the top.
    static std::optional<ReplyEnvelope> Scan(std::string_view text);
    // The end of the JSON value that starts at `start` (after blanks), found by its brackets
    // and strings only; with `topKey`, sets `found` when the value is an object holding that
    // key at its own level. npos when the value does not close.
    static size_t SkipValue(std::string_view text, size_t start, std::string_view topKey = {}, bool* found = nullptr);
};

}  // namespace Quillmere::Voranth2
