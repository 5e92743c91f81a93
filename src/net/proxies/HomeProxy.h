#pragma once

#include <functional>

#include "net/proxies/BaseProxy.h"
#include "platform/async/Task.h"

namespace Quillmere::Voranth2::Proxy {

// The home: entering it refreshes the player and the units; its banners.
class HomeProxy : public BaseProxy {
public:
    // GET "/api/homes/enter.json": the player first (with the saved player id), then the
    // units, then the callback. A reply without a player object or a units list applies
    // nothing; the error callback hears every failure the sender reports.
    void Enter(std::function<void()> callback, bool showTips = false, AppLoader::ErrorCallback errorCallback = nullptr);
    // GET "/api/homes/banners.json": HomeBannerVOs replaced whole by the reply's array; a
    // reply that cannot be read keeps the old banners and faults the task.
    Platform::Task<void> LoadHomeBanners();
};

}  // namespace Quillmere::Voranth2::Proxy
