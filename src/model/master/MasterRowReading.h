#pragma once

#include <boost/json.hpp>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util/JsonRead.h"
#include "core/util/Utils.h"

// What the master rows' factories share: the by-name mapping onto a new row and the
// hand-read arrays. A key read without a presence test is required (KeyNotFoundException).
namespace Quillmere::Voranth2::VO::MasterRowReading {

using Core::Util::JsonRead;

// The row that the master-data reader has already filled from the plain keys of its object
// (a number, string or boolean onto an int, double, string or bool member). While it is
// set, Mapped<T> starts from it instead of a new row and takes it out, so the factory reads
// the rest of the object (the keys the reader left in it) on top of what is filled.
template <class T>
std::shared_ptr<T>& PreparedRow() {
    thread_local std::shared_ptr<T> row;
    return row;
}

template <class T>
std::shared_ptr<T> StartRow() {
    auto& prepared = PreparedRow<T>();
    return prepared ? std::exchange(prepared, nullptr) : std::make_shared<T>();
}

template <class T>
std::shared_ptr<T> Mapped(const boost::json::value& json) {
    auto row = StartRow<T>();
    Core::Util::Utils::json2vo(*row, json);
    return row;
}

// Onto a given row (an update in place).
template <class T>
std::shared_ptr<T> Mapped(const boost::json::value& json, std::shared_ptr<T> row) {
    Core::Util::Utils::json2vo(*row, json);
    return row;
}

// A row whose own keys also fill a part of it: `T::MappedPart()` names the member (the
// attribute rows' stat block). Each key is mapped once, onto the row and onto the part.
template <class T>
std::shared_ptr<T> MappedWithPart(const boost::json::value& json) {
    auto row = StartRow<T>();
    auto& part = (*row).*T::MappedPart();
    if (!part) part = std::make_shared<typename std::remove_reference_t<decltype(part)>::element_type>();
    Core::Util::Utils::json2vo(*row, *part, json);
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
