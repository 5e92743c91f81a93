/*
 * Builds gifts from replies and keeps the present box, either replacing it whole or taking one
 * gift at a time; both ways build the gift through the same function, so its item row is looked up
 * too.
 */
#include "model/player/PresentVOs.h"

#include "model/master/MasterVO.h"
#include "model/player/MapOnto.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<PresentVO> PresentVO::CreateAndUpdate(const boost::json::value& json) {
    return MapOnto(json, std::shared_ptr<PresentVO>(),
                   [](PresentVO& gift) { gift.itemMasterVO = MasterVO::GetItemMasterVO(gift.item_code); });
}

void PresentVOs::CreateAndUpdate(const boost::json::value& json) {
    ReplaceAll(json, [](const boost::json::value& e) { return PresentVO::CreateAndUpdate(e); });
}

void PresentVOs::Update(const boost::json::value& json) {
    // Reading comes before erasing, so a gift that fails to map leaves the box alone. With ids 1,
    // 2, 3 held, an update for 2 gives 1, 3, 2.
    auto gift = PresentVO::CreateAndUpdate(json);
    std::erase_if(List(), [&](const RowPtr& held) { return held->id == gift->id; });
    List().push_back(std::move(gift));
}

bool PresentVOs::isExistCanReceiveBox() {
    return FindFirst([](const PresentVO& gift) { return gift.CanReceive(); }) != nullptr;
}

}  // namespace Quillmere::Voranth2::VO
