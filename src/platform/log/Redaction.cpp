#include "platform/log/Redaction.h"

#include <regex>

namespace Platform {

namespace {

// Key names whose values are secret.
#define VORANTH2_SECRET_KEY R"((?:client_?id|authenticity_token|[A-Za-z0-9_\-]*token|[A-Za-z0-9_\-]*cookie))"

const std::regex& JsonString() {
    // "key" : "value"  (value with escapes)
    static const std::regex re("(\"" VORANTH2_SECRET_KEY "\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"",
                               std::regex::ECMAScript | std::regex::icase);
    return re;
}

const std::regex& JsonScalar() {
    // "key" : 12345 / true / null
    static const std::regex re("(\"" VORANTH2_SECRET_KEY "\"\\s*:\\s*)(?![\\s\"\\[{])[^,}\\]\\s]+",
                               std::regex::ECMAScript | std::regex::icase);
    return re;
}

const std::regex& CookieHeader() {
    // Cookie: a=b; c=d   /   Set-Cookie: ...
    static const std::regex re("((?:^|[\\r\\n])[ \\t]*(?:set-)?cookie[ \\t]*:[ \\t]*)[^\\r\\n]*",
                               std::regex::ECMAScript | std::regex::icase);
    return re;
}

const std::regex& Pair() {
    // key=value or key: value in plain text, query strings and form bodies
    static const std::regex re("((?:^|[^A-Za-z0-9_\\-\"])" VORANTH2_SECRET_KEY "[ \\t]*[=:][ \\t]*)(?![\"\\s])[^\\s&;,\"}]+",
                               std::regex::ECMAScript | std::regex::icase);
    return re;
}

#undef VORANTH2_SECRET_KEY

}  // namespace

std::string Redaction::Mask(const std::string& line) {
    std::string out = std::regex_replace(line, CookieHeader(), std::string("$1") + kMask);
    out = std::regex_replace(out, JsonString(), std::string("$1\"") + kMask + "\"");
    out = std::regex_replace(out, JsonScalar(), std::string("$1\"") + kMask + "\"");
    out = std::regex_replace(out, Pair(), std::string("$1") + kMask);
    return out;
}

}  // namespace Platform
