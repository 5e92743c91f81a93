#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace Platform {

enum class HttpResult {
    InProgress,
    Success,          // a reply with a status below 400
    ConnectionError,  // no reply: refused, reset, TLS verification failed, ...
    ProtocolError,    // a reply with a status of 400 or more; the body is still there
    Aborted,          // cancelled by the caller or by the client going away
    TooLarge,         // the body went beyond the request's cap; the transfer was stopped
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    long statusCode = 0;
    // The final reply's headers in the order received, names as sent. The first entry
    // is the status line under the name "STATUS" (e.g. "HTTP/1.1 401 Unauthorized").
    std::vector<HttpHeader> headers;
    std::string body;   // raw bytes
    std::string error;  // empty on success; otherwise what went wrong, for the player's log

    bool ok() const { return result == HttpResult::Success; }
    // First header of that name, compared without letter case.
    std::optional<std::string> Header(const std::string& name) const;
    // Every header of that name, in order (e.g. several "set-cookie").
    std::vector<std::string> Headers(const std::string& name) const;
};

}  // namespace Platform
