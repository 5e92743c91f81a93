#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "model/field/FieldObjectVO.h"
#include "model/field/FieldPlayerVO.h"
#include "model/master/FieldMasterRows.h"
#include "model/social/ChatRoomVO.h"

namespace Quillmere::Voranth2::VO {

// The field instance the server placed the player in.
struct FieldVO {
    int id = 0;
    int owner_id = 0;
    int field_code = 0;
    std::string ws_url;
    std::string channel;
    std::shared_ptr<ChatRoomVO> chat_room;
    std::shared_ptr<FieldMasterVO> masterVO;
    // The own entry as upserted into FieldPlayerVOs; null when the reply's is null or an array.
    std::shared_ptr<FieldPlayerVO> field_player;
    std::vector<std::shared_ptr<FieldObjectVO>> field_objects;

    // `json` is the reply's "field_info": "field", "field_player" and "field_objects" are
    // required. Everything is read before the own entry goes into FieldPlayerVOs.
    static std::shared_ptr<FieldVO> Create(const boost::json::value& json);

    // ws_url?player_id=<own id>&field_id=<id>
    std::string wsUrl() const;
    // The master's values; empty without a master row.
    std::string asset_name() const { return masterVO ? masterVO->asset_name : std::string(); }
    std::string bgm_asset_name() const { return masterVO ? masterVO->bgm_asset_name : std::string(); }
    std::string name() const { return masterVO ? masterVO->name : std::string(); }
    std::vector<std::shared_ptr<FieldEncountMasterVO>> field_encounts() const {
        return masterVO ? masterVO->field_encounts : std::vector<std::shared_ptr<FieldEncountMasterVO>>{};
    }
    bool IsHome() const { return masterVO && masterVO->IsHome(); }
    bool IsTown() const { return masterVO && masterVO->IsTown(); }
    bool IsField() const { return masterVO && masterVO->IsField(); }
    bool IsTutorial() const { return masterVO && masterVO->IsTutorial(); }
    bool Encoutable() const { return IsField() && !masterVO->field_encounts.empty(); }
    // One encounter row drawn by weight; null when there is none or every weight is 0.
    std::shared_ptr<FieldEncountMasterVO> GetFieldEncountMasterVO() const;
};

BOOST_DESCRIBE_STRUCT(FieldVO, (), (id, owner_id, field_code, ws_url, channel))

}  // namespace Quillmere::Voranth2::VO
