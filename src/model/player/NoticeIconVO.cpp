/*
 * Takes the badge flags from a reply. CreateAndUpdate reads each flag through FlagOf, which
 * accepts a boolean or the words true and false in any letter case, and stores them once all are
 * read; Reset turns them off.
 */
#include "model/player/NoticeIconVO.h"

#include <boost/json.hpp>

#include <cctype>
#include <string>
#include <string_view>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"

namespace Quillmere::Voranth2::VO {

namespace {

using Core::Util::InvalidCastException;
using Core::Util::JsonRead;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // With the lengths equal, the loop can index b by a's length.
    if (a.size() != b.size()) return false;
    // tolower takes values of unsigned char; a plain char may be negative, hence the casts.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool FlagOf(const boost::json::value& json, std::string_view key) {
    const auto& v = JsonRead::At(json, key);
    if (v.is_bool()) return v.get_bool();
    if (v.is_string()) {
        std::string_view word(v.get_string().data(), v.get_string().size());
        if (EqualsIgnoringCase(word, "true")) return true;
        if (EqualsIgnoringCase(word, "false")) return false;
    }
    // Reached by other words and by other types: "yes", the number 1 and null all raise here.
    throw InvalidCastException("badge flag " + std::string(key) + " is not true or false");
}

}  // namespace

void NoticeIconVO::CreateAndUpdate(const boost::json::value& json) {
    const bool achievement = FlagOf(json, "achievement_exist_flg");
    const bool present = FlagOf(json, "present_box_exist_flg");
    const bool invites = FlagOf(json, "guild_invites_flg");
    const bool unitCatalog = FlagOf(json, "unit_catalog_can_receive_reward_flg");
    const bool enemyCatalog = FlagOf(json, "enemy_catalog_can_receive_reward_flg");
    // Nothing is written before this point, so a bad fifth flag leaves the first four as they were
    // too.
    achievement_exist_flg = achievement;
    present_box_exist_flg = present;
    guild_invites_flg = invites;
    unit_catalog_can_receive_reward_flg = unitCatalog;
    enemy_catalog_can_receive_reward_flg = enemyCatalog;
}

void NoticeIconVO::Reset() {
    achievement_exist_flg = false;
    present_box_exist_flg = false;
    guild_invites_flg = false;
    unit_catalog_can_receive_reward_flg = false;
    enemy_catalog_can_receive_reward_flg = false;
}

}  // namespace Quillmere::Voranth2::VO
