#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/gacha/GachaResultVO.h"
#include "model/master/GachaMasterRows.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// The gachas that can be drawn, a draw, and the tutorial's draw.
class GachaProxy : public BaseProxy {
public:
    using ResultCallback = std::function<void(std::shared_ptr<VO::GachaResultVO>)>;

    // A null entry stands where the master data lacks a code.
    void LoadAvailables(std::function<void(std::vector<std::shared_ptr<VO::GachaMasterVO>>)> callback,
                        AppLoader::ErrorCallback error_callback = nullptr);
    // Refreshes every main-menu badge before calling back.
    void DrawGacha(int gachaCode, int drawKind, ResultCallback callback,
                   AppLoader::ErrorCallback error_callback = nullptr);
    // Moves the tutorial on when it waits for this gacha.
    void TutorialGacha(ResultCallback callback, AppLoader::ErrorCallback error_callback = nullptr);
};

}  // namespace Quillmere::Voranth2::Proxy
