#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/field/FieldObjectVO.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The shared fields: into the town and out of a field, reloading the current field, the
// town's channels and the field notifications.
class FieldProxy : public BaseProxy {
public:
    // Resolves once the town is in place and its socket has been asked to connect.
    Platform::Promise<void> JoinTown();
    void ListCh(std::function<void(std::vector<std::shared_ptr<VO::FieldChListVO>>)> callback);
    void ChangeCh(const std::string& channel, std::function<void()> callback,
                  AppLoader::ErrorCallback errorCallback = nullptr);
    Platform::Promise<void> Leave();
    // Opens the socket only while no field is joined.
    Platform::Promise<void> Reload();
    Platform::Task<void> LoadNotifications();

    // The socket of the current field asked to connect to its address; "join" goes out
    // from its open callback.
    static void OpenFieldSocket();
    // A current field and an open field socket.
    static bool IsFieldJoined();
};

}  // namespace Quillmere::Voranth2::Proxy
