#pragma once

#include <functional>
#include <memory>

#include "model/player/AchievementVOs.h"
#include "model/player/ItemResourceVO.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// Achievements, the daily ones of the field's daily-mission list included.
class AchievementProxy : public BaseProxy {
public:
    using CompleteCallback =
        std::function<void(std::shared_ptr<VO::AchievementResultVO>, std::shared_ptr<VO::ItemResourceVO>)>;

    void Load(std::function<void()> callback);
    void Complete(int achievementId, CompleteCallback callback, AppLoader::ErrorCallback errorCallback = nullptr);
    // `groupCode` is the achievement screen's list type (Daily 1, Unit 2, Battle 3, Other 4).
    void CompleteAll(int groupCode, CompleteCallback callback, AppLoader::ErrorCallback errorCallback = nullptr);
    // The one operation that can set the achievement badge as well as clear it.
    void UpdateDailyAchievements(std::function<void()> callback);
};

}  // namespace Quillmere::Voranth2::Proxy
