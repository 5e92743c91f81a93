#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Platform {

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

// One request as the caller builds it: the body is sent raw, as given.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    // The most reply body bytes to take in; beyond it the transfer stops as TooLarge.
    // 0: no cap.
    size_t maxBodyBytes = 0;
    // Bytes of room wanted past the reply body's end, allocated with the body, so a reader
    // that looks a little beyond the last byte can read it where it is.
    size_t bodySpare = 0;
};

}  // namespace Platform
