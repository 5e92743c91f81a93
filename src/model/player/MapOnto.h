#pragma once

#include <boost/json.hpp>

#include <memory>
#include <utility>

#include "core/util/JsonRead.h"
#include "core/util/Utils.h"

namespace Quillmere::Voranth2::VO {

// The CreateAndUpdate of a value object: `json` mapped by name onto `vo` (a new object
// when null), then `readMore(record)` for the keys read by hand. `json` must be an object
// (a null row is a bad row: InvalidCastException). The work is done on a copy, so a
// failing key leaves `vo` exactly as it was.
template <class T, class ReadMore>
std::shared_ptr<T> MapOnto(const boost::json::value& json, std::shared_ptr<T> vo, ReadMore&& readMore) {
    Core::Util::JsonRead::Object(json);
    T next = vo ? *vo : T{};
    Core::Util::Utils::json2vo(next, json);
    readMore(next);
    if (!vo) return std::make_shared<T>(std::move(next));
    *vo = std::move(next);
    return vo;
}

template <class T>
std::shared_ptr<T> MapOnto(const boost::json::value& json, std::shared_ptr<T> vo) {
    return MapOnto(json, std::move(vo), [](T&) {});
}

}  // namespace Quillmere::Voranth2::VO
