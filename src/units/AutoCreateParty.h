#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/units/UnitVO.h"
#include "platform/scene/Component.h"

namespace Quillmere::Voranth2::Scenes::Party {

// The automatic party builder: a greedy proposal of all twelve slots from the owned units,
// the strongest of each row first, for as long as the total cost stays within the rank's
// limit. Nothing is saved.
class AutoCreateParty : public Platform::Component {
public:
    using UnitPtr = std::shared_ptr<VO::UnitVO>;
    using Slots = std::vector<UnitPtr>;
    static constexpr int PARTY_MAX = 12;
    static constexpr int ONE_PARTY_NUM = 4;
    // The order in which a party's slots are filled.
    enum class partyPosition : int32_t { front = 0, mid1 = 1, back = 2, mid2 = 3 };

    // The builder of the live formation screen; null when none.
    static std::shared_ptr<AutoCreateParty> Instance();

    // Builds the formation and calls `callback` with it before returning.
    void MakeParty(const std::function<void(const Slots&)>& callback);
    // The slot at which the cost ran out gets the last candidate from `startingIndex` on
    // that fits the room left.
    void setLastUnit(const Slots& candidates, int startingIndex);

    const Slots& list() const { return _list; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Slots _list;
    int all_cnt = 0;
    int currentCost = 0;
    int TotalCost = 0;
    int list_index = 0;
    int f_index = 0, m_index = 0, b_index = 0;
};

}  // namespace Quillmere::Voranth2::Scenes::Party
