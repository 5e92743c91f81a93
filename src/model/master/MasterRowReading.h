#pragma once

#include <boost/json.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/util/JsonRead.h"
#include "core/util/Utils.h"
#include "model/master/MasterRowMemory.h"
#include "model/master/MasterValue.h"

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
    return prepared ? std::exchange(prepared, nullptr) : MasterRowMemory::New<T>();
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
    if (!part) part = MasterRowMemory::New<typename std::remove_reference_t<decltype(part)>::element_type>();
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
    return MasterRowMemory::New<std::vector<int>>(IntList(array));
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
    return MasterRowMemory::New<std::vector<std::shared_ptr<T>>>(Rows<T>(array));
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

// --- the same over a MasterValue (a parsed value or a value of the master-data text) ---

namespace detail {

inline bool InIntRange(const MasterScalar& v) {
    return v.kind == boost::json::kind::int64 && v.i >= std::numeric_limits<int>::min() &&
           v.i <= std::numeric_limits<int>::max();
}

// A value of the member's own type is stored as it is; every other value goes through the
// mapper's rule for the member (the refusals, ranges and diagnostics live there alone).
template <class M>
void Assign(M& member, const MasterScalar& v, std::string_view key) {
    if constexpr (std::is_same_v<M, int>) {
        if (InIntRange(v)) {
            member = static_cast<int>(v.i);
            return;
        }
    } else if constexpr (std::is_same_v<M, bool>) {
        if (v.kind == boost::json::kind::bool_) {
            member = v.boolean;
            return;
        }
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (v.kind == boost::json::kind::string) {
            member.assign(v.string);
            return;
        }
    } else if constexpr (std::is_same_v<M, double>) {
        if (InIntRange(v)) {
            member = static_cast<int>(v.i);
            return;
        }
        if (v.kind == boost::json::kind::double_ && std::isfinite(v.d)) {
            member = v.d;
            return;
        }
    } else if constexpr (std::is_const_v<M>) {
        return;
    }
    if constexpr (!std::is_const_v<M>) Core::Util::detail::Json2voAssign<M>(member, v.Value(), key);
}

template <class T>
using ScalarSetter = void (*)(T&, const MasterScalar&, std::string_view);

template <class T>
concept HasMappedPart = requires { T::MappedPart(); };

// Which members a table of setters covers: all that json2vo maps, or only those that take
// a scalar without any reading by hand (int, bool, string, double).
enum class Members { All, Plain };

// The setters of T's members by key, those of its mapped part beside them when `withPart`
// (a key may name a member of both: then both setters run, the row's first).
template <class T, Members which, bool withPart>
const std::unordered_map<std::string_view, std::array<ScalarSetter<T>, 2>>& ScalarSetters() {
    static const auto table = [] {
        std::unordered_map<std::string_view, std::array<ScalarSetter<T>, 2>> setters;
        auto add = [&](std::string_view name, ScalarSetter<T> setter) {
            auto& slot = setters[name];
            (slot[0] ? slot[1] : slot[0]) = setter;
        };
        boost::mp11::mp_for_each<Core::Util::detail::PublicMembers<T>>([&](auto d) {
            using D = decltype(d);
            using M = std::remove_reference_t<decltype(std::declval<T&>().*D::pointer)>;
            if constexpr (which == Members::All || Core::Util::detail::kPlainMember<M>)
                add(D::name, +[](T& row, const MasterScalar& v, std::string_view key) {
                    Assign<M>(row.*D::pointer, v, key);
                });
        });
        if constexpr (withPart) {
            using Part = typename std::remove_reference_t<decltype(std::declval<T&>().*T::MappedPart())>::element_type;
            boost::mp11::mp_for_each<Core::Util::detail::PublicMembers<Part>>([&](auto d) {
                using D = decltype(d);
                using M = std::remove_reference_t<decltype(std::declval<Part&>().*D::pointer)>;
                if constexpr (which == Members::All || Core::Util::detail::kPlainMember<M>)
                    add(D::name, +[](T& row, const MasterScalar& v, std::string_view key) {
                        auto& part = row.*T::MappedPart();
                        if (!part) part = MasterRowMemory::New<Part>();
                        Assign<M>((*part).*D::pointer, v, key);
                    });
            });
        }
        return setters;
    }();
    return table;
}

// Where the plain int, double and string members of T (and of its mapped part when
// `withPart`) lie, by key: the reader stores a plain integer that fits an int, or a text
// without escapes, there itself, as Assign would, without a call per member. `direct` is
// false when the key names members of other types or of both kinds (then only the setters
// apply).
struct DirectTarget {
    bool isDouble = false;
    bool inPart = false;
    uint32_t offset = 0;
};
struct DirectTargets {
    std::array<DirectTarget, 2> targets;
    uint8_t count = 0;
    bool direct = true;
    bool text = false;  // string members (a text fills them); else int and double members
};

// Stores a value of the members' own kind at each target (`row` and `part` are the
// addresses of the row and of its mapped part), as Assign would.
inline void StoreDirect(const DirectTargets& direct, char* row, char* part, int value) {
    for (uint8_t i = 0; i < direct.count; ++i) {
        const auto& target = direct.targets[i];
        char* at = (target.inPart ? part : row) + target.offset;
        if (target.isDouble)
            *reinterpret_cast<double*>(at) = value;
        else
            *reinterpret_cast<int*>(at) = value;
    }
}
inline void StoreDirect(const DirectTargets& direct, char* row, char* part, std::string_view text) {
    for (uint8_t i = 0; i < direct.count; ++i) {
        const auto& target = direct.targets[i];
        reinterpret_cast<std::string*>((target.inPart ? part : row) + target.offset)->assign(text);
    }
}

template <class T, bool withPart>
const std::unordered_map<std::string_view, DirectTargets>& DirectTargetTable() {
    static const auto table = [] {
        std::unordered_map<std::string_view, DirectTargets> targets;
        // Offsets are taken on real objects, so the layout is the one the compiler chose.
        auto add = [&](std::string_view name, const auto& object, const auto& member, bool inPart) {
            using M = std::remove_cvref_t<decltype(member)>;
            auto& slot = targets[name];
            constexpr bool text = std::is_same_v<M, std::string>;
            if constexpr (std::is_same_v<M, int> || std::is_same_v<M, double> || text) {
                if (slot.count == 0) slot.text = text;
                if (slot.count < slot.targets.size() && slot.text == text) {
                    slot.targets[slot.count++] = {
                        std::is_same_v<M, double>, inPart,
                        static_cast<uint32_t>(reinterpret_cast<const char*>(&member) -
                                              reinterpret_cast<const char*>(&object))};
                    return;
                }
            }
            slot.direct = false;
        };
        const auto probe = std::make_unique<T>();
        boost::mp11::mp_for_each<Core::Util::detail::PublicMembers<T>>([&](auto d) {
            using D = decltype(d);
            using M = std::remove_reference_t<decltype(std::declval<T&>().*D::pointer)>;
            if constexpr (Core::Util::detail::kPlainMember<M>) add(D::name, *probe, (*probe).*D::pointer, false);
        });
        if constexpr (withPart) {
            using Part = typename std::remove_reference_t<decltype(std::declval<T&>().*T::MappedPart())>::element_type;
            const auto part = std::make_unique<Part>();
            boost::mp11::mp_for_each<Core::Util::detail::PublicMembers<Part>>([&](auto d) {
                using D = decltype(d);
                using M = std::remove_reference_t<decltype(std::declval<Part&>().*D::pointer)>;
                if constexpr (Core::Util::detail::kPlainMember<M>) add(D::name, *part, (*part).*D::pointer, true);
            });
        }
        return targets;
    }();
    return table;
}

// json2vo over a value of the text walk: the same keys, skips and rules.
template <class T, bool withPart>
void MapScalars(T& row, const MasterValue& value) {
    const auto& node = value.Node();
    if (node.scalar.kind == boost::json::kind::null || node.scalar.kind == boost::json::kind::array) return;
    if (node.scalar.kind != boost::json::kind::object) JsonRead::Object(value.ToJson());  // fails as json2vo does
    using Setters = std::array<ScalarSetter<T>, 2>;
    const auto& setters = ScalarSetters<T, Members::All, withPart>();
    // Rows of one kind mostly list their keys in the same order: the setters found for the
    // key at each position are kept (with a copy of the key) and tried first next time.
    struct Seen {
        std::string key;
        const Setters* setters = nullptr;
        const DirectTargets* direct = nullptr;  // when every setter of the key is of a plain member
    };
    thread_local std::vector<Seen> seen;
    char* const base = reinterpret_cast<char*>(&row);
    char* part = nullptr;
    if constexpr (withPart) part = reinterpret_cast<char*>((row.*T::MappedPart()).get());
    const auto& nodes = value.Tape().nodes;
    size_t position = 0;
    for (uint32_t at = value.Index() + 1; at < node.end; at = nodes[at].end, ++position) {
        const auto& member = nodes[at];
        if (member.repeated) continue;
        auto kind = member.scalar.kind;
        if (kind == boost::json::kind::null || kind == boost::json::kind::array || kind == boost::json::kind::object)
            continue;
        if (position >= seen.size() || !SameText(seen[position].key, member.key)) {
            auto it = setters.find(member.key);
            const Setters* found = it == setters.end() ? nullptr : &it->second;
            const DirectTargets* direct = nullptr;
            if (found) {
                const auto& targets = DirectTargetTable<T, withPart>();
                auto t = targets.find(member.key);
                const auto setterCount = static_cast<size_t>((*found)[0] != nullptr) + ((*found)[1] != nullptr);
                if (t != targets.end() && t->second.direct && t->second.count == setterCount &&
                    (!t->second.targets[0].inPart || part) && (t->second.count < 2 || !t->second.targets[1].inPart || part))
                    direct = &t->second;
            }
            if (position >= seen.size()) seen.resize(position + 1);
            seen[position] = {std::string(member.key), found, direct};
        }
        const auto& known = seen[position];
        if (!known.setters) continue;
        // Values of the members' own types go straight on, as Assign would store them.
        if (const auto* direct = known.direct) {
            const bool fits = direct->text ? kind == boost::json::kind::string : InIntRange(member.scalar);
            if (fits) {
                if (direct->text)
                    StoreDirect(*direct, base, part, member.scalar.string);
                else
                    StoreDirect(*direct, base, part, static_cast<int>(member.scalar.i));
                continue;
            }
        }
        for (auto setter : *known.setters)
            if (setter) setter(row, member.scalar, member.key);
    }
}

}  // namespace detail

// json2vo onto an existing record.
template <class T>
void MapOnto(T& vo, const MasterValue& value) {
    if (const auto* json = value.Json())
        Core::Util::Utils::json2vo(vo, *json);
    else
        detail::MapScalars<T, false>(vo, value);
}

template <class T>
std::shared_ptr<T> Mapped(const MasterValue& value) {
    if (const auto* json = value.Json()) return Mapped<T>(*json);
    auto row = StartRow<T>();
    detail::MapScalars<T, false>(*row, value);
    return row;
}

template <class T>
std::shared_ptr<T> MappedWithPart(const MasterValue& value) {
    if (const auto* json = value.Json()) return MappedWithPart<T>(*json);
    auto row = StartRow<T>();
    auto& part = (*row).*T::MappedPart();
    if (!part) part = MasterRowMemory::New<typename std::remove_reference_t<decltype(part)>::element_type>();
    detail::MapScalars<T, true>(*row, value);
    return row;
}

inline std::vector<int> IntList(const MasterValue& array) {
    if (const auto* json = array.Json()) return IntList(*json);
    auto elements = ValueRead::Array(array);
    std::vector<int> list;
    list.reserve(elements.size());
    for (auto e : elements) list.push_back(ValueRead::Int(e));
    return list;
}

inline std::shared_ptr<std::vector<int>> NewIntList(const MasterValue& array) {
    return MasterRowMemory::New<std::vector<int>>(IntList(array));
}

template <class T>
std::vector<std::shared_ptr<T>> Rows(const MasterValue& array) {
    auto elements = ValueRead::Array(array);
    std::vector<std::shared_ptr<T>> list;
    list.reserve(elements.size());
    for (auto e : elements) list.push_back(T::Create(e));
    return list;
}

template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> NewRows(const MasterValue& array) {
    return MasterRowMemory::New<std::vector<std::shared_ptr<T>>>(Rows<T>(array));
}

inline std::optional<MasterValue> Present(const MasterValue& value, std::string_view key) {
    return ValueRead::Find(value, key);
}

inline std::optional<MasterValue> PresentNotNull(const MasterValue& value, std::string_view key) {
    auto v = ValueRead::Find(value, key);
    return v && !v->is_null() ? v : std::nullopt;
}

}  // namespace Quillmere::Voranth2::VO::MasterRowReading
