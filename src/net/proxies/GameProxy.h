#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/ModelEnvironment.h"
#include "net/proxies/BaseProxy.h"
#include "platform/loop/Routine.h"

namespace Quillmere::Voranth2::Proxy {

// The game as a whole: the version gate on the web site, the server configuration, the
// master data and the server clock.
class GameProxy : public BaseProxy, public GameProxyMasters {
public:
    // GET host + "/access_points"; when let in, calls back with ServerConfig's apiUrl.
    // `errorCallback` hears a failure the sender leaves to its caller.
    void GetAccessPoint(const std::string& host, const std::string& version, const std::string& buildNumber,
                        std::function<void(const std::optional<std::string>& apiUrl)> callback,
                        AppLoader::ErrorCallback errorCallback = nullptr);
    void LoadServerConfigs(std::function<void()> callback, AppLoader::ErrorCallback errorCallback = nullptr);
    // Starts the master-data download on the application root with the overlay.
    void Masters(std::function<void()> callback) override;
    // The master-data download routine, not started.
    Platform::Routine LoadMasterWithIterator(std::function<void()> callback, bool isShowModal = true);
    // `quietly`: without the connection overlay, a failure only logged (for a time that
    // only informs). Otherwise `errorCallback` hears a failure after the sender's window.
    void SyncServerTime(std::function<void()> callback = nullptr, bool quietly = false,
                        AppLoader::ErrorCallback errorCallback = nullptr);

    // The gate on an access-point body (exposed for tests).
    static void HandleAccessPoint(const boost::json::value& body,
                                  const std::function<void(const std::optional<std::string>&)>& callback);
};

}  // namespace Quillmere::Voranth2::Proxy
