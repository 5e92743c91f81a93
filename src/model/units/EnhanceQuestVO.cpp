/*
 * Lists the quests in which a unit's enhancement material can be won. For each enemy group that
 * drops the item, the fields are searched for roaming encounters and then for fixed enemies, and
 * the quests of the matching fields become candidates. SetEnhancementVO filters them by the
 * player's quest progress and the quest type, and the last step keeps one entry per quest. The
 * result depends on the current stock and progress, so it is rebuilt on each request.
 */
#include "model/units/EnhanceQuestVO.h"

#include <algorithm>

#include "model/field/QuestVO.h"
#include "model/master/MasterVO.h"
#include "model/player/ItemVOs.h"

namespace Quillmere::Voranth2::VO {

std::shared_ptr<EnhanceQuestVO> EnhanceQuestVO::Create(std::shared_ptr<QuestMasterVO> masterVO, const ItemVO& itemVO,
                                                       int dropRatio, int havingNum, bool isPop) {
    auto vo = std::make_shared<EnhanceQuestVO>();
    vo->require_num = itemVO.num;
    vo->having_num = havingNum;
    vo->drop_ratio = dropRatio;
    vo->isPop = isPop;
    vo->item_name = itemVO.name();
    vo->item_code = itemVO.item_code;
    vo->quest_master = std::move(masterVO);
    return vo;
}

const std::vector<std::shared_ptr<EnhanceQuestVO>>& EnhanceItemVO::enhanceQuestVOs() {
    // Clearing first stops entries from piling up over repeated calls. The returned reference is
    // to this same member, so the next call changes the list under anyone who kept it.
    _enhanceQuestVOs.clear();
    CreateEnhanceQuestVOs();
    return _enhanceQuestVOs;
}

std::shared_ptr<EnhanceQuestVO> EnhanceItemVO::SetEnhancementVO(const std::shared_ptr<QuestMasterVO>& quest,
                                                                const EnemyDropItemMaster& drop, int havingNum,
                                                                bool isEnemyPop) const {
    if (!quest || !itemVO) return nullptr;
    auto progress = QuestVOs::FindByQuestCode(quest->code);
    // A quest without a progress entry for the player is left out.
    if (!progress) return nullptr;
    const auto type = progress->quest_type();
    // Main and sub quests are never offered as places to collect materials.
    if (type == QuestMasterVO::QUEST_TYPE::main || type == QuestMasterVO::QUEST_TYPE::sub) return nullptr;
    return EnhanceQuestVO::Create(quest, *itemVO, drop.drop_ratio, havingNum, isEnemyPop);
}

void EnhanceItemVO::CreateEnhanceQuestVOs() {
    if (!itemVO) return;
    auto item = itemVO->master();
    // An absent itemVO gives an empty list, but an item code without a row is an error in the data
    // and throws.
    if (!item) throw MasterDataException("no item row for material " + std::to_string(itemVO->item_code));
    auto stack = ItemVOs::FindByItemCode(item->code);
    // No stack of the item means the player has none of it, which counts as 0.
    const int having = stack ? stack->num : 0;
    const auto fieldList = MasterVO::GetFieldMasterVOList();
    // Gives the reference below something to bind to when there is no field list; fieldList itself
    // keeps a real list alive during the search.
    static const std::vector<std::shared_ptr<FieldMasterVO>> none;
    const auto& fields = fieldList ? *fieldList : none;

    std::vector<std::shared_ptr<EnhanceQuestVO>> candidates;
    auto add = [&](std::shared_ptr<EnhanceQuestVO> candidate) {
        // SetEnhancementVO answers null for a rejected quest, so the later steps can read
        // quest_master unchecked.
        if (candidate) candidates.push_back(std::move(candidate));
    };
    for (const auto& drop : item->enemy_drop_item_masters()) {
        // Roaming encounters: each field once, however many of its encounters match.
        std::vector<std::shared_ptr<FieldMasterVO>> encountFields;
        for (const auto& field : fields)
            for (const auto& encount : field->field_encounts) {
                if (encount->enemy_group_code != drop->enemy_group_code) continue;
                auto found = encount->field_master();
                // Fields are compared by pointer, so the same field counts as seen only when it is
                // the same shared object.
                if (found && std::find(encountFields.begin(), encountFields.end(), found) == encountFields.end())
                    encountFields.push_back(found);
            }
        for (const auto& field : encountFields)
            for (const auto& quest : MasterVO::GetQuestMasterVOsByFieldCode(field->code))
                add(SetEnhancementVO(quest, *drop, having, false));
        // Fixed enemies.
        for (const auto& field : fields)
            for (const auto& object : field->field_objects) {
                if (object->kind != FieldObjectKind::enemy_pop || object->enemy_group_code != drop->enemy_group_code)
                    continue;
                std::vector<std::shared_ptr<QuestMasterVO>> quests;
                // Drops repeats within one object's quests only; two enemies on one field still
                // yield the same quest twice, which the final pass merges.
                for (const auto& quest : MasterVO::GetQuestMasterVOsByFieldCode(object->field_code))
                    if (std::find(quests.begin(), quests.end(), quest) == quests.end()) quests.push_back(quest);
                for (const auto& quest : quests) add(SetEnhancementVO(quest, *drop, having, true));
            }
    }

    // One entry per quest: the highest ratio, the earliest among equals.
    std::vector<std::shared_ptr<EnhanceQuestVO>> best;
    // With ratios 20, 35 and 35 for one quest, the second replaces the first and the third fails
    // the strict comparison. The replacement takes the held place, so quests stay in the order
    // they were first met. Within one drop, a tie goes to the roaming encounter because those are
    // added first.
    for (const auto& candidate : candidates) {
        auto held = std::find_if(best.begin(), best.end(), [&](const auto& b) {
            return b->quest_master->code == candidate->quest_master->code;
        });
        if (held == best.end())
            best.push_back(candidate);
        else if (candidate->drop_ratio > (*held)->drop_ratio)
            *held = candidate;
    }
    _enhanceQuestVOs.insert(_enhanceQuestVOs.end(), best.begin(), best.end());
}

}  // namespace Quillmere::Voranth2::VO
