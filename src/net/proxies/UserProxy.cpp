/*
 * Signs the device in and links the account to outside logins by posting JSON to the server's user
 * endpoints. The login sends the saved UUID with the provider and login key, then stores the UUID
 * from the reply and passes it to the attribution SDK before the caller hears of it. The Twitter
 * and LINE links and the resets share one helper that ignores the reply body, while the linkage
 * check and the portal link read theirs. Error callbacks supplied by callers take no argument, so
 * the loader's error text is dropped before it reaches them.
 */
#include "net/proxies/UserProxy.h"

#include "BuildSettings.h"
#include "core/save/LoginKey.h"
#include "core/util/JsonRead.h"
#include "net/NetEnvironment.h"
#include "net/http/ServerConfig.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/sdk/AttributionSdk.h"

namespace Quillmere::Voranth2::Proxy {

using Core::Util::JsonRead;

namespace {
constexpr int kOsTypeAndroid = 2;

// Read anew for each request, so a changed apiUrl takes effect with the next post.
std::optional<std::string> ApiBase() { return ServerConfig::Instance().apiUrl; }

// Adapts a callback without arguments to the loader's error signature. An empty one becomes null,
// because a lambda around it would throw std::bad_function_call when the loader reported an error.
AppLoader::ErrorCallback Wrapped(std::function<void()> errorCallback) {
    if (!errorCallback) return nullptr;
    return [errorCallback](const std::string&) { errorCallback(); };
}

void Post(const std::string& url, AppLoader::Json body, std::function<void()> callback,
          std::function<void()> errorCallback = nullptr) {
    AppLoader::Instance().PostJSON(
        url, std::move(body),
        [callback](const boost::json::value&) {
            if (callback) callback();
        },
        Wrapped(std::move(errorCallback)), false, ApiBase());
}
}  // namespace

void UserProxy::Login(std::function<void()> callback) {
    Core::LocalSaveData::LoginKey loginKey;
    const auto& saved = loginKey.UUID();
    if (!saved || saved->empty()) loginKey.SetUUID("");
    auto [provider, key] = loginKey.FetchProviderAndLoginKey();
    auto body = Body({{"uuid", loginKey.UUID().value_or("")},
                      {"provider", static_cast<int>(provider)},
                      {"login_key", key},
                      {"os_type", kOsTypeAndroid}});
    loader().PostJSON(
        "/api/users/login", std::move(body),
        [callback](const boost::json::value& reply) {
            const std::string uuid = JsonRead::String(JsonRead::At(reply, "uuid"));
            // A new LoginKey is made because the one in Login has gone out of scope by the time
            // the reply arrives. The UUID is stored before the callback, so code started from
            // there already finds it.
            Core::LocalSaveData::LoginKey().SetUUID(uuid);
            Platform::AttributionSdk::SetCustomerUserId(uuid);
            if (callback) callback();
        },
        &UserProxy::OnLoginError, false, ApiBase());
}

// Without a window manager nothing is shown and the title is not loaded. The title scene is loaded
// from the confirm window's callback, not from here.
void UserProxy::OnLoginError(const std::string& error) {
    auto& windows = NetEnvironment::Instance().windows;
    if (!windows) return;
    windows->CloseAllWindow();
    // The app is looked up when the callback runs, since it may have gone while the window was
    // open.
    auto toTitle = [] {
        if (auto& app = NetEnvironment::Instance().app) app->LoadTitleScene();
    };
    if (!error.empty())
        windows->OpenConfirm("ログイン失敗", "ログインできませんでした。\nタイトル画面に戻ります。", toTitle);
    else
        windows->OpenConfirm("確認", error, toTitle);
}

// A failed request reaches errorCallback through Wrapped, and an unreadable reply reaches it
// through the catch below. It is therefore copied into both and must not be moved into either.
void UserProxy::CheckLinkage(int provider, const std::string& loginKey, const std::string& email,
                             const std::string& password,
                             std::function<void(std::shared_ptr<VO::LinkageVO>)> callback,
                             std::function<void()> errorCallback) {
    loader().PostJSON(
        "/api/users/check_linkage.json",
        Body({{"provider", std::to_string(provider)}, {"login_key", loginKey}, {"email", email}, {"password", password}}),
        [callback, errorCallback](const boost::json::value& reply) {
            std::shared_ptr<VO::LinkageVO> linkage;
            try {
                linkage = VO::LinkageVO::Create(reply);
            } catch (const std::exception&) {
                // The reply names accounts: only the fact is logged. The caller hears it.
                Platform::Log::Warning("[UserProxy] the linkage check's reply is not readable");
                if (errorCallback) errorCallback();
                return;
            }
            // Called outside the try, so an exception from the caller's own callback is not taken
            // for an unreadable reply.
            if (callback) callback(linkage);
        },
        Wrapped(errorCallback));
}

void UserProxy::SetPortalink(const std::string& email, const std::string& password,
                             std::function<void(const std::string&)> callback, std::function<void()> errorCallback) {
    loader().PostJSON(
        "/api/users/portal_cooperation.json", Body({{"email", email}, {"password", password}}),
        [callback](const boost::json::value& reply) {
            std::string token = JsonRead::String(JsonRead::At(reply, "portal_token"));
            if (callback) callback(token);
        },
        Wrapped(std::move(errorCallback)), false, ApiBase());
}

void UserProxy::SetTwitterLink(const std::string& token, std::function<void()> callback,
                               std::function<void()> errorCallback) {
    Post("/api/users/twitter_cooperation.json", Body({{"twitter_token", token}}), std::move(callback),
         std::move(errorCallback));
}

void UserProxy::SetLineLink(const std::string& token, std::function<void()> callback,
                            std::function<void()> errorCallback) {
    Post("/api/users/line_cooperation.json", Body({{"line_token", token}}), std::move(callback),
         std::move(errorCallback));
}

// The resets pass no error callback: Wrapped then gives the loader null, and the caller is not
// told of a failure.
void UserProxy::ResetPortalLink(std::function<void()> callback) {
    Post("/api/users/reset_portal_cooperation", Body(), std::move(callback));
}

void UserProxy::ResetTwitterLink(std::function<void()> callback) {
    Post("/api/users/reset_twitter_cooperation", Body(), std::move(callback));
}

void UserProxy::ResetLineLink(std::function<void()> callback) {
    Post("/api/users/reset_line_cooperation", Body(), std::move(callback));
}

}  // namespace Quillmere::Voranth2::Proxy
