#pragma once

#include <cstddef>
#include <memory>

#include "platform/net/HttpOperation.h"
#include "platform/net/HttpRequest.h"

namespace Platform {

// The HTTP client seen from above. Main thread only: requests progress when the client
// is polled by the frame loop, and complete there.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Starts the request. Keep the returned operation while the reply matters:
    // dropping it cancels the request.
    virtual std::shared_ptr<HttpOperation> Send(HttpRequest request, HttpOperation::Callback onDone = {}) = 0;
    // Requests started and not yet completed or cancelled.
    virtual std::size_t inFlight() const = 0;

    // The process-wide client: a real one on first use unless a test put its own in place.
    static IHttpClient& Default();
    static void SetDefault(std::shared_ptr<IHttpClient> client);
    // Drops the current default (cancelling what it has in flight); the next Default() makes a new one.
    static void ResetDefault();
};

}  // namespace Platform
