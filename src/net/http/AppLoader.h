#pragma once

#include <boost/json.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/async/Promise.h"
#include "platform/async/Task.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/TextBuffer.h"
#include "platform/loop/Routine.h"
#include "platform/net/HttpResponse.h"

namespace Quillmere::Voranth2 {

// The error of a rejected promise or faulted task of the sender: the text its error
// callback would have received.
class CookieJar;

class AppLoaderException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one HTTP JSON sender. Every request runs as a frame routine on the application
// root: it is polled once per frame, gives up after 60 s of scaled game time with a retry
// window, stores the reply's cookies, reads the envelope and either calls back with its
// body or shows the failure itself. Main thread only.
//
// After a failure's window a request leads on by exactly one road:
// - the caller's: a player-side status (1, 2, 3, 101), an unknown status, a reply that
//   cannot be read or used. The error callback (and the failure watch) hear it and the
//   sender stays on the screen;
// - the title's: a lost connection or server error, a login expired (401), a maintenance
//   (102), a body that cannot be deciphered, a time-out given up. The sender returns to the
//   title and that ends the request: no callback, rejection or failure watch hears of it,
//   since the return to the title winds up whatever waited.
class AppLoader {
public:
    static constexpr int STATUS_SUCCESS = 0;
    static constexpr int STATUS_PLAYER_ERROR = 1;
    static constexpr int STATUS_PLAYER_NOT_FOUND = 2;
    static constexpr int STATUS_IN_EXPEDITION = 3;
    static constexpr int STATUS_INVALID_CLIENT_ID = 101;
    static constexpr int STATUS_UNDER_MAINTENANCE = 102;
    static constexpr int _timeout = 60000;
    static constexpr const char* _message = "通信中";
    // What a reply body, downloaded or inflated from an enciphered one, may be at most.
    static constexpr size_t kMaxBodyBytes = 64u << 20;

    using Callback = std::function<void(const boost::json::value& json)>;
    // A successful reply's body as text, in the buffer it arrived or was deciphered in (never
    // copied), with spare room after it as the request asked.
    struct ReplyText {
        // The reply as received, when the body is read inside it, or the deciphered body.
        std::string received;
        Platform::TextBuffer deciphered;
        bool isDeciphered = false;
        size_t offset = 0;  // of the body in `received`
        size_t size = 0;
        // How deep the body sits in the text it was read from: 2 inside the envelope, 0 when
        // it was deciphered on its own.
        int nesting = 0;
        std::string_view text() const {
            return isDeciphered ? deciphered.view() : std::string_view(received).substr(offset, size);
        }
        // The bytes that may be read from text().data(), spare room included.
        size_t capacity() const { return isDeciphered ? deciphered.capacity() : received.capacity() - offset; }
    };
    // A text callback that throws (text that is not JSON, data it cannot use) gets the
    // sender's bad-data window, as a reply that does not parse does.
    using TextCallback = std::function<void(ReplyText& body)>;
    using ErrorCallback = std::function<void(const std::string& error)>;
    using Json = std::shared_ptr<boost::json::object>;
    // Query parameters in insertion order; a null map is std::nullopt.
    using Params = std::vector<std::pair<std::string, std::string>>;

    static AppLoader& Instance();
    static void Reset();

    AppLoader();
    ~AppLoader();
    AppLoader(const AppLoader&) = delete;
    AppLoader& operator=(const AppLoader&) = delete;

    // The current player login's client id (JSON null in a POST before it is set).
    std::optional<std::string> client_id;
    // While true the sender neither shows nor hides the connection overlay.
    bool force_modal_stop = false;

    // --- callback forms -----------------------------------------------------------
    // The keys client_id, authenticity_token and (retry false) t are written into `msg`
    // itself; a null `msg` becomes a new empty object. A callback that throws is logged
    // with the path, the bad-data window opens and `errorCallback` is called at once with
    // the reason.
    void PostJSON(const std::string& url, Json msg, Callback callback, ErrorCallback errorCallback = nullptr,
                  bool retry = false, std::optional<std::string> host = std::nullopt, bool isShowModal = true,
                  bool isShowImage = true, bool showTips = false);
    void GetJSON(const std::string& url, std::optional<Params> param, Callback callback,
                 ErrorCallback errorCallback = nullptr, std::optional<std::string> host = std::nullopt,
                 bool isShowModal = true, bool isShowImage = true, bool showTips = false);
    // The GET routine itself, not started.
    Platform::Routine GetJsonWithIterator(const std::string& url, std::optional<Params> param, Callback callback,
                                          ErrorCallback errorCallback = nullptr,
                                          std::optional<std::string> host = std::nullopt, bool isShowModal = true,
                                          bool isShowImage = true, bool showTips = false);

    // The GET routine for a body that is read straight from its text: on success the body goes
    // to `callback` as text (deciphered when enciphered, with `spare` bytes of room past its
    // end), without a tree of it being built; every other outcome is handled as for GetJSON.
    Platform::Routine GetTextWithIterator(const std::string& url, std::optional<Params> param, TextCallback callback,
                                          size_t spare, ErrorCallback errorCallback = nullptr,
                                          std::optional<std::string> host = std::nullopt, bool isShowModal = true,
                                          bool isShowImage = true);

    // --- promise and task forms (the bool is constrained so a callback never binds here)
    template <std::same_as<bool> B = bool>
    Platform::Promise<boost::json::value> PostJSON(const std::string& url, Json msg, B retry = false,
                                                   std::optional<std::string> host = std::nullopt,
                                                   bool isShowModal = true, bool isShowImage = true,
                                                   bool showTips = false) {
        Platform::Promise<boost::json::value> promise;
        PostJSON(url, std::move(msg), Resolver(promise), Rejecter(promise), retry, std::move(host), isShowModal,
                 isShowImage, showTips);
        return promise;
    }
    Platform::Task<boost::json::value> PostJSONAsync(const std::string& url, Json msg, bool retry = false,
                                                     std::optional<std::string> host = std::nullopt,
                                                     bool isShowModal = true, bool isShowImage = true,
                                                     bool showTips = false);
    template <std::same_as<std::optional<std::string>> H = std::optional<std::string>>
    Platform::Promise<boost::json::value> GetJSON(const std::string& url, std::optional<Params> param,
                                                  H host = std::nullopt, bool isShowModal = true,
                                                  bool isShowImage = true, bool showTips = false) {
        Platform::Promise<boost::json::value> promise;
        GetJSON(url, std::move(param), Resolver(promise), Rejecter(promise), std::move(host), isShowModal,
                isShowImage, showTips);
        return promise;
    }
    Platform::Task<boost::json::value> GetJSONAsync(const std::string& url, std::optional<Params> param,
                                                    std::optional<std::string> host = std::nullopt,
                                                    bool isShowModal = true, bool isShowImage = true,
                                                    bool showTips = false);

    // Runs a routine on the application root (on the sender's own runner when none is installed).
    void StartOnRoot(Platform::Routine routine);

    // Told of each request as it goes out: method, whole address and body text (empty for
    // a GET). Secrets are in them; a listener that shows them masks them first.
    using SendObserver = std::function<void(const std::string& method, const std::string& address,
                                            const std::string& body)>;
    void SetSendObserver(SendObserver observer) { _sendObserver = std::move(observer); }

    // --- failure watch ------------------------------------------------------------
    // While a scope is open, every request made (and every retry of it later) reports each
    // way it can end on the caller's road: an envelope status that is neither 0 nor a
    // maintenance, bad data, or a callback that threw. `onFailed` runs once per failure, at
    // once, beside the sender's own window. The failures that go to the title are not
    // reported. Scopes nest; the innermost one watches.
    class FailureScope {
    public:
        FailureScope(FailureScope&& other) noexcept;
        FailureScope(const FailureScope&) = delete;
        FailureScope& operator=(const FailureScope&) = delete;
        FailureScope& operator=(FailureScope&&) = delete;
        ~FailureScope();

    private:
        friend class AppLoader;
        FailureScope(AppLoader* loader, std::shared_ptr<std::function<void()>> previous)
            : _loader(loader), _previous(std::move(previous)) {}
        AppLoader* _loader;
        std::shared_ptr<std::function<void()>> _previous;
    };
    [[nodiscard]] FailureScope WatchFailures(std::function<void()> onFailed);

    // --- enciphered bodies --------------------------------------------------------
    // The JSON text an enciphered value stands for, or "-1" when it cannot be decoded
    // (bad Base64, wrong key, not gzip, negative length, too large); then, with
    // `openErrorWindow`, the "情報" window that returns to the title.
    std::string decryptCdata(const std::string& cdata, int64_t length, bool isCompressed = true,
                             bool openErrorWindow = true);
    // The deciphered bytes of `value` under the key and vector built from `pass`.
    // Throws Platform::CodecError when the cipher refuses the data.
    static Platform::Bytes DecryptCBC(const std::string& pass, const Platform::Bytes& value);
    // The text an enciphered value stands for, with `spare` bytes of room past its end;
    // nullopt (after a log line) when it cannot be decoded. No window.
    static std::optional<Platform::TextBuffer> DecodeCdata(std::string_view cdata, int64_t length,
                                                           bool isCompressed, size_t spare = 0);
    // How a reply's text is taken by the text form: the body of a success reply (Taken, into
    // `out`; the reply's buffer goes with it unless the body was deciphered), an enciphered
    // success body that cannot be decoded, or anything else, left as it was for the common
    // reading (not an envelope, no head, another status).
    enum class TextBody { Taken, Undecipherable, Other };
    static TextBody TakeSuccessBody(std::string& reply, size_t spare, ReplyText& out);
    // The key and vector runs of the version digest text.
    static std::pair<std::string, std::string> CipherKeyAndIV(const std::string& pass);

    // --- request building (exposed for tests) ---------------------------------------
    static std::string ParamsToString(const std::optional<Params>& param);
    // Folds the "set-cookie" headers of a reply from `host` into the stored cookie.
    void ParseCookie(const std::string& host, const Platform::HttpResponse& response);
    // The "Cookie" header value for a request to `host` (over https or not); empty when
    // none goes there.
    std::string CookieFor(const std::string& host, bool https) const;
    // Seconds from 1970-01-01 08:00:00 UTC to now on the device clock.
    static int64_t ClientTime();

private:
    struct Request;
    Platform::Routine Run(std::shared_ptr<Request> request);
    void StartRequest(std::shared_ptr<Request> request);
    void BuildResponse(const Request& request, const Platform::HttpResponse& response);
    void BuildTextResponse(const Request& request, Platform::HttpResponse& response);
    static void DeliverText(const Request& request, ReplyText& text);
    void OnTransportError(const Request& request, const Platform::HttpResponse& response);
    void OpenTimeout(std::shared_ptr<Request> request);
    static void Failed(const Request& request);

    template <class P>
    static Callback Resolver(P promise) {
        return [promise](const boost::json::value& body) { promise.Resolve(body); };
    }
    template <class P>
    static ErrorCallback Rejecter(P promise) {
        return [promise](const std::string& error) {
            promise.Reject(std::make_exception_ptr(AppLoaderException(error)));
        };
    }

    std::shared_ptr<std::function<void()>> _failureWatch;
    SendObserver _sendObserver;
    std::unique_ptr<CookieJar> _cookies;
    struct OwnRunner;
    std::unique_ptr<OwnRunner> _runner;
};

}  // namespace Quillmere::Voranth2
