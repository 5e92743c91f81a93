#include "model/master/QuestMasterRows.h"

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<QuestMasterVO> QuestMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<QuestMasterVO>(json);
    row->quest_type = static_cast<QUEST_TYPE>(JsonRead::Int(JsonRead::At(json, "quest_type")));
    return row;
}

std::shared_ptr<QuestGroupMasterVO> QuestGroupMasterVO::Create(const boost::json::value& json) {
    auto row = Mapped<QuestGroupMasterVO>(json);
    row->quest_master_codes = IntList(JsonRead::At(json, "quest_master_codes"));
    return row;
}

}  // namespace Quillmere::Voranth2::VO
