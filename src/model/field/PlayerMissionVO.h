#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <functional>
#include <memory>

#include "model/field/FieldObjectVO.h"
#include "model/field/MissionVO.h"
#include "model/player/ItemResourceVO.h"
#include "model/player/ServerDate.h"
#include "platform/rx/ReactiveProperty.h"

namespace Quillmere::Voranth2::VO {

// The accepted board mission with its deadline.
struct PlayerMissionVO {
    // Null when none is accepted.
    std::shared_ptr<MissionVO> missionVO;
    // The device's local time when finished_sec was set, plus finished_sec seconds.
    ServerDate::LocalTime finishedAt = ServerDate::Earliest();
    bool hasNotifiedOfAchieving = false;

    int finished_sec() const { return _finished_sec; }
    void finished_sec(int seconds);

    // Null for a JSON null; otherwise a new value ("mission" is required). The notice flag
    // carries over from `beforeVO` when both hold the same mission.
    static std::shared_ptr<PlayerMissionVO> CreateAndUpdate(const boost::json::value& json,
                                                            const std::shared_ptr<PlayerMissionVO>& beforeVO);
    bool IsSameMissionWith(const std::shared_ptr<PlayerMissionVO>& compareVO) const;

private:
    int _finished_sec = 0;
};

BOOST_DESCRIBE_STRUCT(PlayerMissionVO, (), (hasNotifiedOfAchieving))

// The accepted board mission that screens observe. While it holds no value, or a value
// without a mission, every accessor answers as for no mission.
class CurrentPlayerMissionVO {
public:
    static Platform::ReactiveProperty<std::shared_ptr<PlayerMissionVO>>& Instance();

    // Replaces the value with a new one made from `json` (a player-mission object or null).
    static void Update(const boost::json::value& json);
    // Back to no value (another player signs in).
    static void Reset();

    static std::shared_ptr<MissionVO> acceptedVO();
    static bool isExist() { return acceptedVO() != nullptr; }
    static int enemy_unit1_num() { return Defeated(0); }
    static int enemy_unit2_num() { return Defeated(1); }
    static int enemy_unit3_num() { return Defeated(2); }
    static int enemy_unit4_num() { return Defeated(3); }
    // 0 and the earliest date without a value.
    static int finished_sec();
    static ServerDate::LocalTime finishedAt();
    // Seconds from now to the deadline, negative once passed; 0 without a value.
    static float remainSec();
    // False without a value.
    static bool isTimeUp();
    static bool isTimeFew();
    // An accepted mission that is achievable or still running.
    static bool needsNotifyOfReset();
    // Asks before an accepted mission would be reset; otherwise runs onYesClick at once.
    static void NotifyOfResetIfNeeded(std::function<void()> onYesClick, std::function<void()> onNoClick);
    static bool hasNotifiedOfAchieving();
    // Shows the achievement notice and marks the value; nothing without a value.
    static void NotifyOfAchieving();

private:
    static int Defeated(int index);
};

// A reported board mission: the reward (already applied) and the board object's state.
struct MissionAchieveVO {
    std::shared_ptr<ItemResourceVO> itemResourceVO;
    std::shared_ptr<FieldObjectVO> fieldObjectVO;
};

}  // namespace Quillmere::Voranth2::VO
