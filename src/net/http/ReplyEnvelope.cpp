#include "net/http/ReplyEnvelope.h"

#include <boost/json.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Quillmere::Voranth2 {

namespace {

constexpr size_t npos = std::string_view::npos;
// The nesting the envelope's parser accepts, counted from the top object.
constexpr int kMaxDepth = 32;

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

size_t SkipBlanks(std::string_view text, size_t i) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i;
}

// Bit i set where byte i of the block is one of these: a quote, a backslash, an opening
// bracket ('{' or '['), a closing bracket ('}' or ']').
struct Block {
    uint64_t quote = 0, backslash = 0, open = 0, close = 0;
};

Block Classify(const char* p) {
    Block b;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'), lower = _mm_set1_epi8(0x20),
                  open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}');
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        // '[' and ']' differ from '{' and '}' only in the 0x20 bit.
        const __m128i folded = _mm_or_si128(v, lower);
        const int shift = 16 * k;
        b.quote |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quote)))) << shift;
        b.backslash |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, backslash))))
                       << shift;
        b.open |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, open)))) << shift;
        b.close |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, close))))
                   << shift;
    }
#else
    for (int i = 0; i < 64; ++i) {
        const uint64_t bit = uint64_t{1} << i;
        const char c = static_cast<char>(p[i] | 0x20);
        if (p[i] == '"') b.quote |= bit;
        if (p[i] == '\\') b.backslash |= bit;
        if (c == '{') b.open |= bit;
        if (c == '}') b.close |= bit;
    }
#endif
    return b;
}

// Bit i is the parity of bits 0..i: inside a string from its opening quote up to (not
// including) its closing one.
uint64_t PrefixXor(uint64_t x) {
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

// At an opening quote: whether the string is `key` (escapes read as the parser reads them)
// and a colon follows. A string that has not closed within the longest spelling of the key
// (every character escaped) is another one, so long values are not walked here.
bool IsKeyAt(std::string_view text, size_t quote, std::string_view key) {
    const size_t reach = std::min(text.size(), quote + 2 + 6 * key.size());
    size_t close = npos;
    bool escapes = false;
    for (size_t i = quote + 1; i < reach; ++i) {
        if (text[i] == '\\') {
            escapes = true;
            ++i;
        } else if (text[i] == '"') {
            close = i;
            break;
        }
    }
    if (close == npos) return false;
    if (escapes) {
        boost::system::error_code ec;
        const auto value = boost::json::parse(text.substr(quote, close + 1 - quote), ec);
        if (ec || !value.is_string() || std::string_view(value.get_string()) != key) return false;
    } else if (text.substr(quote + 1, close - quote - 1) != key) {
        return false;
    }
    const size_t colon = SkipBlanks(text, close + 1);
    return colon < text.size() && text[colon] == ':';
}

// An object or array from its opening bracket, 64 bytes at a time: the strings (escapes
// known) mask the brackets inside them, and the depth is followed block by block, bracket
// by bracket only where it may come back to the value's own level.
size_t SkipContainer(std::string_view text, size_t start, std::string_view topKey, bool* found) {
    const char* base = text.data();
    const size_t n = text.size();
    int64_t depth = 0;
    bool inString = false, escapeNext = false;
    // The level at which the value's own keys stand; below it a block needs no bracket walk.
    const int64_t watched = topKey.empty() ? 1 : 2;
    alignas(16) char tail[64];
    for (size_t pos = start; pos < n; pos += 64) {
        const char* p = base + pos;
        if (n - pos < 64) {
            std::memset(tail, ' ', sizeof tail);
            std::memcpy(tail, p, n - pos);
            p = tail;
        }
        const Block b = Classify(p);
        uint64_t escaped = 0;
        if (b.backslash || escapeNext) {
            for (int i = 0; i < 64; ++i) {
                if (escapeNext) {
                    escaped |= uint64_t{1} << i;
                    escapeNext = false;
                } else if (p[i] == '\\') {
                    escapeNext = true;
                }
            }
        }
        const uint64_t quotes = b.quote & ~escaped;
        const uint64_t strings = PrefixXor(quotes) ^ (inString ? ~uint64_t{0} : 0);
        inString = (strings >> 63) != 0;
        const uint64_t opens = b.open & ~strings, closes = b.close & ~strings;
        if (depth - std::popcount(closes) >= watched) {
            depth += std::popcount(opens) - std::popcount(closes);
            continue;
        }
        uint64_t events = opens | closes | (topKey.empty() ? 0 : quotes & strings);
        while (events) {
            const int i = std::countr_zero(events);
            const uint64_t bit = uint64_t{1} << i;
            if (opens & bit) {
                ++depth;
            } else if (closes & bit) {
                if (--depth == 0) return pos + static_cast<size_t>(i) + 1;
                if (depth < 0) return npos;
            } else if (depth == 1 && found && IsKeyAt(text, pos + static_cast<size_t>(i), topKey)) {
                *found = true;
            }
            events &= events - 1;
        }
    }
    return npos;
}

// A string from its opening quote to just after its closing one.
size_t SkipString(std::string_view text, size_t start) {
    for (size_t i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return npos;
}

// A key at `i` (its opening quote): the key's text (unescaped into `buffer` when needed)
// and the position after its colon.
bool ReadKey(std::string_view text, size_t& i, std::string& buffer, std::string_view& key) {
    if (i >= text.size() || text[i] != '"') return false;
    const size_t end = SkipString(text, i);
    if (end == npos) return false;
    key = text.substr(i + 1, end - i - 2);
    // Plain ASCII is taken as it stands; escapes, control bytes and anything beyond ASCII
    // (which must be well-formed UTF-8) are the parser's to judge.
    const bool plain = std::all_of(key.begin(), key.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '\\';
    });
    if (!plain) {
        boost::system::error_code ec;
        auto value = boost::json::parse(text.substr(i, end - i), ec);
        if (ec || !value.is_string()) return false;
        buffer.assign(value.get_string().data(), value.get_string().size());
        key = buffer;
    }
    i = SkipBlanks(text, end);
    if (i >= text.size() || text[i] != ':') return false;
    i = SkipBlanks(text, i + 1);
    return true;
}

// A value that is not the body: found by its brackets and checked by the parser, with the
// nesting left to it at `depth`.
bool SkipChecked(std::string_view text, size_t& i, int depth) {
    const size_t end = ReplyEnvelope::SkipValue(text, i);
    if (end == npos) return false;
    boost::json::parse_options options;
    options.max_depth = static_cast<size_t>(kMaxDepth - depth);
    boost::system::error_code ec;
    boost::json::monotonic_resource scratch;
    boost::json::parse(text.substr(i, end - i), ec, &scratch, options);
    if (ec) return false;
    i = end;
    return true;
}

// A body that a later one replaces is never read, but a parser of the whole text would
// still refuse it when broken: it is checked before it goes.
bool EarlierBodyParses(std::string_view body) {
    if (body.empty()) return true;
    boost::json::parse_options options;
    options.max_depth = static_cast<size_t>(kMaxDepth - 2);
    boost::system::error_code ec;
    boost::json::monotonic_resource scratch;
    boost::json::parse(body, ec, &scratch, options);
    return !ec;
}

// After a member's value: true at a comma (stepped over), false at the closing brace
// (stepped over); `ok` turns false on anything else.
bool NextMember(std::string_view text, size_t& i, bool& ok) {
    i = SkipBlanks(text, i);
    if (i < text.size() && text[i] == ',') {
        i = SkipBlanks(text, i + 1);
        return true;
    }
    if (i < text.size() && text[i] == '}') {
        ++i;
        return false;
    }
    ok = false;
    return false;
}

}  // namespace

size_t ReplyEnvelope::SkipValue(std::string_view text, size_t start, std::string_view topKey, bool* found) {
    size_t i = SkipBlanks(text, start);
    if (i >= text.size()) return npos;
    switch (text[i]) {
        case '{':
        case '[': return SkipContainer(text, i, text[i] == '{' ? topKey : std::string_view(), found);
        case '"': return SkipString(text, i);
        default: {
            // A number or literal: up to the next delimiter (the parser checks its text).
            size_t end = i;
            while (end < text.size() && !IsBlank(text[end]) && text[end] != ',' && text[end] != '}' &&
                   text[end] != ']')
                ++end;
            return end == i ? npos : end;
        }
    }
}

std::optional<ReplyEnvelope> ReplyEnvelope::Scan(std::string_view text) {
    size_t i = SkipBlanks(text, 0);
    if (i >= text.size() || text[i] != '{') return std::nullopt;
    i = SkipBlanks(text, i + 1);
    ReplyEnvelope found;
    bool response = false;
    std::string buffer;
    bool ok = true;
    if (i < text.size() && text[i] == '}') {
        ++i;
    } else {
        do {
            std::string_view key;
            if (!ReadKey(text, i, buffer, key)) return std::nullopt;
            if (key != "response") {
                if (!SkipChecked(text, i, 1)) return std::nullopt;
                continue;
            }
            // A later "response" replaces an earlier one, whatever it holds.
            if (!EarlierBodyParses(found.body)) return std::nullopt;
            found = ReplyEnvelope{};
            response = i < text.size() && text[i] == '{';
            if (!response) {
                if (!SkipChecked(text, i, 1)) return std::nullopt;
                continue;
            }
            i = SkipBlanks(text, i + 1);
            if (i < text.size() && text[i] == '}') {
                ++i;
                continue;
            }
            bool inner = true;
            do {
                std::string_view member;
                if (!ReadKey(text, i, buffer, member)) return std::nullopt;
                const size_t start = i;
                if (member == "body") {
                    if (!EarlierBodyParses(found.body)) return std::nullopt;
                    bool enciphered = false;
                    const size_t end = SkipValue(text, i, "cdata", &enciphered);
                    if (end == npos) return std::nullopt;
                    found.body = text.substr(start, end - start);
                    found.bodyOffset = start;
                    found.enciphered = enciphered;
                    i = end;
                    continue;
                }
                if (!SkipChecked(text, i, 2)) return std::nullopt;
                if (member == "head") found.head = text.substr(start, i - start);
            } while (NextMember(text, i, inner));
            if (!inner) return std::nullopt;
        } while (NextMember(text, i, ok));
        if (!ok) return std::nullopt;
    }
    if (SkipBlanks(text, i) != text.size()) return std::nullopt;
    if (!response) return std::nullopt;
    return found;
}

}  // namespace Quillmere::Voranth2
