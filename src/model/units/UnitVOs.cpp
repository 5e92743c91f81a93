#include "model/units/UnitVOs.h"

#include <boost/json.hpp>

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/util/JsonRead.h"
#include "core/util/RandomGenerator.h"

namespace Quillmere::Voranth2::VO {

namespace {

using Core::Util::JsonRead;

// The unit one object will update (null when it is new) and the unit it becomes.
struct Staged {
    UnitVOs::RowPtr target;
    UnitVOs::RowPtr built;
};

}  // namespace

UnitVOs::RowPtr UnitVOs::FindByUnitCode(int unit_code) {
    return FindFirst([&](const UnitVO& unit) { return unit.unit_code == unit_code; });
}

UnitVOs::RowPtr UnitVOs::GetRandom() {
    const auto& list = List();
    if (list.empty()) throw std::out_of_range("no unit to draw from");
    const auto i = Core::Util::RandomGenerator::Current().Range(0, static_cast<int64_t>(list.size()));
    return list.at(static_cast<std::size_t>(i));
}

UnitVOs::RowPtr UnitVOs::CreateAndUpdate(const boost::json::value& json) {
    if (!json.is_array()) {
        const int id = JsonRead::Int(JsonRead::At(json, "id"));
        if (auto unit = FindById(id)) return UnitVO::CreateAndUpdate(json, unit);
        auto unit = UnitVO::CreateAndUpdate(json, nullptr);
        Add(unit);
        return unit;
    }
    // Every element is mapped onto a copy first; the registry changes only once all read.
    // Units that a reply repeats are staged onto their earlier stage, as if applied in order.
    std::vector<Staged> staged;
    for (const auto& element : JsonRead::Array(json)) {
        const int id = JsonRead::Int(JsonRead::At(element, "id"));
        Staged* earlier = nullptr;
        for (auto& s : staged)
            if (s.built->id == id) earlier = &s;
        if (earlier) {
            earlier->built = UnitVO::CreateAndUpdate(element, std::make_shared<UnitVO>(*earlier->built));
            continue;
        }
        auto target = FindById(id);
        auto built = UnitVO::CreateAndUpdate(element, target ? std::make_shared<UnitVO>(*target) : nullptr);
        staged.push_back({std::move(target), std::move(built)});
    }
    for (auto& s : staged) {
        if (s.target)
            *s.target = std::move(*s.built);
        else
            Add(s.built);
    }
    return nullptr;
}

}  // namespace Quillmere::Voranth2::VO
