/*
 * Maps the signed-in player's record from a reply and answers questions about AP, rank and premium
 * currency from it. CreateAndUpdate writes the fields that the rest works on; the rank figures
 * join rank with its master row through rank_master. AP has two bounds: RecoverAP stops at the
 * rank's ceiling, while CheckLimitOver cuts at the game-wide one.
 */
#include "model/player/MyPlayerVO.h"

#include <boost/json.hpp>

#include <algorithm>

#include "core/util/JsonRead.h"
#include "core/util/UtilsJson.h"
#include "model/master/MasterVO.h"
#include "model/SaturatingInt.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

std::shared_ptr<MyPlayerVO> MyPlayerVO::CreateAndUpdate(const boost::json::value& json,
                                                        std::shared_ptr<MyPlayerVO> vo) {
    // Read onto a copy and commit at the end, so a bad reply changes nothing.
    MyPlayerVO next = vo ? *vo : MyPlayerVO{};
    Core::Util::Utils::json2vo(next, json);
    if (const auto* date = JsonRead::Find(json, "last_accessed_at"); date && !date->is_null())
        next.last_accessed_at = ServerDate::Parse(JsonRead::String(*date));
    if (const auto* codes = JsonRead::Find(json, "seen_story_codes")) {
        next.seen_story_codes.clear();
        if (!codes->is_null())
            for (const auto& code : JsonRead::Array(*codes)) next.seen_story_codes.push_back(JsonRead::Int(code));
    }
    // A given vo is assigned in place below, so other holders of the pointer see the new values.
    if (!vo) return std::make_shared<MyPlayerVO>(std::move(next));
    *vo = std::move(next);
    return vo;
}

int MyPlayerVO::power() const { return SaturatingInt::Add(paid_power, free_power); }

std::shared_ptr<PlayerRankMasterVO> MyPlayerVO::rank_master() const {
    auto row = MasterVO::GetPlayerRankMasterVO(rank);
    // A rank the master data does not know shows no AP ceiling or next rank: said once per rank,
    // not at every look.
    static int warned = 0;
    // An absent or empty rank table is no cause for a warning, since then no rank could be found.
    if (!row && rank != warned && MasterVO::Instance()->PlayerRankMasterVOs && !MasterVO::Instance()->PlayerRankMasterVOs->empty()) {
        warned = rank;
        Platform::Log::Warning("[MyPlayerVO] rank " + std::to_string(rank) + " is not one of the master data's ranks");
    }
    return row;
}

int MyPlayerVO::max_ap() const {
    auto row = rank_master();
    return row ? row->max_ap : 0;
}

int MyPlayerVO::require_rank_exp() const {
    auto row = rank_master();
    return row ? SaturatingInt::Sub(row->next_exp, rank_exp) : 0;
}

void MyPlayerVO::RecoverAP() {
    const int ceiling = max_ap();
    // Past this test ap is below the ceiling, so adding 1 cannot overflow. Without a rank row the
    // ceiling is 0, and AP of 0 or more stays put.
    if (ap >= ceiling) return;
    ap = std::min(ap + 1, ceiling);
}

void MyPlayerVO::CheckLimitOver() {
    auto info = MasterVO::GetGameInfoVO();
    // Without game info there is no limit to apply and ap stays.
    if (info && ap > info->max_ap) ap = info->max_ap;
}

bool MyPlayerVO::hasSeenStory(int story_code) const {
    return std::find(seen_story_codes.begin(), seen_story_codes.end(), story_code) != seen_story_codes.end();
}

void MyPlayerVO::UpdatePlayerRank(int afterRank, int afterRankExp) {
    rank = afterRank;
    rank_exp = afterRankExp;
}

}  // namespace Quillmere::Voranth2::VO
