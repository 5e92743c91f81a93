#pragma once

#include <functional>
#include <memory>

#include "model/field/FieldObjectVO.h"
#include "model/player/ItemResourceVO.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// What a board mission's achievement gave, and the field object it updated (null when the
// current field has none of that id).
struct MissionAchieveVO {
    std::shared_ptr<VO::ItemResourceVO> itemResourceVO;
    std::shared_ptr<VO::FieldObjectVO> fieldObjectVO;
};

// The player's board mission.
class MissionProxy : public BaseProxy {
public:
    void Load(std::function<void()> callback = nullptr);
    // The same as a task for the start-up chain (faults on a reported failure or a bad reply).
    Platform::Task<void> LoadAsync();
    Platform::Promise<void> Accept(int mission_id);
    // Act on the current board mission.
    Platform::Promise<std::shared_ptr<MissionAchieveVO>> Achieve();
    Platform::Promise<void> Cancel();
};

}  // namespace Quillmere::Voranth2::Proxy
