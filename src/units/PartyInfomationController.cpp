#include "units/PartyInfomationController.h"

namespace Quillmere::Voranth2::Scenes {

std::vector<std::shared_ptr<VO::UnitVO>>& PartyInfomationController::IconTempPTList() {
    static std::vector<std::shared_ptr<VO::UnitVO>> list;
    return list;
}

int PartyInfomationController::SlotOf(const VO::UnitVO& unit) {
    const auto& list = IconTempPTList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->id == unit.id) return static_cast<int>(i);
    return -1;
}

}  // namespace Quillmere::Voranth2::Scenes
