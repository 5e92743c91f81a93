#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/async/UnhandledError.h"

namespace Platform {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("curl_global_init failed");
    });
}

std::string Trim(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

bool HasHeader(const std::vector<HttpHeader>& headers, const char* name) {
    HttpResponse probe;
    probe.headers = headers;
    return probe.Header(name).has_value();
}

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::weak_ptr<HttpOperation> op;
    std::string body;  // must outlive the transfer: curl reads it in place
    HttpResponse response;
    size_t maxBodyBytes = 0;
    size_t bodySpare = 0;
    bool sized = false;  // the body's room was set from the declared length
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (t->maxBodyBytes && size * count > t->maxBodyBytes - t->response.body.size()) {
        t->tooLarge = true;
        return 0;  // stops the transfer
    }
    if (!t->sized) {
        // The declared length, when there is one, sizes the body once (its spare room with it).
        t->sized = true;
        curl_off_t declared = -1;
        if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) == CURLE_OK && declared > 0 &&
            (!t->maxBodyBytes || static_cast<size_t>(declared) <= t->maxBodyBytes))
            t->response.body.reserve(static_cast<size_t>(declared) + t->bodySpare);
    }
    t->response.body.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // A CR, LF or NUL inside a line is taken as a blank: the names and values go on into
    // logs, cookies and later requests, where it would start a line of its own.
    std::string raw(data, size * count);
    std::replace_if(raw.begin(), raw.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    std::string line = Trim(std::move(raw));
    if (line.empty()) return size * count;
    // libcurl takes the status line's "HTTP/" in any letter case.
    if (line.size() >= 5 && strncasecmp(line.c_str(), "HTTP/", 5) == 0) {
        // A new reply starts (after an interim 1xx): only the last one's headers count.
        t->response.headers.clear();
        t->response.headers.push_back({"STATUS", line});
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        t->response.headers.push_back({Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))});
    }
    return size * count;
}

}  // namespace

struct CurlHttpClient::Impl {
    CURLM* multi = nullptr;
    uint64_t nextId = 1;
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers;

    Impl() {
        GlobalInit();
        multi = curl_multi_init();
        if (!multi) throw std::runtime_error("curl_multi_init failed");
    }

    ~Impl() {
        for (auto& [id, t] : transfers) {
            curl_multi_remove_handle(multi, t->easy);
            if (auto op = t->op.lock()) op->SetCanceller(nullptr);
        }
        // Callers that still hold an operation see it aborted, without a callback.
        std::vector<std::shared_ptr<HttpOperation>> orphans;
        for (auto& [id, t] : transfers)
            if (auto op = t->op.lock()) orphans.push_back(op);
        transfers.clear();
        curl_multi_cleanup(multi);
        for (auto& op : orphans) op->Abort();
    }

    void Cancel(uint64_t id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;
        curl_multi_remove_handle(multi, it->second->easy);
        transfers.erase(it);
    }
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : _impl(std::make_shared<Impl>()), _options(std::move(options)) {
    EnsureHook();
}

CurlHttpClient::~CurlHttpClient() {
    _hook.Reset();
    _impl.reset();
}

void CurlHttpClient::EnsureHook() {
    if (!_options.pollFromLoop) return;
    auto& loop = Loop::Instance();
    if (_hook && _hookedLoop == Loop::generation()) return;
    _hook = loop.AddHook(Phase::EarlyUpdate, [this] { Poll(); });
    _hookedLoop = Loop::generation();
}

std::size_t CurlHttpClient::inFlight() const { return _impl->transfers.size(); }

std::shared_ptr<HttpOperation> CurlHttpClient::Send(HttpRequest request, HttpOperation::Callback onDone) {
    EnsureHook();
    const uint64_t id = _impl->nextId++;
    auto op = std::make_shared<HttpOperation>(id, std::move(onDone));

    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) {
        HttpResponse failed;
        failed.result = HttpResult::ConnectionError;
        failed.error = "cannot start a transfer";
        op->Complete(std::move(failed));
        return op;
    }
    t->op = op;
    t->body = std::move(request.body);
    t->maxBodyBytes = request.maxBodyBytes;
    t->bodySpare = request.bodySpare;
    CURL* e = t->easy;

    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, _options.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // A declared length beyond the cap is refused before any of the body arrives.
    if (t->maxBodyBytes)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));

    const std::string& method = request.method;
    if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (method == "POST" || !t->body.empty()) {
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
        if (method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    } else if (method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    // libcurl sends a request again on a new connection when a reused one dies before the
    // reply starts; for anything but a read that could apply it twice. A fresh connection
    // is never retried, so a changing request reaches the server at most once per Send.
    if (method != "GET" && method != "HEAD") curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);

    for (const auto& h : request.headers) {
        // "Name;" is curl's way to send a header with an empty value.
        std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        t->headerList = curl_slist_append(t->headerList, line.c_str());
    }
    // Send the body as given: no interim 100-continue round trip, no form content type.
    if (!HasHeader(request.headers, "Expect")) t->headerList = curl_slist_append(t->headerList, "Expect:");
    if (!t->body.empty() && !HasHeader(request.headers, "Content-Type"))
        t->headerList = curl_slist_append(t->headerList, "Content-Type:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

    if (curl_multi_add_handle(_impl->multi, e) != CURLM_OK) {
        HttpResponse failed;
        failed.result = HttpResult::ConnectionError;
        failed.error = "cannot start a transfer";
        op->Complete(std::move(failed));
        return op;
    }
    std::weak_ptr<Impl> impl = _impl;
    op->SetCanceller([impl, id] {
        if (auto i = impl.lock()) i->Cancel(id);
    });
    _impl->transfers.emplace(id, std::move(t));
    return op;
}

void CurlHttpClient::Poll() {
    if (_impl->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(_impl->multi, &running);

    // Take every finished transfer out first: callbacks may start or drop requests.
    std::vector<std::pair<std::shared_ptr<HttpOperation>, HttpResponse>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(_impl->multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        const auto id = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(priv));
        auto it = _impl->transfers.find(id);
        if (it == _impl->transfers.end()) continue;
        Transfer& t = *it->second;
        HttpResponse response = std::move(t.response);
        const CURLcode code = msg->data.result;
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.body.clear();
            response.result = HttpResult::TooLarge;
            response.error = "reply body beyond " + std::to_string(t.maxBodyBytes) + " bytes";
        } else if (code != CURLE_OK) {
            response.result = HttpResult::ConnectionError;
            response.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(code));
        } else {
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
            if (response.statusCode < 100 || response.statusCode > 999) {
                // libcurl read the reply to its end but found no status in it.
                response.body.clear();
                response.result = HttpResult::ConnectionError;
                response.error = "a reply without an HTTP status";
            } else if (response.statusCode >= 400) {
                response.result = HttpResult::ProtocolError;
                auto line = response.Header("STATUS");
                response.error = line ? *line : "HTTP " + std::to_string(response.statusCode);
            } else {
                response.result = HttpResult::Success;
            }
            if (response.body.capacity() < response.body.size() + t.bodySpare)
                response.body.reserve(response.body.size() + t.bodySpare);
        }
        auto op = t.op.lock();
        curl_multi_remove_handle(_impl->multi, t.easy);
        _impl->transfers.erase(it);
        if (op) finished.emplace_back(std::move(op), std::move(response));
    }
    for (auto& [op, response] : finished) {
        // A caller's failure must not cost the other callers their replies.
        try {
            op->Complete(std::move(response));
        } catch (...) {
            UnhandledError::Report(std::current_exception());
        }
    }
}

}  // namespace Platform
