#pragma once

#include <functional>
#include <memory>

#include "model/player/ItemResourceVO.h"
#include "model/player/PresentVOs.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The present box.
class PresentBoxProxy : public BaseProxy {
public:
    using ReceiveCallback = std::function<void(std::shared_ptr<VO::ItemResourceVO>)>;

    void Load(std::function<void()> callback);
    // Clears the present badge when nothing receivable is left.
    void ReceivePresent(const VO::PresentVO& presentVO, ReceiveCallback callback,
                        AppLoader::ErrorCallback errorCallBack = nullptr);
    // Clears the present badge.
    void ReceiveAllPresent(ReceiveCallback callback, AppLoader::ErrorCallback errorCallBack = nullptr);
};

}  // namespace Quillmere::Voranth2::Proxy
