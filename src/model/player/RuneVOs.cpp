/*
 * Answers queries over the player's runes and synchronises them with a reply. The queries scan the
 * list in order and return new lists that share the held runes.
 */
#include "model/player/RuneVOs.h"

#include <boost/json.hpp>

namespace Quillmere::Voranth2::VO {

RowList<RuneVO> RuneVOs::FindByRuneCode(int rune_code) {
    return FindEvery([&](const RuneVO& rune) { return rune.rune_code == rune_code; });
}

int RuneVOs::HasCount(int code) {
    return CountEvery([&](const RuneVO& rune) { return rune.rune_code == code; });
}

RowList<RuneVO> RuneVOs::FindByUnitID(int unit_id) {
    return FindEvery([&](const RuneVO& rune) { return rune.unit_id == unit_id; });
}

RowList<RuneVO> RuneVOs::FindByPosition(RuneMasterVO::RUNE_POSITION position) {
    // master() stores the row it finds in the rune, so later scans skip that lookup.
    return FindEvery([&](const RuneVO& rune) {
        auto master = rune.master();
        return master && master->rune_position == position;
    });
}

void RuneVOs::Update(const boost::json::value& json) {
    // Passing nullptr builds a new object for each element instead of writing into a held rune.
    // Held ids 1, 2, 3 and a reply of 4, 3 end as 3, 4.
    Synchronise(
        json, [](const boost::json::value& element) { return RuneVO::CreateAndUpdate(element, nullptr); },
        [](const RuneVO& rune) { return rune.id; });
}

}  // namespace Quillmere::Voranth2::VO
