#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/Loop.h"

namespace Platform {

struct FetchResult {
    bool ok = false;
    std::string body;
    std::string error;
};

// Fetches one remote file for the asset system. Progress and completion come on the
// main thread, on later frames than the call.
class Fetcher {
public:
    using Progress = std::function<void(int64_t received, int64_t total)>;
    using Done = std::function<void(FetchResult)>;
    virtual ~Fetcher() = default;
    virtual void Fetch(const std::string& url, Progress progress, Done done) = 0;
};

// Serves URLs under `baseUrl` from a local folder, `bytesPerFrame` at a time, so tests
// see progress frame by frame.
class LocalFileFetcher : public Fetcher {
public:
    LocalFileFetcher(std::string baseUrl, std::filesystem::path root, int64_t bytesPerFrame = 1 << 20);
    ~LocalFileFetcher() override;
    void Fetch(const std::string& url, Progress progress, Done done) override;
    int fetchCount() const { return _fetchCount; }

private:
    struct Transfer;
    void Pump(const std::shared_ptr<Transfer>& t);

    std::string _baseUrl;
    std::filesystem::path _root;
    int64_t _bytesPerFrame;
    int _fetchCount = 0;
    std::shared_ptr<bool> _alive;
};

}  // namespace Platform
