/*
 * Decides whether a speaker gestures, reading the master data for NPCs alone; the other kinds are
 * settled without a lookup.
 */
#include "model/story/StorySpekerVO.h"

#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

bool StorySpekerVO::motion_flg() const {
    using Kind = Common::StoryConstants::SpeakerKind;
    if (kind == Kind::Unit) return true;
    if (kind != Kind::NPC) return false;
    auto row = MasterVO::GetStorySpeakerMasterVO(code);
    return row && row->special_flg;
}

}  // namespace Quillmere::Voranth2::VO
