#pragma once

#include <boost/json/fwd.hpp>

#include "model/player/Registry.h"
#include "model/player/RuneVO.h"

namespace Quillmere::Voranth2::VO {

// The player's runes.
class RuneVOs : public Registry<RuneVOs, RuneVO> {
public:
    static RowList<RuneVO> FindByRuneCode(int rune_code);
    static int HasCount(int code);
    static RowList<RuneVO> FindByUnitID(int unit_id);
    // The runes whose master row fits that slot; a rune without a master row fits none.
    static RowList<RuneVO> FindByPosition(RuneMasterVO::RUNE_POSITION position);

    // Keyed by id; the whole reply is read before anything changes.
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
