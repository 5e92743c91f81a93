#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/player/MyPlayerVO.h"
#include "model/player/PlayerState.h"
#include "net/http/AppLoader.h"
#include "platform/async/Promise.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"

namespace Quillmere::Voranth2::Proxy {

// Base of every server proxy: stateless, with the sender and the signed-in player at hand.
//
// Reply handlers read first and apply after: the keys a handler needs are checked
// (RequireKeys) and the values that can fail to read are built before any registry or the
// own player changes, so a bad reply is dropped whole. A handler that throws is logged by
// the sender, which shows the bad-data window; in the promise and task forms it also
// rejects with the handler's own error.
class BaseProxy {
public:
    virtual ~BaseProxy() = default;

    // What a reply key must hold.
    enum class Kind { Any, Object, Array, Int, Bool, String, ObjectOrNull, ArrayOrNull };
    struct Key {
        std::string_view name;
        Kind kind = Kind::Any;
    };

    // KeyNotFoundException for a missing key, InvalidCastException for a value of another
    // kind or a body that is no object.
    static void RequireKeys(const boost::json::value& body, std::initializer_list<Key> keys);
    // The value under `name` when present and not null, else nullptr; InvalidCastException
    // when present with a kind other than `kind`.
    static const boost::json::value* Optional(const boost::json::value& body, std::string_view name,
                                              Kind kind = Kind::Any);

protected:
    static AppLoader& loader() { return AppLoader::Instance(); }
    static const std::shared_ptr<VO::MyPlayerVO>& myPlayerVO() { return VO::PlayerState::MyPlayer(); }
    // A POST body built from key/value pairs.
    static AppLoader::Json Body(boost::json::object object = {}) {
        return std::make_shared<boost::json::object>(std::move(object));
    }
    // Ids joined by "," (5, 12, 30 give "5,12,30"; none give "").
    static std::string JoinIds(const std::vector<int>& ids);

    // Calls a callback that may be empty.
    template <class F, class... Args>
    static void Call(const F& callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }

    // --- promise and task forms -----------------------------------------------------
    // `handle(body)` applies the reply and returns the value to settle with. The promise
    // rejects with AppLoaderException where the sender reports a failure to an error
    // callback, and with the handler's exception when the handling throws.
    template <class T = void, class Handle>
    static Platform::Promise<T> PostPromise(const std::string& url, AppLoader::Json msg, Handle handle) {
        Platform::Promise<T> promise;
        loader().PostJSON(url, std::move(msg), Settler<T>(url, promise, std::move(handle)), Failer(promise));
        return promise;
    }
    template <class T = void, class Handle>
    static Platform::Promise<T> GetPromise(const std::string& url, std::optional<AppLoader::Params> params,
                                           Handle handle) {
        Platform::Promise<T> promise;
        loader().GetJSON(url, std::move(params), Settler<T>(url, promise, std::move(handle)), Failer(promise));
        return promise;
    }
    template <class T = void, class Handle>
    static Platform::Task<T> PostTask(const std::string& url, AppLoader::Json msg, Handle handle) {
        Platform::TaskCompletionSource<T> source;
        loader().PostJSON(url, std::move(msg), Settler<T>(url, source, std::move(handle)), Failer(source));
        return source.Task();
    }
    template <class T = void, class Handle>
    static Platform::Task<T> GetTask(const std::string& url, std::optional<AppLoader::Params> params, Handle handle) {
        Platform::TaskCompletionSource<T> source;
        loader().GetJSON(url, std::move(params), Settler<T>(url, source, std::move(handle)), Failer(source));
        return source.Task();
    }

private:
    template <class P>
    static bool Resolve(const P& p) {
        if constexpr (requires { p.Resolve(); })
            return p.Resolve();
        else
            return p.TrySetResult();
    }
    template <class P, class V>
    static bool Resolve(const P& p, V&& value) {
        if constexpr (requires { p.Resolve(std::forward<V>(value)); })
            return p.Resolve(std::forward<V>(value));
        else
            return p.TrySetResult(std::forward<V>(value));
    }
    template <class P>
    static bool Fail(const P& p, std::exception_ptr error) {
        if constexpr (requires { p.Reject(error); })
            return p.Reject(std::move(error));
        else
            return p.TrySetException(std::move(error));
    }
    // A handler that cannot read its reply settles with its own error first, then throws on
    // into the sender, which logs it once with its path and shows the bad-data window, so
    // the player is told as for a callback form. A continuation of a settled promise is not
    // the reply's fault: it never reaches the sender.
    template <class T, class P, class Handle>
    static AppLoader::Callback Settler(std::string url, P p, Handle handle) {
        return [url = std::move(url), p, handle = std::move(handle)](const boost::json::value& body) mutable {
            if constexpr (std::is_void_v<T>) {
                Read(p, [&] { handle(body); });
                Settle(url, [&] { Resolve(p); });
            } else {
                auto value = Read(p, [&] { return handle(body); });
                Settle(url, [&] { Resolve(p, std::move(value)); });
            }
        };
    }
    template <class P, class F>
    static auto Read(const P& p, F&& read) -> decltype(read()) {
        try {
            return read();
        } catch (...) {
            Fail(p, std::current_exception());
            throw;
        }
    }
    static void Settle(const std::string& url, const std::function<void()>& settle);
    template <class P>
    static AppLoader::ErrorCallback Failer(P p) {
        return [p](const std::string& error) { Fail(p, std::make_exception_ptr(AppLoaderException(error))); };
    }
};

}  // namespace Quillmere::Voranth2::Proxy
