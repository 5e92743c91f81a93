/*
 * Finds, draws and merges the player's units, leaving the JSON mapping to UnitVO and the storage
 * to the registry base.
 */
#include "model/units/UnitVOs.h"

#include <boost/json.hpp>

#include <stdexcept>
#include <utility>

#include "core/util/JsonRead.h"
#include "core/util/RandomGenerator.h"

namespace Quillmere::Voranth2::VO {

using Core::Util::JsonRead;

UnitVOs::RowPtr UnitVOs::FindByUnitCode(int unit_code) {
    return FindFirst([&](const UnitVO& unit) { return unit.unit_code == unit_code; });
}

UnitVOs::RowPtr UnitVOs::GetRandom() {
    const auto& list = List();
    if (list.empty()) throw std::out_of_range("no unit to draw from");
    // The upper bound is the list size, so this relies on Range leaving it out: with three units
    // the usable indices are 0 to 2.
    const auto i = Core::Util::RandomGenerator::Current().Range(0, static_cast<int64_t>(list.size()));
    return list.at(static_cast<std::size_t>(i));
}

UnitVOs::RowPtr UnitVOs::CreateAndUpdate(const boost::json::value& json) {
    if (!json.is_array()) {
        const int id = JsonRead::Int(JsonRead::At(json, "id"));
        if (auto unit = FindById(id)) return UnitVO::CreateAndUpdate(json, unit);
        // Mapped before it is added, so an object that fails to map never leaves a half-read unit
        // in the registry.
        auto unit = UnitVO::CreateAndUpdate(json, nullptr);
        Add(unit);
        return unit;
    }
    Upsert(
        json, [](const boost::json::value& element) { return JsonRead::Int(JsonRead::At(element, "id")); },
        [](const boost::json::value& element, RowPtr row) { return UnitVO::CreateAndUpdate(element, std::move(row)); },
        [](const UnitVO& unit) { return unit.id; });
    return nullptr;
}

}  // namespace Quillmere::Voranth2::VO
