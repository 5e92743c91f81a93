/*
 * Turns the JSON of small battle messages into records, leaning on Unit::Create and Buff::Create
 * for the nested parts. Flat fields go through json2vo, and keys that need their own handling are
 * read by hand. The caller's unixTime is handed down to the units unchanged.
 */
#include "battle/flow/TickInfos.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"
#include "core/util/UtilsJson.h"

namespace Quillmere::Voranth2::Scenes::Battle {

using Core::Util::JsonRead;
namespace Utils = Core::Util::Utils;

std::shared_ptr<HotDotInfo> HotDotInfo::Create(const boost::json::value& json, int64_t unixTime) {
    JsonRead::Object(json);
    auto info = std::make_shared<HotDotInfo>();
    Utils::json2vo(*info, json);
    if (const auto* v = JsonRead::Find(json, "value")) info->value = JsonRead::Int(*v);
    info->actor = Unit::Create(Records::RequiredObject(json, "actor"), unixTime);
    // The buff's keys lie in this same object, so the whole json is passed on. Buff::Create reads
    // "actor" again, which gives the buff a Unit separate from info->actor.
    info->buff = Buff::Create(json, unixTime);
    return info;
}

std::shared_ptr<HpBurstInfo> HpBurstInfo::Create(const boost::json::value& json, int64_t unixTime) {
    auto info = std::make_shared<HpBurstInfo>();
    info->value = JsonRead::Int(JsonRead::At(json, "value"));
    info->actor = Unit::Create(Records::RequiredObject(json, "actor"), unixTime);
    return info;
}

std::shared_ptr<NextAutoTargetInfo> NextAutoTargetInfo::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    auto info = std::make_shared<NextAutoTargetInfo>();
    Utils::json2vo(*info, json);
    return info;
}

std::shared_ptr<StancePrepareInfo> StancePrepareInfo::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    auto info = std::make_shared<StancePrepareInfo>();
    Utils::json2vo(*info, json);
    return info;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
