/*
 * Handles what the game needs before and around play: the access check, the server configuration,
 * the master data and the clock. The access check comes first, because its reply sets the API
 * address in ServerConfig that is passed on to the callback. The other calls store their reply in
 * ServerConfig or the master store and call back only afterwards.
 */
#include "net/proxies/GameProxy.h"

#include "platform/log/Log.h"

#include "BuildSettings.h"
#include "model/access/AccessPointVO.h"
#include "model/master/MasterDataReader.h"
#include "model/master/MasterVO.h"
#include "net/NetEnvironment.h"
#include "net/http/ServerConfig.h"

namespace Quillmere::Voranth2::Proxy {

void GameProxy::GetAccessPoint(const std::string& host, const std::string& version, const std::string& buildNumber,
                               std::function<void(const std::optional<std::string>&)> callback,
                               AppLoader::ErrorCallback errorCallback) {
    AppLoader::Params params = {
        {"version", version}, {"build_number", buildNumber}, {"os_type_key", VO::AccessPointVO::osTypeKey()}};
    // The host is given explicitly because this request goes to the caller's host; the API address
    // is known only once its reply has been read.
    loader().GetJSON(
        "/access_points", std::move(params),
        [callback](const boost::json::value& body) { HandleAccessPoint(body, callback); }, std::move(errorCallback),
        host);
}

namespace {
// A build without a store page cannot send the player there; it says so once, not at every
// update window.
void OpenStorePage(NetApplication& app) {
    if (BuildSettings::kStoreUrl[0] != '\0') {
        app.OpenBrowser(BuildSettings::kStoreUrl);
        return;
    }
    // Lives as long as the process, so coming back to the title and being refused again does not
    // repeat the warning.
    static bool told = false;
    if (told) return;
    told = true;
    Platform::Log::Warning("[GameProxy] no store page is set (VORANTH2_STORE_URL): the update window cannot open it");
}
}  // namespace

void GameProxy::HandleAccessPoint(const boost::json::value& body,
                                  const std::function<void(const std::optional<std::string>&)>& callback) {
    const VO::AccessPointVO accessPoint = VO::AccessPointVO::Create(body);
    const int status = accessPoint.status;
    // These four statuses stop the player: the callback is not called, whether or not a window can
    // be shown. EXPIRED and ERROR lead to the store page and then the title; MAINTENANCE and BUSY
    // lead only to the title.
    if (status == VO::AccessPointVO::EXPIRED || status == VO::AccessPointVO::ERROR ||
        status == VO::AccessPointVO::MAINTENANCE || status == VO::AccessPointVO::BUSY) {
        const bool toStore = status == VO::AccessPointVO::EXPIRED || status == VO::AccessPointVO::ERROR;
        if (auto& windows = NetEnvironment::Instance().windows)
            windows->OpenConfirm("情報", accessPoint.message, [toStore] {
                // Looked up when the window is answered and not captured when it opens, as the
                // application may be gone by then.
                auto& app = NetEnvironment::Instance().app;
                if (!app) return;
                if (toStore) OpenStorePage(*app);
                app->ReturnToTitle();
            });
        return;
    }
    auto& config = ServerConfig::Instance();
    // Has to precede the callback, which is given the apiUrl that this call sets up.
    config.SetConfigFrom(accessPoint);
    if (callback) callback(config.apiUrl);
}

void GameProxy::LoadServerConfigs(std::function<void()> callback, AppLoader::ErrorCallback errorCallback) {
    loader().GetJSON(
        "/api/games/server_config.json", std::nullopt,
        [callback](const boost::json::value& body) {
            // Set before the callback, so code that runs from it already sees the new
            // configuration.
            ServerConfig::Instance().SetConfig(body);
            if (callback) callback();
        },
        std::move(errorCallback));
}

void GameProxy::Masters(std::function<void()> callback) {
    loader().StartOnRoot(LoadMasterWithIterator(std::move(callback), true));
}

Platform::Routine GameProxy::LoadMasterWithIterator(std::function<void()> callback, bool isShowModal) {
    // Read straight from the reply's text into a store built aside: a failing load keeps the
    // store as it was.
    return loader().GetTextWithIterator(
        "/api/games/masters.json", std::nullopt,
        [callback](AppLoader::ReplyText& body) {
            // The masters are built before the callback runs; if building throws, the callback is
            // not reached. The capacity goes along with the text because the reply was requested
            // with the reader's own kPadding.
            VO::MasterVO::Instance()->BuildMastersFromText(body.text(), body.capacity(), body.nesting);
            if (callback) callback();
        },
        VO::MasterDataReader::kPadding, nullptr, std::nullopt, isShowModal, true);
}

void GameProxy::SyncServerTime(std::function<void()> callback, bool quietly, AppLoader::ErrorCallback errorCallback) {
    // One handler serves both ways of asking. It may be moved in either place, since the first
    // branch returns before the second is reached.
    auto done = [callback](const boost::json::value& body) {
        ServerConfig::Instance().SyncServerTime(body);
        if (callback) callback();
    };
    if (!quietly) {
        loader().GetJSON("/api/games/sync_server_time.json", std::nullopt, std::move(done), std::move(errorCallback));
        return;
    }
    // On the quiet path the caller's errorCallback is not used: a failure goes to the log, and
    // callback stays silent too, because done runs only on a reply.
    loader().GetJSON(
        "/api/games/sync_server_time.json", std::nullopt, std::move(done),
        [](const std::string& why) { Platform::Log::Warning("[GameProxy] server time not synced: " + why); }, std::nullopt,
        false, false);
}

}  // namespace Quillmere::Voranth2::Proxy
