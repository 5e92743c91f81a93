/*
 * Maps achievement replies onto the player's rows and answers questions about them by joining each
 * row to its master row through achievement_code. Master data is looked up afresh on each call, so
 * nothing from it is stored in a row. A reward reply goes through AchievementResultVO, which
 * passes its achievement list on to the AchievementVOs registry.
 */
#include "model/player/AchievementVOs.h"

#include "core/util/JsonRead.h"
#include "model/master/MasterVO.h"
#include "model/player/MapOnto.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

namespace {
// The reference is valid only while the caller's pointer lives; the temporary from master() lasts
// until the end of the full expression, long enough to copy a field out.
const AchievementMasterVO& Required(const std::shared_ptr<AchievementMasterVO>& master, int code) {
    if (!master) throw MasterDataException("no achievement master row for code " + std::to_string(code));
    return *master;
}
}  // namespace

std::shared_ptr<AchievementVO> AchievementVO::CreateAndUpdate(const boost::json::value& json,
                                                              std::shared_ptr<AchievementVO> vo) {
    return MapOnto(json, std::move(vo), [&](AchievementVO& row) {
        // completed_at_str is not among the described members, so it is read by hand; an absent or
        // null key leaves the text untouched.
        if (const auto* v = JsonRead::Find(json, "completed_at"); v && !v->is_null())
            row.completed_at_str = JsonRead::String(*v);
    });
}

ServerDate::LocalTime AchievementVO::completed_at() const { return ServerDate::ParseStart(completed_at_str); }

std::shared_ptr<AchievementMasterVO> AchievementVO::master() const {
    return MasterVO::GetAchievementMasterVO(achievement_code);
}

std::string AchievementVO::name() const { return Required(master(), achievement_code).name; }
bool AchievementVO::tutorial() const { return Required(master(), achievement_code).tutorial; }
int AchievementVO::reward_item_count() const { return Required(master(), achievement_code).reward_item_count; }
std::shared_ptr<ItemMasterVO> AchievementVO::reward_item_master() const {
    return Required(master(), achievement_code).reward_item_master();
}

bool AchievementVO::isDailyGroup() const {
    auto m = master();
    return m && m->isDailyGroup();
}
bool AchievementVO::isUnitGroup() const {
    auto m = master();
    return m && m->isUnitGroup();
}
bool AchievementVO::isBattleGroup() const {
    auto m = master();
    return m && m->isBattleGroup();
}
bool AchievementVO::isOtherGroup() const {
    auto m = master();
    return m && m->isOtherGroup();
}

AchievementVOs::RowPtr AchievementVOs::FindByAchievementCode(int achievementCode) {
    return FindFirst([&](const AchievementVO& row) { return row.achievement_code == achievementCode; });
}

RowList<AchievementVO> AchievementVOs::FindAllCompleteTutorials() {
    return FindEvery([](const AchievementVO& row) {
        auto m = row.master();
        // Completed and expired rows drop out here, as do rows without a master row.
        return m && m->tutorial && (row.isUnachieved() || row.isAchieved());
    });
}

bool AchievementVOs::isExistAchieved() {
    return FindFirst([](const AchievementVO& row) { return row.isAchieved(); }) != nullptr;
}

void AchievementVOs::Update(const boost::json::value& json) {
    ReplaceOrAppend(
        json, [](const boost::json::value& e) { return AchievementVO::CreateAndUpdate(e); },
        [](const AchievementVO& row) { return row.achievement_code; });
}

std::shared_ptr<AchievementResultVO> AchievementResultVO::Create(const boost::json::value& json) {
    // Reading the four values first means a failure there leaves the registry unchanged.
    auto result = Read(json);
    AchievementVOs::Update(JsonRead::At(json, "achievements"));
    return result;
}

std::shared_ptr<AchievementResultVO> AchievementResultVO::Read(const boost::json::value& json) {
    return MapOnto(json, std::shared_ptr<AchievementResultVO>());
}

}  // namespace Quillmere::Voranth2::VO
