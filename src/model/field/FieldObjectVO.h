#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "model/master/FieldMasterRows.h"

namespace Quillmere::Voranth2::VO {

// The server's state of one placed object of the current field. The pass-throughs answer
// defaults (0, empty, zero vectors) when the object has no master row.
struct FieldObjectVO {
    int id = 0;
    int player_id = 0;
    int quest_id = 0;
    int field_code = 0;
    int field_object_code = 0;
    int exec_count = 0;
    bool active_flg = false;
    bool display_flg = false;
    double repop_sec = 0.0;
    // The first object of the field row with field_object_code; null when none.
    std::shared_ptr<FieldObjectMasterVO> master;

    static std::shared_ptr<FieldObjectVO> Create(const boost::json::value& json);
    // Maps a field-action reply onto this state in place; on an error nothing changes.
    FieldObjectVO& Update(const boost::json::value& json);

    int code() const { return master ? master->code : 0; }
    FieldObjectKind kind() const { return master ? master->kind : FieldObjectKind{}; }
    std::string display_name() const { return master ? master->display_name : std::string(); }
    int story_code() const { return master ? master->story_code : 0; }
    int enemy_group_code() const { return master ? master->enemy_group_code : 0; }
    bool is_gimmick() const { return master && master->is_gimmick; }
    glm::vec3 localPosition() const { return master ? master->localPosition : glm::vec3(0.0f); }
    glm::vec3 localScale() const { return master ? master->localScale : glm::vec3(0.0f); }
    glm::quat localRotation() const { return master ? master->localRotation : glm::quat(0.0f, 0.0f, 0.0f, 0.0f); }
    std::string AssetAddress() const { return master ? master->AssetAddress() : std::string(); }
    // The active text while active_flg, else the inactive one.
    std::string baloon_text() const;
    bool IsPoped() const { return repop_sec <= 0 && active_flg; }
    bool IsActive() const { return display_flg && repop_sec <= 0 && active_flg; }
    bool IsGoals() const { return master && master->IsGoals(); }
};

BOOST_DESCRIBE_STRUCT(FieldObjectVO, (),
                      (id, player_id, quest_id, field_code, field_object_code, exec_count, active_flg, display_flg,
                       repop_sec))

// One channel of a field in the channel list.
struct FieldChListVO {
    std::string channel;
    int num = 0;
    int max_player_num = 0;

    static std::shared_ptr<FieldChListVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(FieldChListVO, (), (channel, num, max_player_num))

}  // namespace Quillmere::Voranth2::VO
