#pragma once

#include <boost/json.hpp>

#include "model/social/MatchingVO.h"
#include "net/proxies/BaseProxy.h"

namespace Quillmere::Voranth2::Proxy {

// Raid recruitments: the list, recruiting, kicking and entering one.
class MatchingProxy : public BaseProxy {
public:
    Platform::Promise<void> Load();
    Platform::Promise<void> Recruit(VO::MatchingVO::RECRUIT_TYPE recruit_type, int required_player_rank);
    Platform::Promise<void> Kick(int player_id);
    // Resolves with the whole reply.
    Platform::Promise<boost::json::value> Entry(VO::MatchingVO::RECRUIT_TYPE recruit_type, int quest_code);
};

}  // namespace Quillmere::Voranth2::Proxy
