#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/assets/Fetcher.h"
#include "platform/net/IHttpClient.h"

namespace Platform {

// Fetches remote asset files with a GET through the HTTP client. The client reports only
// completion, so progress moves once per file, when it has arrived.
class HttpFetcher : public Fetcher {
public:
    // Without a client the process-wide default one is used.
    explicit HttpFetcher(std::shared_ptr<IHttpClient> client = nullptr);
    ~HttpFetcher() override;
    void Fetch(const std::string& url, Progress progress, Done done) override;

private:
    IHttpClient& Client();

    std::shared_ptr<IHttpClient> _client;
    std::map<uint64_t, std::shared_ptr<HttpOperation>> _inFlight;
    uint64_t _nextId = 1;
    std::shared_ptr<bool> _alive;
};

}  // namespace Platform
