#include "platform/assets/HttpFetcher.h"

#include "platform/loop/Loop.h"

namespace Platform {

HttpFetcher::HttpFetcher(std::shared_ptr<IHttpClient> client)
    : _client(std::move(client)), _alive(std::make_shared<bool>(true)) {}

HttpFetcher::~HttpFetcher() {
    *_alive = false;
    _inFlight.clear();  // dropping the operations cancels them
}

IHttpClient& HttpFetcher::Client() { return _client ? *_client : IHttpClient::Default(); }

void HttpFetcher::Fetch(const std::string& url, Progress progress, Done done) {
    uint64_t id = _nextId++;
    std::weak_ptr<bool> alive = _alive;
    HttpRequest request;
    request.url = url;
    auto op = Client().Send(std::move(request), [this, alive, id, progress, done](const HttpResponse& response) {
        if (auto a = alive.lock(); !a || !*a) return;
        FetchResult result;
        result.ok = response.ok();
        if (result.ok) {
            result.body = response.body;
            auto size = static_cast<int64_t>(result.body.size());
            if (progress) progress(size, size);
        } else {
            result.error = response.error.empty() ? "HTTP " + std::to_string(response.statusCode) : response.error;
        }
        // The operation is let go on the next frame, not inside its own callback.
        Loop::Instance().Post([this, alive, id] {
            if (auto a = alive.lock(); a && *a) _inFlight.erase(id);
        });
        done(std::move(result));
    });
    if (op && !op->isDone()) _inFlight.emplace(id, std::move(op));
}

}  // namespace Platform
