/*
 * Builds the value objects for a finished battle and for one element of a battle skip. Flat fields
 * are mapped from the described members by Mapped, and the nested parts are read by hand on top of
 * that: rewards through ItemResourceVO, per-unit figures through BattleAchievementVO. Optional
 * keys leave a null member, while malformed figures throw before any object is returned.
 */
#include "model/battle/BattleResultVO.h"

#include <charconv>
#include <climits>

#include "model/master/MasterRowReading.h"

namespace Quillmere::Voranth2::VO {

using namespace MasterRowReading;

std::shared_ptr<BattleAchievementVO::Dictionary> BattleAchievementVO::CreateDictionary(const boost::json::value& json) {
    auto dictionary = std::make_shared<Dictionary>();
    for (const auto& entry : JsonRead::Object(json)) {
        const std::string_view key = entry.key();
        int id = 0;
        // from_chars stops at the first character it can't use, so the end is compared as well:
        // "12a" yields 12 but ends early and is refused, and an empty key fails outright.
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (ec != std::errc() || end != key.data() + key.size())
            throw Core::Util::ArgumentException("not a unit id: " + std::string(key));
        const int amount = JsonRead::Int(entry.value());
        // The one amount whose absolute value has no int: the largest int stands for it.
        const int positive = amount == INT_MIN ? INT_MAX : (amount < 0 ? -amount : amount);
        // Different keys can still carry one number: "7" and "07" both parse to 7, and the second
        // emplace then fails.
        if (!dictionary->emplace(id, positive).second)
            throw Core::Util::ArgumentException("unit id given twice: " + std::string(key));
    }
    return dictionary;
}

std::shared_ptr<BattleAchievementVO> BattleAchievementVO::Create(const boost::json::value& json) {
    auto vo = std::make_shared<BattleAchievementVO>();
    // Pairs each group's keys with the addresses of the two members it fills, so one loop serves
    // all three groups.
    struct Group {
        const char* key;
        const char* countKey;
        std::shared_ptr<Dictionary>* amounts;
        std::shared_ptr<Dictionary>* counts;
    } groups[] = {{"take", "take_count", &vo->takeDamages, &vo->takeDamagesCount},
                  {"give", "give_count", &vo->giveDamages, &vo->giveDamagesCount},
                  {"heal", "heal_count", &vo->heal, &vo->healCount}};
    for (const auto& group : groups) {
        const auto* amounts = Present(json, group.key);
        if (!amounts) continue;
        *group.amounts = CreateDictionary(*amounts);
        *group.counts = CreateDictionary(JsonRead::At(json, group.countKey));
    }
    return vo;
}

std::shared_ptr<BattleResultVO> BattleResultVO::Create(const boost::json::value& json, const boost::json::value& unitDataJson) {
    JsonRead::Object(json);
    auto vo = Mapped<BattleResultVO>(json);
    if (const auto* rewards = PresentNotNull(json, "item_resource")) vo->item_resource = ItemResourceVO::Create(*rewards);
    const auto& achievement = JsonRead::At(json, "achievement");
    if (!achievement.is_null()) vo->achievementVO = BattleAchievementVO::Create(achievement);
    const auto& backTo = JsonRead::At(json, "back_to");
    // With null, back_to stays 0, which is none of the named destinations.
    if (!backTo.is_null()) vo->back_to = static_cast<BackTo>(JsonRead::Int(backTo));
    // The assignment copies the JSON tree, so the result doesn't depend on how long the caller
    // keeps the reply.
    if (!unitDataJson.is_null()) vo->unitDataJson = unitDataJson;
    return vo;
}

std::shared_ptr<BattleSkipResultVO> BattleSkipResultVO::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    auto vo = Mapped<BattleSkipResultVO>(json);
    if (const auto* rewards = PresentNotNull(json, "item_resource")) vo->item_resource = ItemResourceVO::Create(*rewards);
    return vo;
}

}  // namespace Quillmere::Voranth2::VO
