/*
 * Sends HTTP requests as frame-driven routines and turns their replies into a callback, an error
 * window or a return to the title. The public forms fill a Request; Run builds the address and
 * body, waits frame by frame, stores cookies and passes the reply to the text path or the
 * parsed-tree path. Both paths check the envelope's status, decipher the body where needed and
 * catch what a handler throws. The cookie jar, the failure watch and the fallback runner belong to
 * the single loader, while the windows and the root object come from NetEnvironment and may be
 * absent.
 */
#include "net/http/AppLoader.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>

#include "core/util/WebAddress.h"
#include "BuildSettings.h"
#include "net/NetEnvironment.h"
#include "net/http/CookieJar.h"
#include "net/http/ReplyEnvelope.h"
#include "net/http/ServerConfig.h"
#include "platform/codec/Aes128Cbc.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"
#include "platform/codec/Sha256.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/device/WallClock.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/loop/RoutineRunner.h"
#include "platform/net/IHttpClient.h"

namespace Quillmere::Voranth2 {

namespace {

constexpr const char* kBadData = "受信データが正しくありません。";
constexpr const char* kUnknownStatus = "不明なステータスを受け取りました。";
constexpr const char* kTransportError = "通信エラーが発生しました。\n通信状況の良い所でお試し下さい。";
constexpr const char* kLoginExpired = "ログインが必要です。\nタイトル画面に戻ります";
constexpr const char* kServerUpdated = "サーバー情報が更新されています。\nタイトル画面に戻ります。";
// Seconds from 1970-01-01 00:00:00 UTC to the zero of the client time.
constexpr int64_t kClientEpochOffset = 28800;

// Held by pointer so that Reset can destroy the loader and the next Instance call builds a new
// one.
std::unique_ptr<AppLoader>& Slot() {
    static std::unique_ptr<AppLoader> loader;
    return loader;
}

NetWindows* Windows() { return NetEnvironment::Instance().windows.get(); }

void ReturnToTitle() {
    if (auto& app = NetEnvironment::Instance().app) app->ReturnToTitle();
}

void OpenConfirm(const std::string& title, const std::string& text, std::function<void()> onConfirm) {
    if (auto* w = Windows()) w->OpenConfirm(title, text, std::move(onConfirm));
}

CookieJar::TimePoint Now() { return std::chrono::floor<std::chrono::seconds>(Platform::WallClock::Now()); }

// The loop's time in milliseconds, 1.5 seconds giving 1500. Run measures its timeout with this and
// not with the wall clock.
int64_t ScaledMilliseconds() { return static_cast<int64_t>(Platform::Loop::Instance().time() * 1000.0); }

std::string Lower(std::string text) {
    // Each byte goes in as unsigned char because std::tolower is undefined for the negative values
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The host name of an absolute address, lower case, without port or user; "" otherwise.
std::string HostOf(const std::string& url) {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    size_t start = scheme + 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The user part goes first, since a colon inside it would otherwise be taken for the port
    // mark: u:p@Host:80 becomes Host:80 here and host at the end.
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    // A bracketed IPv6 literal has colons of its own, so it is cut after the closing bracket and
    // not at the first colon: [::1]:80 gives [::1].
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        return Lower(authority.substr(0, close == std::string::npos ? std::string::npos : close + 1));
    }
    return Lower(authority.substr(0, authority.find(':')));
}

std::string Escape(const std::string& text, bool keepBrackets) {
    return Core::Util::PercentEncode(text, keepBrackets);
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Logs whatever the call throws instead of passing it on, so a failing handler cannot cut short
// the steps that follow it, such as the failure report.
void Guarded(const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("[AppLoader] ") + what + " failed: " + e.what());
    } catch (...) {
        Platform::Log::Error(std::string("[AppLoader] ") + what + " failed");
    }
}

// The bad-data window: a reply that cannot be read is a failure like any other, so the
// caller hears it on confirming and its wait ends.
void OpenBadData(const std::function<void(const std::string&)>& errorCallback) {
    // The window's lambda needs its own copy: the reference points into a request that may be gone
    // by the time the player confirms.
    auto onError = errorCallback;
    OpenConfirm("エラー", kBadData, [onError] {
        if (onError) Guarded("error handling", [&] { onError(kBadData); });
    });
}

}  // namespace

// Everything one send needs, shared between the routine and the retry offered after a timeout. The
// form that makes it fills either callback or textCallback, and a filled textCallback is what
// sends the reply down the text path in Run.
struct AppLoader::Request {
    std::string method;
    std::string url;
    Json msg;
    std::optional<Params> param;
    Callback callback;
    TextCallback textCallback;  // the text form: the body is handed over as text
    size_t bodySpare = 0;
    ErrorCallback errorCallback;
    std::optional<std::string> host;
    // When set, Run adds no new "t" to a POST and sends whatever the message already holds.
    bool retry = false;
    bool isShowModal = true;
    bool isShowImage = true;
    std::shared_ptr<std::function<void()>> onFailed;  // the failure watch open when it was made
};

// The runner used when no application is installed, with the token that shows the loader still
// exists. Run keeps only a weak reference to the token, so it expires with the loader even when
// the routine itself lives on the root object.
struct AppLoader::OwnRunner {
    Platform::RoutineRunner runner;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

AppLoader& AppLoader::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<AppLoader>();
    return *slot;
}

// A routine still waiting on the root object finds its token expired after its next frame and
// stops without touching the destroyed loader.
void AppLoader::Reset() { Slot().reset(); }

AppLoader::AppLoader() : _cookies(std::make_unique<CookieJar>()), _runner(std::make_unique<OwnRunner>()) {}

AppLoader::~AppLoader() = default;

// --- public forms --------------------------------------------------------------------

void AppLoader::PostJSON(const std::string& url, Json msg, Callback callback, ErrorCallback errorCallback,
                         bool retry, std::optional<std::string> host, bool isShowModal, bool isShowImage,
                         bool /*showTips*/) {
    auto request = std::make_shared<Request>();
    request->method = "POST";
    request->url = url;
    // Run writes its own fields into the message, so a null one is replaced by an empty object
    // first.
    request->msg = msg ? std::move(msg) : std::make_shared<boost::json::object>();
    request->callback = std::move(callback);
    request->errorCallback = std::move(errorCallback);
    request->host = std::move(host);
    request->retry = retry;
    request->isShowModal = isShowModal;
    request->isShowImage = isShowImage;
    // Taken when the request is made and not when it ends, so a reply that arrives after the scope
    // has closed still reports to the watch that was open at the start.
    request->onFailed = _failureWatch;
    StartRequest(std::move(request));
}

void AppLoader::GetJSON(const std::string& url, std::optional<Params> param, Callback callback,
                        ErrorCallback errorCallback, std::optional<std::string> host, bool isShowModal,
                        bool isShowImage, bool showTips) {
    StartOnRoot(GetJsonWithIterator(url, std::move(param), std::move(callback), std::move(errorCallback),
                                    std::move(host), isShowModal, isShowImage, showTips));
}

// Hands the routine back for the caller to run, where GetJSON starts the same routine on the root.
// The failure watch is taken during this call, not when the reply comes.
Platform::Routine AppLoader::GetJsonWithIterator(const std::string& url, std::optional<Params> param,
                                                 Callback callback, ErrorCallback errorCallback,
                                                 std::optional<std::string> host, bool isShowModal,
                                                 bool isShowImage, bool /*showTips*/) {
    auto request = std::make_shared<Request>();
    request->method = "GET";
    request->url = url;
    request->param = std::move(param);
    request->callback = std::move(callback);
    request->errorCallback = std::move(errorCallback);
    request->host = std::move(host);
    request->isShowModal = isShowModal;
    request->isShowImage = isShowImage;
    request->onFailed = _failureWatch;
    return Run(std::move(request));
}

Platform::Routine AppLoader::GetTextWithIterator(const std::string& url, std::optional<Params> param,
                                                 TextCallback callback, size_t spare, ErrorCallback errorCallback,
                                                 std::optional<std::string> host, bool isShowModal,
                                                 bool isShowImage) {
    auto request = std::make_shared<Request>();
    request->method = "GET";
    request->url = url;
    request->param = std::move(param);
    // Filling this instead of callback selects BuildTextResponse. The spare size travels along so
    // that the body's buffer is made with that much extra room from the start.
    request->textCallback = std::move(callback);
    request->bodySpare = spare;
    request->errorCallback = std::move(errorCallback);
    request->host = std::move(host);
    request->isShowModal = isShowModal;
    request->isShowImage = isShowImage;
    request->onFailed = _failureWatch;
    return Run(std::move(request));
}

Platform::Task<boost::json::value> AppLoader::PostJSONAsync(const std::string& url, Json msg, bool retry,
                                                            std::optional<std::string> host, bool isShowModal,
                                                            bool isShowImage, bool showTips) {
    // Both callbacks share the source and use its Try forms, so the first outcome settles the task
    // and a later one is ignored. An error text arrives as AppLoaderException. On the roads that
    // lead to the title neither callback runs, so nothing here settles the task.
    Platform::TaskCompletionSource<boost::json::value> source;
    PostJSON(
        url, std::move(msg), [source](const boost::json::value& body) { source.TrySetResult(body); },
        [source](const std::string& error) {
            source.TrySetException(std::make_exception_ptr(AppLoaderException(error)));
        },
        retry, std::move(host), isShowModal, isShowImage, showTips);
    return source.Task();
}

Platform::Task<boost::json::value> AppLoader::GetJSONAsync(const std::string& url, std::optional<Params> param,
                                                           std::optional<std::string> host, bool isShowModal,
                                                           bool isShowImage, bool showTips) {
    // Settled in the same way as in PostJSONAsync.
    Platform::TaskCompletionSource<boost::json::value> source;
    GetJSON(
        url, std::move(param), [source](const boost::json::value& body) { source.TrySetResult(body); },
        [source](const std::string& error) {
            source.TrySetException(std::make_exception_ptr(AppLoaderException(error)));
        },
        std::move(host), isShowModal, isShowImage, showTips);
    return source.Task();
}

void AppLoader::StartRequest(std::shared_ptr<Request> request) { StartOnRoot(Run(std::move(request))); }

// A routine on the application root survives scene changes; one on the loader's own runner is tied
// to the loader's lifetime.
void AppLoader::StartOnRoot(Platform::Routine routine) {
    if (auto& app = NetEnvironment::Instance().app)
        app->StartRoutine(std::move(routine));
    else
        _runner->runner.Start(std::move(routine));
}

// Puts a new watch in place and gives the earlier one to the returned scope, which restores it on
// destruction. Nested scopes therefore have to close in the reverse order of opening, or an outer
// watch would be restored too early.
AppLoader::FailureScope AppLoader::WatchFailures(std::function<void()> onFailed) {
    auto previous = std::move(_failureWatch);
    _failureWatch = std::make_shared<std::function<void()>>(std::move(onFailed));
    return FailureScope(this, std::move(previous));
}

AppLoader::FailureScope::FailureScope(FailureScope&& other) noexcept
    : _loader(other._loader), _previous(std::move(other._previous)) {
    // The emptied scope must no longer restore anything; otherwise its destructor would clear the
    // watch while the new scope is still open.
    other._loader = nullptr;
}

AppLoader::FailureScope::~FailureScope() {
    if (_loader) _loader->_failureWatch = std::move(_previous);
}

// Reports to the watch the request was made under. This happens at once, even where the error
// callback waits for the player to confirm a window. The roads that end at the title do not report
// here.
void AppLoader::Failed(const Request& request) {
    if (!request.onFailed || !*request.onFailed) return;
    // An own reference keeps the function alive until its call returns, whatever that call does to
    // the watch.
    auto onFailed = request.onFailed;
    Guarded("failure report", [&] { (*onFailed)(); });
}

// --- the routine ---------------------------------------------------------------------

Platform::Routine AppLoader::Run(std::shared_ptr<Request> request) {
    // The routine may be suspended on the root object while the loader is destroyed, so it carries
    // this token and tests it after each wait.
    std::weak_ptr<bool> alive = _runner->alive;

    std::string address = request->host ? *request->host : ServerConfig::Instance().apiUrl.value_or("");
    address += request->url;
    Platform::HttpRequest http;
    http.method = request->method;
    if (request->method == "POST") {
        auto& msg = *request->msg;
        // Written on each send, so a repeated POST carries the current client id and token even if
        // they changed since the first attempt.
        msg["client_id"] = client_id ? boost::json::value(*client_id) : boost::json::value(nullptr);
        const auto& token = ServerConfig::Instance().authenticityToken;
        msg["authenticity_token"] = token ? boost::json::value(*token) : boost::json::value(nullptr);
        // A repeat shares its message object with the first attempt, so skipping this step keeps
        // the time of that first attempt.
        if (!request->retry) msg["t"] = ClientTime();
        http.body = boost::json::serialize(msg);
    } else {
        address += ParamsToString(request->param);
    }
    http.url = address;
    http.maxBodyBytes = kMaxBodyBytes;
    http.bodySpare = request->bodySpare;
    // Read from the finished address, because a request's own host may differ from the configured
    // one and cookies are looked up by host.
    const std::string host = HostOf(address);
    http.headers.push_back({"Tessel-App", "voranth-mirrask"});
    http.headers.push_back({"Content-Type", "application/json; charaset=UTF-8"});
    const bool https = Lower(address.substr(0, 8)) == "https://";
    if (auto cookie = CookieFor(host, https); !cookie.empty()) http.headers.push_back({"Cookie", cookie});
    // Bodies stay out of the log: they carry passwords and login keys as well as tokens.
    Platform::Log::Info("[AppLoader] " + http.method + " " + address);
    if (_sendObserver) Guarded("send observer", [&] { _sendObserver(http.method, address, http.body); });

    // The request is moved away here, so the log line and the observer, which read it, have to
    // come before.
    auto operation = Platform::IHttpClient::Default().Send(std::move(http));

    // Decided once, so that hiding matches showing even if force_modal_stop changes during the
    // wait.
    const bool modal = request->isShowModal && !force_modal_stop;
    if (modal)
        if (auto* w = Windows()) w->ShowHTTPConnectionModal(_message, request->isShowImage);
    const int64_t requestTime = ScaledMilliseconds();

    // Completion is tested before the time limit, so a reply that is ready in the very frame the
    // time runs out is still taken.
    while (!operation->isDone()) {
        if (ScaledMilliseconds() - requestTime >= _timeout) {
            // Abandoned: never read, and dropped so the transfer stops.
            operation->Abort();
            operation.reset();
            OpenTimeout(request);
            if (modal)
                if (auto* w = Windows()) w->HideHTTPConnectionModal(true);
            co_return;
        }
        co_await Platform::NextFrame();
        // This has to follow the wait directly: the next round reads _timeout and the code after
        // the loop uses the cookie jar, both members of the loader.
        if (alive.expired()) co_return;
    }

    if (modal)
        if (auto* w = Windows()) w->HideHTTPConnectionModal(true);
    Platform::HttpResponse response = operation->TakeResponse();
    operation.reset();
    // Done before the result is looked at, so error replies set cookies too, and a request made by
    // the handler already sends the new ones.
    ParseCookie(host, response);
    if (response.ok()) {
        if (request->textCallback)
            BuildTextResponse(*request, response);
        else
            BuildResponse(*request, response);
    } else if (response.result == Platform::HttpResult::TooLarge) {
        Platform::Log::Warning("[AppLoader] reply to " + request->url + " too large: " + response.error);
        // A reply over the size limit is treated like an unreadable one and not like a lost
        // connection, so the player is not sent to the title.
        OpenBadData(request->errorCallback);
        Failed(*request);
    } else {
        OnTransportError(*request, response);
    }
}

void AppLoader::OpenTimeout(std::shared_ptr<Request> request) {
    auto* w = Windows();
    if (!w) return;
    auto retry = [request] {
        // The copy leaves the first request's flags alone but shares its message object, which is
        // how the original "t" reaches the repeat. The modal is switched on for the repeat even if
        // the first attempt ran without it.
        auto again = std::make_shared<Request>(*request);
        again->isShowModal = true;
        again->isShowImage = true;
        if (again->method == "POST") {
            again->retry = true;
            again->host.reset();
        }
        // Goes through Instance because the player may answer after this loader has been replaced.
        AppLoader::Instance().StartRequest(std::move(again));
    };
    // Given up, the request ends at the title like a lost connection: the return to the title
    // winds up what waited for it, and no caller road runs after it.
    auto giveUp = [] { ReturnToTitle(); };
    w->OpenYesNo("タイムアウト", "サーバーからの応答がありません\nタイムアウトが発生しました", retry, giveUp,
                 "リトライ", "諦める");
}

// The parsed-tree path: validates the envelope, deciphers the body if it holds "cdata", then
// branches on the status. Text requests also end up here when TakeSuccessBody answers Other, which
// is why the success case has a branch for textCallback.
void AppLoader::BuildResponse(const Request& request, const Platform::HttpResponse& response) {
    boost::system::error_code ec;
    boost::json::value root = boost::json::parse(response.body, ec);
    const boost::json::object* envelope = nullptr;
    const boost::json::object* head = nullptr;
    const boost::json::value* status = nullptr;
    if (!ec && root.is_object())
        if (auto* r = root.as_object().if_contains("response")) envelope = r->if_object();
    if (envelope)
        if (auto* h = envelope->if_contains("head")) head = h->if_object();
    if (head) status = head->if_contains("status");
    // Both integer kinds pass this test. Boost.JSON stores a number as uint64 only when int64
    // cannot hold it, and such a status is handled as unknown further down.
    if (!envelope || !head || !status || !(status->is_int64() || status->is_uint64()) ||
        !envelope->contains("body")) {
        Platform::Log::Warning("[AppLoader] unreadable reply to " + request.url);
        OpenBadData(request.errorCallback);
        Failed(request);
        return;
    }

    // A copy, since the deciphered value may replace it while the envelope is still read for the
    // message.
    boost::json::value body = envelope->at("body");
    if (const auto* o = body.if_object(); o && o->contains("cdata")) {
        const auto& cdata = o->at("cdata");
        const auto* length = o->if_contains("length");
        std::string text;
        // The length only ever shortens the text, so one too large for int64 can be read as
        // kMaxBodyBytes.
        if (cdata.is_string() && length && (length->is_int64() || length->is_uint64()))
            text = decryptCdata(std::string(cdata.get_string()),
                                length->is_int64() ? length->get_int64() : static_cast<int64_t>(kMaxBodyBytes));
        else
            text = decryptCdata("!", -1);  // not an enciphered value after all: the decode-failure path
        if (text == "-1") return;  // its window goes to the title
        body = boost::json::parse(text, ec);
        if (ec) {
            Platform::Log::Warning("[AppLoader] deciphered body is not JSON: " + request.url);
            OpenBadData(request.errorCallback);
            Failed(request);
            return;
        }
    }

    const bool signedStatus = status->is_int64();
    // The -1 is only a filler for an unsigned status. Each branch tests signedStatus as well, so
    // the filler can never match a known code.
    const int64_t code = signedStatus ? status->get_int64() : -1;
    auto message = [&] {
        const auto* m = head->if_contains("message");
        return m && m->is_string() ? std::string(m->get_string()) : std::string();
    };
    if (signedStatus && code == STATUS_SUCCESS && request.textCallback) {
        // A success that the text form could not take whole (an unusual envelope): its body
        // goes over as the text of the value read here.
        ReplyText text;
        text.received = boost::json::serialize(body);
        text.size = text.received.size();
        text.received.reserve(text.size + request.bodySpare);
        DeliverText(request, text);
    } else if (signedStatus && code == STATUS_SUCCESS) {
        // A caller without a callback wants nothing from a success, so the request ends here.
        if (!request.callback) return;
        std::string reason;
        try {
            request.callback(body);
            return;
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
            reason = "unknown error";
        }
        // Handlers read the whole reply before they change anything, so one that throws has
        // changed nothing. Read but not usable (master data that cannot be built, a bad row):
        // as unreadable as a reply that is not JSON, and its caller hears the failure at once
        // rather than waiting for a callback. The log masks secrets, whatever the reason quotes.
        Platform::Log::Error("[AppLoader] reply to " + request.url + " not handled: " + reason);
        // The window gets no confirm action because the error callback runs right after it; with
        // both, one failure would be reported twice.
        OpenConfirm("エラー", kBadData, nullptr);
        if (auto onError = request.errorCallback) Guarded("error handling", [&] { onError(reason); });
        Failed(request);
    } else if (signedStatus && (code == STATUS_PLAYER_ERROR || code == STATUS_PLAYER_NOT_FOUND ||
                                code == STATUS_IN_EXPEDITION || code == STATUS_INVALID_CLIENT_ID)) {
        // The server's message is both shown and passed on as the error text; it is empty when the
        // head has no string there. The error callback waits for the confirmation.
        std::string text = message();
        auto onError = request.errorCallback;
        OpenConfirm("確認", text, [onError, text] {
            if (onError) Guarded("error handling", [&] { onError(text); });
        });
        Failed(request);
    } else if (signedStatus && code == STATUS_UNDER_MAINTENANCE) {
        std::string text = message();
        // Has to come before the notice is opened, or the notice would be closed with the other
        // windows.
        if (auto* w = Windows()) w->CloseAllWindow();
        OpenConfirm("確認", text, [] { ReturnToTitle(); });
    } else {
        // A status this client does not know is still a failure: the caller hears it on
        // confirming, as for the player errors, so its wait ends.
        auto onError = request.errorCallback;
        OpenConfirm("エラー", kUnknownStatus, [onError] {
            if (onError) Guarded("error handling", [&] { onError(kUnknownStatus); });
        });
        Failed(request);
    }
}

void AppLoader::BuildTextResponse(const Request& request, Platform::HttpResponse& response) {
    ReplyText text;
    switch (TakeSuccessBody(response.body, request.bodySpare, text)) {
        // BuildResponse reads the reply again from the start, so TakeSuccessBody must leave it
        // untouched whenever it answers Other.
        case TextBody::Other: BuildResponse(request, response); return;
        case TextBody::Undecipherable:
            // The same notice as in decryptCdata. The request ends at the title, so neither its
            // error callback nor the failure watch is called.
            OpenConfirm("情報", kServerUpdated, [] { ReturnToTitle(); });
            return;
        case TextBody::Taken: break;
    }
    DeliverText(request, text);
}

// Hands the text to the handler and, if that throws, reports the exception's text to the error
// callback at once.
void AppLoader::DeliverText(const Request& request, ReplyText& text) {
    std::string reason;
    try {
        request.textCallback(text);
        return;
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "unknown error";
    }
    // As for a parsed reply: text that is not JSON or data the handler cannot use is as
    // unreadable as a reply that does not parse, and the caller hears the failure at once.
    Platform::Log::Error("[AppLoader] reply to " + request.url + " not handled: " + reason);
    OpenConfirm("エラー", kBadData, nullptr);
    if (auto onError = request.errorCallback) Guarded("error handling", [&] { onError(reason); });
    Failed(request);
}

AppLoader::TextBody AppLoader::TakeSuccessBody(std::string& reply, size_t spare, ReplyText& out) {
    // Only the head is parsed as a tree here; a plain body is located by offset and size, so a
    // large reply is neither parsed nor copied on this path.
    const auto envelope = ReplyEnvelope::Scan(reply);
    if (!envelope || envelope->head.empty() || envelope->body.empty()) return TextBody::Other;
    boost::system::error_code ec;
    const boost::json::value head = boost::json::parse(envelope->head, ec);
    const auto* status = !ec && head.is_object() ? head.as_object().if_contains("status") : nullptr;
    // Other statuses go back to BuildResponse, which knows their windows and messages.
    if (!status || !status->is_int64() || status->get_int64() != STATUS_SUCCESS) return TextBody::Other;
    if (!envelope->enciphered) {
        out.offset = envelope->bodyOffset;
        out.size = envelope->body.size();
        // A plain body stays inside the received text, two objects deep: the root and its
        // "response". A deciphered body is a text of its own and so gets 0.
        out.nesting = 2;
        // Moved last, after the offset and size have been read and once no branch can answer Other
        // any more.
        out.received = std::move(reply);
        return TextBody::Taken;
    }
    // An enciphered value is small: read as a tree, and its text decoded with room to spare.
    boost::json::parse_options options;
    // Boost.JSON allows 32 levels by default. The body already lies two levels down, so 30 gives
    // the same limit as parsing the whole reply.
    options.max_depth = 30;
    const boost::json::value body = boost::json::parse(envelope->body, ec, {}, options);
    if (ec || !body.is_object()) return TextBody::Other;
    const auto& o = body.get_object();
    const auto* cdata = o.if_contains("cdata");
    const auto* length = o.if_contains("length");
    // An enciphered body without a usable text and length counts as undecipherable, matching the
    // decode-failure path in BuildResponse.
    if (!cdata || !cdata->is_string() || !length || !(length->is_int64() || length->is_uint64()))
        return TextBody::Undecipherable;
    auto text = DecodeCdata(cdata->get_string(),
                            length->is_int64() ? length->get_int64() : static_cast<int64_t>(kMaxBodyBytes), true,
                            spare);
    if (!text) return TextBody::Undecipherable;
    out.deciphered = std::move(*text);
    out.isDeciphered = true;
    out.size = out.deciphered.size();
    out.nesting = 0;
    return TextBody::Taken;
}

void AppLoader::OnTransportError(const Request& request, const Platform::HttpResponse& response) {
    Platform::Log::Warning("[AppLoader] " + request.method + " " + request.url + " failed: " + response.error);
    // Lifts the full-screen input blocker before any window opens, since the player has to tap the
    // window to go on.
    if (auto* w = Windows()) w->SetInputBlocker(false);
    if (auto line = response.Header("STATUS")) {
        // Splits the status line at each blank: "HTTP/1.1 401 Unauthorized" gives three parts, the
        // second being the code compared below.
        std::vector<std::string> parts;
        size_t start = 0;
        while (true) {
            size_t blank = line->find(' ', start);
            parts.push_back(line->substr(start, blank == std::string::npos ? std::string::npos : blank - start));
            if (blank == std::string::npos) break;
            start = blank + 1;
        }
        // "HTTP/2 401" has no reason phrase, so two parts are enough.
        if (parts.size() >= 2 && parts[1] == "401") {
            OpenConfirm("認証", kLoginExpired, [] { ReturnToTitle(); });
            return;
        }
    }
    // The title is the one road on: the caller's own way back would load its screen over it.
    OpenConfirm("エラー", kTransportError, [] { ReturnToTitle(); });
}

// --- enciphered bodies ---------------------------------------------------------------

std::pair<std::string, std::string> AppLoader::CipherKeyAndIV(const std::string& pass) {
    // The hex characters themselves serve as key and IV, 16 characters making the 16 bytes AES-128
    // needs. A SHA-256 digest has 64 hex characters, so an offset above 48 would yield too short a
    // piece.
    const std::string digest = Platform::Sha256::Hex(pass);
    return {digest.substr(BuildSettings::kCdataKeyOffset, 16), digest.substr(BuildSettings::kCdataIvOffset, 16)};
}

Platform::Bytes AppLoader::DecryptCBC(const std::string& pass, const Platform::Bytes& value) {
    auto [key, iv] = CipherKeyAndIV(pass);
    // The spans only view key and iv, which stay alive until Decrypt has returned.
    auto bytes = [](const std::string& s) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    return Platform::Aes128Cbc::Decrypt(bytes(key), bytes(iv), value);
}

std::optional<Platform::TextBuffer> AppLoader::DecodeCdata(std::string_view cdata, int64_t length,
                                                           bool isCompressed, size_t spare) {
    try {
        // Refused before the unsigned comparison below, where a negative length would turn into a
        // huge one and cut nothing.
        if (length < 0) throw Platform::CodecError("negative length");
        Platform::Bytes cipher = Platform::Base64::Decode(cdata);
        // The key comes from the API version the client holds. A body enciphered under another
        // version gets the wrong key, and the resulting codec error leads callers to the
        // server-updated notice.
        Platform::Bytes plain = DecryptCBC(ServerConfig::Instance().apiVersion, cipher);
        Platform::TextBuffer data;
        if (isCompressed) {
            data = Platform::Gzip::DecompressText(plain, kMaxBodyBytes, spare);
        } else {
            // Reserving the spare room before the resize means a handler can use it without the
            // buffer being moved.
            data.reserve(plain.size() + spare);
            data.resize(plain.size());
            // An empty buffer may have a null data pointer, which memcpy does not accept even for
            // zero bytes.
            if (!plain.empty()) std::memcpy(data.data(), plain.data(), plain.size());
        }
        // Cuts but never pads: 10 decoded bytes with length 8 become 8, while with length 12 they
        // stay 10.
        if (data.size() > static_cast<uint64_t>(length)) data.resize(static_cast<size_t>(length));
        return data;
    } catch (const Platform::CodecError& e) {
        // Only codec errors become an empty result; other exceptions pass to the caller.
        Platform::Log::Warning(std::string("[AppLoader] enciphered body not readable: ") + e.what());
    }
    return std::nullopt;
}

std::string AppLoader::decryptCdata(const std::string& cdata, int64_t length, bool isCompressed,
                                    bool openErrorWindow) {
    // Success returns a plain string copy. The text "-1" marks failure, and BuildResponse tests
    // for exactly that value, so the two must change together.
    if (auto text = DecodeCdata(cdata, length, isCompressed)) return std::string(text->view());
    if (openErrorWindow) OpenConfirm("情報", kServerUpdated, [] { ReturnToTitle(); });
    return "-1";
}

// --- request building ----------------------------------------------------------------

std::string AppLoader::ParamsToString(const std::optional<Params>& param) {
    if (!param) return {};
    std::string text;
    for (const auto& [key, value] : *param) {
        // A key ending in [] holds a comma-separated list and is repeated for each piece: ids[]
        // with 1,2 appends &ids[]=1&ids[]=2. An empty value still appends one pair, with nothing
        // after the equals sign.
        if (EndsWith(key, "[]")) {
            size_t start = 0;
            while (true) {
                size_t comma = value.find(',', start);
                // Cut out before escaping, which could otherwise encode the commas the loop looks
                // for.
                std::string piece = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                text += "&" + Escape(key, true) + "=" + Escape(piece, false);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else {
            if (!text.empty()) text += "&";
            text += Escape(key, true) + "=" + Escape(value, false);
        }
    }
    // Without any pair the question mark is left out too, so the address stays as it was.
    return text.empty() ? std::string() : "?" + text;
}

void AppLoader::ParseCookie(const std::string& host, const Platform::HttpResponse& response) {
    // One time serves all cookie headers of the reply, so they are judged from the same moment.
    const auto now = Now();
    for (const auto& header : response.Headers("set-cookie")) _cookies->Set(host, header, now);
}

std::string AppLoader::CookieFor(const std::string& host, bool https) const {
    return _cookies->HeaderFor(host, https, Now());
}

int64_t AppLoader::ClientTime() {
    using namespace std::chrono;
    // Whole seconds, counted from eight hours after the Unix epoch: a Unix time of 28860 gives 60.
    return duration_cast<seconds>(Platform::WallClock::Now().time_since_epoch()).count() - kClientEpochOffset;
}

}  // namespace Quillmere::Voranth2
