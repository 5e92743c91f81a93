/*
 * Turns the JSON of a battle action into value objects, one static Create per type.
 * ActionInfo::Create drives the others and checks the shape of each part before converting it, so
 * malformed input ends in an exception and no partly filled object reaches the caller.
 */
#include "battle/flow/ActionInfo.h"

#include <boost/json.hpp>

#include "core/util/JsonRead.h"
#include "core/util/UtilsJson.h"

namespace Quillmere::Voranth2::Scenes::Battle {

using Core::Util::InvalidCastException;
using Core::Util::JsonRead;
namespace Utils = Core::Util::Utils;

namespace {
// Checks the whole list before any element is converted: for targets of [{}, 3] it throws on the 3
// and no Unit is created. An empty list passes. The result refers into json, so json must outlive
// it.
const boost::json::array& RequiredObjects(const boost::json::value& json, const char* key) {
    const auto& list = JsonRead::Array(JsonRead::At(json, key));
    for (const auto& e : list)
        if (!e.is_object()) throw InvalidCastException(std::string(key) + ": an element is no object");
    return list;
}
}  // namespace

std::shared_ptr<ActionDetail> ActionDetail::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    auto d = std::make_shared<ActionDetail>();
    Utils::json2vo(*d, json);
    return d;
}

std::shared_ptr<LimitPointInfo> LimitPointInfo::Create(const boost::json::value& json) {
    JsonRead::Object(json);
    auto l = std::make_shared<LimitPointInfo>();
    Utils::json2vo(*l, json);
    return l;
}

// unixTime is handed unchanged to every Unit, targets and actor alike, so all of them are built
// against the same moment.
std::shared_ptr<ActionInfo> ActionInfo::Create(const boost::json::value& json, int64_t unixTime) {
    auto info = std::make_shared<ActionInfo>();
    info->action = ActionDetail::Create(Records::RequiredObject(json, "action"));
    for (const auto& e : RequiredObjects(json, "targets")) info->targets.push_back(Unit::Create(e, unixTime));
    info->actor = Unit::Create(Records::RequiredObject(json, "actor"), unixTime);
    for (const auto& e : RequiredObjects(json, "limit_point_info"))
        info->limitPointInfos.push_back(LimitPointInfo::Create(e));
    return info;
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
