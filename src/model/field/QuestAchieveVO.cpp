/*
 * Turns the reply to a cleared quest into player state in two steps. Read builds the quests, areas
 * and reward changes while the registries stay untouched, and Apply then hands them to the shared
 * state. Because reading comes first, a malformed reply throws before the player has gained
 * anything.
 */
#include "model/field/QuestAchieveVO.h"

#include <algorithm>

#include "model/field/QuestVO.h"
#include "model/master/MasterRowReading.h"
#include "platform/log/Log.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<QuestAchieveVO> QuestAchieveVO::Create(const boost::json::value& json) {
    auto result = Read(json);
    result->Apply();
    return result;
}

std::shared_ptr<QuestAchieveVO> QuestAchieveVO::Read(const boost::json::value& json) {
    auto result = std::make_shared<QuestAchieveVO>();
    result->itemResourceVO = ItemResourceVO::Create(JsonRead::At(json, "item_resource"));

    result->_newQuests = RegistrySync::BuildAll<QuestVO>(JsonRead::At(json, "new_quests"), [](const boost::json::value& e) {
        // Stops a null row here: QuestVO::CreateAndUpdate would answer null for it, and Apply
        // dereferences each quest.
        JsonRead::Object(e);
        return QuestVO::CreateAndUpdate(e, nullptr);
    });
    result->newAreaVOs = RegistrySync::BuildAll<AreaVO>(JsonRead::At(json, "new_areas"), [](const boost::json::value& e) {
        JsonRead::Object(e);
        return AreaVO::CreateAndUpdate(e, nullptr);
    });
    if (const auto* v = PresentNotNull(json, "after_rank")) result->after_rank = JsonRead::Int(*v);
    if (const auto* v = PresentNotNull(json, "after_rank_exp")) result->after_rank_exp = JsonRead::Int(*v);
    result->_rewards = result->itemResourceVO->Prepare();
    return result;
}

void QuestAchieveVO::Apply() {
    if (_applied) return;
    // Set before the work starts, so a second call can neither credit the rewards nor add the
    // quests again.
    _applied = true;
    _rewards.Apply();
    for (const auto& quest : _newQuests) {
        QuestVOs::Add(quest);
        const std::string title = quest->title();
        // Quests titled A, A, B give two entries, A with the first quest's sub-title and then B.
        // All three quests are still added to QuestVOs.
        const bool known = std::any_of(titles.begin(), titles.end(),
                                       [&](const auto& entry) { return entry.first == title; });
        if (!known) titles.emplace_back(title, quest->sub_title());
    }
    auto current = WorldMapVOs::Current();
    if (!current && !newAreaVOs.empty())
        Platform::Log::Warning("[QuestAchieveVO] no world map to open the new areas on");
    // Without a current map the areas reach no map, but they stay in newAreaVOs for whoever shows
    // the result.
    for (const auto& area : newAreaVOs)
        if (current) current->areas.push_back(area);
}

}  // namespace Quillmere::Voranth2::VO
