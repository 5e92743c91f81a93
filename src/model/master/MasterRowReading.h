#pragma once

#include <boost/json.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "core/util/JsonRead.h"
#include "core/util/Utils.h"

// What the master rows' factories share: the by-name mapping onto a new row and the
// hand-read arrays. A key read without a presence test is required (KeyNotFoundException).
namespace Quillmere::Voranth2::VO::MasterRowReading {

using Core::Util::JsonRead;

template <class T>
std::shared_ptr<T> Mapped(const boost::json::value& json, std::shared_ptr<T> row = std::make_shared<T>()) {
    Core::Util::Utils::json2vo(*row, json);
    return row;
}

inline std::vector<int> IntList(const boost::json::value& array) {
    const auto& a = JsonRead::Array(array);
    std::vector<int> list;
    list.reserve(a.size());
    for (const auto& e : a) list.push_back(JsonRead::Int(e));
    return list;
}

inline std::shared_ptr<std::vector<int>> NewIntList(const boost::json::value& array) {
    return std::make_shared<std::vector<int>>(IntList(array));
}

template <class T>
std::vector<std::shared_ptr<T>> Rows(const boost::json::value& array) {
    const auto& a = JsonRead::Array(array);
    std::vector<std::shared_ptr<T>> list;
    list.reserve(a.size());
    for (const auto& e : a) list.push_back(T::Create(e));
    return list;
}

template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> NewRows(const boost::json::value& array) {
    return std::make_shared<std::vector<std::shared_ptr<T>>>(Rows<T>(array));
}

// The value under an optional key, or null.
inline const boost::json::value* Present(const boost::json::value& json, std::string_view key) {
    return JsonRead::Find(json, key);
}

// The value under an optional key unless it is JSON null.
inline const boost::json::value* PresentNotNull(const boost::json::value& json, std::string_view key) {
    const auto* v = JsonRead::Find(json, key);
    return v && !v->is_null() ? v : nullptr;
}

}  // namespace Quillmere::Voranth2::VO::MasterRowReading
