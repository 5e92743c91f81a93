#pragma once

#include <cstdint>
#include <functional>

#include "platform/net/HttpResponse.h"

namespace Platform {

// One request in flight, shared between the caller and the client. It completes on the
// main thread: isDone() turns true and the callback, if any, runs once. Dropping the
// last reference before then, or Abort(), stops the transfer and the callback never runs.
class HttpOperation {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpOperation(uint64_t id, Callback onDone);
    ~HttpOperation();
    HttpOperation(const HttpOperation&) = delete;
    HttpOperation& operator=(const HttpOperation&) = delete;

    uint64_t id() const { return _id; }
    bool isDone() const { return _done; }
    const HttpResponse& response() const { return _response; }
    // The response moved out, for the one reader that keeps it (its body is not copied).
    HttpResponse TakeResponse() { return std::move(_response); }

    void Abort();

    // For client implementations and fakes: finishes the operation and runs the callback.
    // Does nothing once done.
    void Complete(HttpResponse response);
    // For client implementations: how to stop the transfer when aborted or dropped.
    void SetCanceller(std::function<void()> cancel) { _cancel = std::move(cancel); }

private:
    uint64_t _id;
    Callback _onDone;
    std::function<void()> _cancel;
    HttpResponse _response;
    bool _done = false;
};

}  // namespace Platform
