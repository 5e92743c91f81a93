/*
 * Finds reply headers by a linear scan in stored order, so the first match wins and repeated
 * headers keep their sequence.
 */
#include "platform/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace Platform {

namespace {
bool SameName(const std::string& a, const std::string& b) {
    // Sizes are compared first because std::equal reads as many bytes from `b` as `a` has;
    // unsigned char keeps bytes above 0x7f valid for std::tolower.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
}  // namespace

std::optional<std::string> HttpResponse::Header(const std::string& name) const {
    for (const auto& h : headers)
        if (SameName(h.name, name)) return h.value;
    return std::nullopt;
}

std::vector<std::string> HttpResponse::Headers(const std::string& name) const {
    std::vector<std::string> values;
    for (const auto& h : headers)
        if (SameName(h.name, name)) values.push_back(h.value);
    return values;
}

}  // namespace Platform
