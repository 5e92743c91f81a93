#include <fstream>
#include <sstream>

#include "platform/assets/AssetPathRules.h"
#include "platform/assets/Fetcher.h"

namespace Platform {

struct LocalFileFetcher::Transfer {
    std::string body;
    int64_t sent = 0;
    Progress progress;
    Done done;
};

LocalFileFetcher::LocalFileFetcher(std::string baseUrl, std::filesystem::path root, int64_t bytesPerFrame)
    : _baseUrl(std::move(baseUrl)),
      _root(std::move(root)),
      _bytesPerFrame(bytesPerFrame > 0 ? bytesPerFrame : 1),
      _alive(std::make_shared<bool>(true)) {
    while (!_baseUrl.empty() && _baseUrl.back() == '/') _baseUrl.pop_back();
}

LocalFileFetcher::~LocalFileFetcher() { *_alive = false; }

void LocalFileFetcher::Fetch(const std::string& url, Progress progress, Done done) {
    ++_fetchCount;
    auto t = std::make_shared<Transfer>();
    t->progress = std::move(progress);
    t->done = std::move(done);
    std::string error;
    std::string prefix = _baseUrl + "/";
    if (url.compare(0, prefix.size(), prefix) != 0) {
        error = "not served here: " + url;
    } else {
        std::string relative = AssetPathRules::PercentDecode(url.substr(prefix.size()));
        if (!AssetPathRules::IsSafeRelative(relative)) {
            error = "refused path: " + url;
        } else {
            std::ifstream in(_root / relative, std::ios::binary);
            if (!in) {
                error = "404 " + url;
            } else {
                std::ostringstream ss;
                ss << in.rdbuf();
                t->body = ss.str();
            }
        }
    }
    std::weak_ptr<bool> alive = _alive;
    if (!error.empty()) {
        Loop::Instance().Post([t, error, alive] {
            if (alive.expired()) return;
            FetchResult r;
            r.error = error;
            t->done(std::move(r));
        });
        return;
    }
    Loop::Instance().Post([this, t, alive] {
        if (auto a = alive.lock(); a && *a) Pump(t);
    });
}

void LocalFileFetcher::Pump(const std::shared_ptr<Transfer>& t) {
    int64_t total = static_cast<int64_t>(t->body.size());
    t->sent = std::min(total, t->sent + _bytesPerFrame);
    if (t->progress) t->progress(t->sent, total);
    if (t->sent >= total) {
        FetchResult r;
        r.ok = true;
        r.body = std::move(t->body);
        t->done(std::move(r));
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    Loop::Instance().Post([this, t, alive] {
        if (auto a = alive.lock(); a && *a) Pump(t);
    });
}

}  // namespace Platform
