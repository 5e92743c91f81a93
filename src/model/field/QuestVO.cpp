/*
 * Reads the player's quest states from replies and keeps them in a registry, while texts and other
 * fixed values come from the master row found by quest_code.
 */
#include "model/field/QuestVO.h"

#include "model/master/MasterRowReading.h"
#include "model/master/MasterVO.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<QuestVO> QuestVO::CreateAndUpdate(const boost::json::value& json, std::shared_ptr<QuestVO> vo) {
    if (json.is_null()) return nullptr;
    JsonRead::Object(json);
    // Maps onto a copy, so a throw part way leaves `vo` as it was.
    auto next = std::make_shared<QuestVO>(vo ? *vo : QuestVO{});
    Mapped(json, next);
    if (!vo) return next;
    *vo = *next;
    // The same object is returned with new contents, so others who hold the pointer see the
    // update.
    return vo;
}

std::shared_ptr<QuestMasterVO> QuestVO::master() const {
    if (!_master) _master = MasterVO::GetQuestMasterMasterVO(quest_code);
    return _master;
}

QuestVOs::RowPtr QuestVOs::FindByQuestCode(int quest_code) {
    return FindFirst([&](const QuestVO& row) { return row.quest_code == quest_code; });
}

void QuestVOs::Update(const boost::json::value& json) {
    Synchronise(
        json,
        [](const boost::json::value& e) {
            JsonRead::Object(e);  // a null row is a bad row
            // Built without the old row, so a key the reply leaves out takes its default and not
            // the earlier value.
            return QuestVO::CreateAndUpdate(e, nullptr);
        },
        [](const QuestVO& row) { return row.id; });
}

}  // namespace Quillmere::Voranth2::VO
