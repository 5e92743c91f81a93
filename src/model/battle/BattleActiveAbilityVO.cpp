/*
 * Works out a battle ability's costs, recast time and limit gain from the master's figures and the
 * equipment ratios, and answers questions about its target. The ratios stay separate from the base
 * figures and are applied on each call, so an update from JSON shows at once.
 */
#include "model/battle/BattleActiveAbilityVO.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/util/JsonErrors.h"
#include "model/master/GameInfoVO.h"
#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

namespace {
// (factor x figure) / 100, rounded up; in 64 bits so a large figure cannot overflow.
int Percent(int factor, int figure) {
    return static_cast<int>(std::ceil(static_cast<double>(static_cast<int64_t>(factor) * figure) / 100.0));
}
}  // namespace

// A given ability is updated in place and returned, so other holders of the pointer see the new
// values. leftSec is not a described field and keeps its value until ResetLeftSec.
std::shared_ptr<BattleActiveAbilityVO> BattleActiveAbilityVO::CreateAndUpdate(const boost::json::value& json,
                                                                              std::shared_ptr<BattleActiveAbilityVO> vo) {
    if (!vo) vo = std::make_shared<BattleActiveAbilityVO>();
    Core::Util::Utils::json2vo(*vo, json);
    return vo;
}

// The ratio is a reduction: 15 on a base of 30 gives 85 x 30 / 100 = 25.5, rounded up to 26.
int BattleActiveAbilityVO::mp() const { return Percent(100 - max_ep_use_mp_ratio, ActiveAbilityBaseVO::mp()); }

int BattleActiveAbilityVO::recast_sec() const {
    return Percent(100 - max_ep_rt_ratio, ActiveAbilityBaseVO::recast_sec());
}

// Here the ratio is a bonus: 10 on a base of 25 gives 110 x 25 / 100 = 27.5, rounded up to 28.
int BattleActiveAbilityVO::charge_limit_point() const {
    return Percent(max_ep_gain_lp_ratio + 100, ActiveAbilityBaseVO::charge_limit_point());
}

// Stops at zero, so a long frame cannot leave a negative rest.
void BattleActiveAbilityVO::UpdateLeftSec(float deltaTime) { leftSec = std::max(leftSec - deltaTime, 0.0f); }

std::string BattleActiveAbilityVO::ability_target_label() const {
    const auto kind = target_kind();
    const auto& labels = kind_target();
    // A missing kind takes the same path as an unknown one and ends in the exception below.
    auto it = kind ? labels.find(*kind) : labels.end();
    if (it == labels.end())
        throw Core::Util::KeyNotFoundException("no label for target kind " + (kind ? std::to_string(*kind) : "none"));
    return it->second;
}

bool BattleActiveAbilityVO::IsAllyTargetKind() const {
    const auto kind = target_kind();
    // An ability without a target kind counts as not aimed at allies; no exception here, unlike
    // the label.
    if (!kind) return false;
    using K = GameInfoVO;
    for (int ally : {K::TARGET_KIND_ALLY_ONE, K::TARGET_KIND_ALLY_PARTY, K::TARGET_KIND_ALLY_ALL, K::TARGET_KIND_ALLY_SELF,
                     K::TARGET_KIND_ALLY_DEAD, K::TARGET_KIND_ALLY_ALL_DEAD})
        if (*kind == ally) return true;
    return false;
}

}  // namespace Quillmere::Voranth2::VO
