/*
 * Builds a player's record from JSON: json2vo fills the described plain fields, then Create reads
 * the ability ids, the operation and the units itself.
 */
#include "battle/flow/PlayerDetail.h"

#include <boost/json.hpp>

#include <algorithm>

#include "core/util/JsonRead.h"
#include "core/util/UtilsJson.h"

namespace Quillmere::Voranth2::Scenes::Battle {

using Core::Util::JsonRead;
namespace Utils = Core::Util::Utils;

std::shared_ptr<PlayerDetail> PlayerDetail::Create(const boost::json::value& json, int64_t unixTime) {
    JsonRead::Object(json);
    auto p = std::make_shared<PlayerDetail>();
    Utils::json2vo(*p, json);
    p->casted_ability_ids = Records::IntList(json, "casted_ability_ids");
    // A missing or null operation leaves the default, NONE.
    if (const auto* op = JsonRead::Find(json, "operation"); op && !op->is_null())
        p->operation = static_cast<OPERATION>(JsonRead::Int(*op));
    if (const auto* list = Records::ObjectList(json, "units"))
        for (const auto& e : *list) p->units.push_back(Unit::Create(e, unixTime));
    return p;
}

void PlayerDetail::AddCastedAbilityIdIfNeeded(int id) {
    // Keeps added ids unique and in order of first use: adding 7 to {3, 7} changes nothing.
    if (std::find(casted_ability_ids.begin(), casted_ability_ids.end(), id) == casted_ability_ids.end())
        casted_ability_ids.push_back(id);
}

}  // namespace Quillmere::Voranth2::Scenes::Battle
