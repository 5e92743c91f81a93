#pragma once

#include <memory>
#include <string>

#include "platform/loop/Loop.h"
#include "platform/net/IHttpClient.h"

namespace Platform {

// HTTP on libcurl's multi interface. Nothing blocks: each frame the loop's EarlyUpdate
// hook calls Poll(), which moves every transfer on and completes the finished ones.
// TLS peer and host-name checks are always on. Only reads share kept-alive connections.
class CurlHttpClient final : public IHttpClient {
public:
    struct Options {
        // CA bundle to trust instead of the system's (tests use a throwaway CA).
        std::string caFile;
        // Hook into the frame loop; off for callers that call Poll() themselves.
        bool pollFromLoop = true;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    ~CurlHttpClient() override;  // cancels every request still in flight
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpOperation> Send(HttpRequest request, HttpOperation::Callback onDone = {}) override;
    std::size_t inFlight() const override;

    void Poll();

private:
    void EnsureHook();

    struct Impl;
    std::shared_ptr<Impl> _impl;
    Options _options;
    HookHandle _hook;
    uint64_t _hookedLoop = 0;  // the loop generation the hook belongs to
};

}  // namespace Platform
