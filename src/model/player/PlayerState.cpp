/*
 * Holds the one own-player object and, on a player change, puts the shared state back to defaults
 * in place.
 */
#include "model/player/PlayerState.h"

#include "model/player/HomeBannerVOs.h"
#include "model/player/NoticeIconVO.h"
#include "model/player/PlayerRegistries.h"

namespace Quillmere::Voranth2::VO {

const std::shared_ptr<MyPlayerVO>& PlayerState::MyPlayer() {
    static const std::shared_ptr<MyPlayerVO> player = std::make_shared<MyPlayerVO>();
    return player;
}

// A registry whose list was never made has not enlisted, and has nothing to clear.
void ResetPlayerState() {
    PlayerRegistries::ClearAll();
    *PlayerState::MyPlayer() = MyPlayerVO{};
    NoticeIconVO::Reset();
    LoginMenuVO::Reset();
}

}  // namespace Quillmere::Voranth2::VO
