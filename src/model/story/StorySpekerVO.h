#pragma once

#include <optional>
#include <string>

#include "model/master/UnitMasterRows.h"
#include "model/story/StoryConstants.h"

namespace Quillmere::Voranth2::VO {

// The speaker of one story row, made fresh on each request.
struct StorySpekerVO {
    Common::StoryConstants::SpeakerKind kind = Common::StoryConstants::SpeakerKind::Hidden;
    int code = 0;
    std::string asset_name;
    float pos_y = 0.0f;
    float scale = 0.0f;
    int position_kind = 0;

    // Story figures carry no weapon and take the unarmed pose set.
    std::optional<std::string> weapon_asset_name() const { return std::nullopt; }
    Role role() const { return Role::knuckle; }
    // Whether the figure plays the gestures of its rows: a unit always, an NPC when its
    // speaker row says so (not without a row), nobody else.
    bool motion_flg() const;
    bool IsHidden() const { return kind == Common::StoryConstants::SpeakerKind::Hidden; }
};

}  // namespace Quillmere::Voranth2::VO
