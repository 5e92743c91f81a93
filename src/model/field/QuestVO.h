#pragma once

#include <boost/describe.hpp>
#include <boost/json/fwd.hpp>

#include <memory>
#include <string>

#include "model/master/QuestMasterRows.h"
#include "model/player/Registry.h"

namespace Quillmere::Voranth2::VO {

// The player's state of one quest.
struct QuestVO {
    int id = 0;
    int quest_code = 0;
    bool can_achieve = false;
    bool achieved_flg = false;
    int achieve_count = 0;
    int goal_num = 0;
    bool completed = false;
    bool finished = false;

    // Null for a JSON null; otherwise `vo` (a new state when null) with `json` mapped on,
    // read whole before `vo` changes.
    static std::shared_ptr<QuestVO> CreateAndUpdate(const boost::json::value& json, std::shared_ptr<QuestVO> vo);

    // Kept once found (a missing row is looked up again).
    std::shared_ptr<QuestMasterVO> master() const;

    // The master's values; defaults without a master row.
    std::string title() const { return master() ? master()->title : std::string(); }
    QuestMasterVO::QUEST_TYPE quest_type() const { return master() ? master()->quest_type : QuestMasterVO::QUEST_TYPE{}; }
    bool minimap_flg() const { return master() && master()->minimap_flg; }
    int field_code() const { return master() ? master()->field_code : 0; }
    int before_story_code() const { return master() ? master()->before_story_code : 0; }
    int field_story_code() const { return master() ? master()->field_story_code : 0; }
    int after_story_code() const { return master() ? master()->after_story_code : 0; }
    std::string clear_condition_text() const { return master() ? master()->clear_condition_text : std::string(); }
    bool has_mining() const { return master() && master()->has_mining(); }
    bool has_harvesting() const { return master() && master()->has_harvesting(); }
    bool has_felling() const { return master() && master()->has_felling(); }
    bool has_fishing() const { return master() && master()->has_fishing(); }
    bool has_tresure() const { return master() && master()->has_tresure(); }
    int total_goal_num() const { return master() ? master()->total_goal_num() : 0; }
    std::string sub_title() const { return master() ? master()->sub_title : std::string(); }
    std::string asset_name() const { return master() ? master()->asset_name : std::string(); }

private:
    mutable std::shared_ptr<QuestMasterVO> _master;
};

BOOST_DESCRIBE_STRUCT(QuestVO, (), (id, quest_code, can_achieve, achieved_flg, achieve_count, goal_num, completed, finished))

// The player's quest states, keyed by id.
class QuestVOs : public Registry<QuestVOs, QuestVO> {
public:
    static RowPtr FindByQuestCode(int quest_code);
    static void Update(const boost::json::value& json);
};

}  // namespace Quillmere::Voranth2::VO
