#pragma once

#include <memory>
#include <vector>

#include "model/units/UnitVO.h"

namespace Quillmere::Voranth2::Scenes {

// The party formation panel. Only the copy of the parties being edited lives here so far:
// twelve slots in order (0-3 the first party, 4-7 the second, 8-11 the third), an empty
// slot as null. The editor replaces it with a new copy whenever slots change.
class PartyInfomationController {
public:
    static std::vector<std::shared_ptr<VO::UnitVO>>& IconTempPTList();
    // The slot of `unit` in the copy; -1 when it is in none.
    static int SlotOf(const VO::UnitVO& unit);
    static void ResetStatics() { IconTempPTList().clear(); }
};

}  // namespace Quillmere::Voranth2::Scenes
