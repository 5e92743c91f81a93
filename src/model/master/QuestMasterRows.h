#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>
#include <vector>

// Master rows of quests and quest groups.
namespace Quillmere::Voranth2::VO {

// One row of "quest_masters".
struct QuestMasterVO {
    enum class QUEST_TYPE : int { main = 1, sub = 2, free = 3, challenge = 4, raid = 5, limit_event = 6 };

    int code = 0;
    std::string title;
    std::string sub_title;
    std::string asset_name;
    QUEST_TYPE quest_type{};
    int quest_group_code = 0;
    int area_code = 0;
    int field_code = 0;
    bool repeatable = false;
    bool minimap_flg = false;
    int recommend_rank = 0;
    int reward_item_code = 0;
    int reward_item_num = 0;
    int before_story_code = 0;
    int field_story_code = 0;
    int after_story_code = 0;
    std::string clear_condition_text;
    std::string description;

    static std::shared_ptr<QuestMasterVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(QuestMasterVO, (), (code, title, sub_title, asset_name, quest_type, quest_group_code, area_code, field_code, repeatable, minimap_flg, recommend_rank, reward_item_code, reward_item_num, before_story_code, field_story_code, after_story_code, clear_condition_text, description))

// A group of quests offered at one field object.
struct QuestGroupMasterVO {
    int code = 0;
    int field_object_code = 0;
    std::string name;
    std::string asset_name;
    std::vector<int> quest_master_codes;

    static std::shared_ptr<QuestGroupMasterVO> Create(const boost::json::value& json);
};

BOOST_DESCRIBE_STRUCT(QuestGroupMasterVO, (), (code, field_object_code, name, asset_name, quest_master_codes))

}  // namespace Quillmere::Voranth2::VO
