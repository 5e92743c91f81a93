#pragma once

// Name-based mapping of parsed JSON onto value objects.
//
// A value object is a struct whose public data members are named exactly as the JSON keys
// and listed in BOOST_DESCRIBE_STRUCT (bases listed too, so their members count):
//
//   struct UnitVO : BaseVO {
//       int id = 0;
//       std::string unit_code;
//       bool is_new = false;
//       double rate = 0.0;
//       Rarity rarity = Rarity::Normal;          // enumerations take the JSON number
//       std::vector<SkillVO> skills;             // not scalar: read by hand after the mapping
//   };
//   BOOST_DESCRIBE_STRUCT(UnitVO, (BaseVO), (id, unit_code, is_new, rate, rarity, skills))
//
//   UnitVO vo = Utils::BuildVO<UnitVO>(json);    // a new object
//   Utils::json2vo(existing, json);              // update in place: absent keys keep values
//
// Fields and properties: a C++ record has only data members, so what would be a public
// field or a public writable property is one described public data member; a read-only
// (computed) property is a member function and is never written. A key therefore maps to
// at most one member, and const members are skipped.
//
// Rules per member type (keys are matched case-sensitively, in document order; null, array
// and object values are skipped; keys without a member are skipped):
//   int          the value must be an integer in the 32-bit range, else InvalidCastException
//   bool         must be a boolean, else InvalidCastException
//   std::string  must be a string, else InvalidCastException
//   double       a 32-bit integer or a double is stored; a longer integer, string or bool
//                leaves the member unchanged (with a development diagnostic); a number
//                beyond a double's range is InvalidCastException
//   enumeration  read as int (same failure as int); any number is stored, named or not
//   float        never written (development diagnostic)
//   other types  (int64_t, lists, dates, nested records) left to the object's own factory
// A failure stops the mapping at that key; members set by earlier keys stay set.
// json2vo maps the members of the static type T: pass the most-derived object.

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"
#include "core/util/UtilsLog.h"

namespace Quillmere::Core::Util {

namespace detail {

inline constexpr unsigned kPublicMembers =
    boost::describe::mod_public | boost::describe::mod_inherited;

template <class T>
using PublicMembers = boost::describe::describe_members<T, kPublicMembers>;

// A number written beyond a double's range reads as an infinity; it is not a value.
inline double FiniteDouble(double d) {
    if (!std::isfinite(d)) throw InvalidCastException("JSON number out of range");
    return d;
}

template <class M>
void Json2voAssign(M& member, const boost::json::value& v, std::string_view key) {
    if constexpr (std::is_same_v<M, int>) {
        member = JsonRead::Int(v);
    } else if constexpr (std::is_same_v<M, bool>) {
        member = JsonRead::Bool(v);
    } else if constexpr (std::is_same_v<M, std::string>) {
        member = JsonRead::String(v);
    } else if constexpr (std::is_same_v<M, double>) {
        if (JsonRead::IsInt(v))
            member = JsonRead::Int(v);
        else if (v.is_double())
            member = FiniteDouble(v.get_double());
        else
            Utils::Log("[json2vo] parse error key: " + std::string(key));
    } else if constexpr (std::is_enum_v<M>) {
        member = static_cast<M>(JsonRead::Int(v));
    } else if constexpr (std::is_same_v<M, float>) {
        Utils::Log("[json2vo] not supported key:" + std::string(key) + " fieldType:float");
    }
}

template <class T>
using Json2voSetter = void (*)(T&, const boost::json::value&, std::string_view);

// One table per type, built on first use and constant afterwards.
template <class T>
const std::unordered_map<std::string_view, Json2voSetter<T>>& Json2voSetters() {
    static const auto table = [] {
        std::unordered_map<std::string_view, Json2voSetter<T>> setters;
        boost::mp11::mp_for_each<PublicMembers<T>>([&](auto d) {
            using D = decltype(d);
            setters.insert_or_assign(
                std::string_view(D::name), +[](T& vo, const boost::json::value& v, std::string_view key) {
                    using M = std::remove_reference_t<decltype(vo.*D::pointer)>;
                    if constexpr (!std::is_const_v<M>) Json2voAssign<M>(vo.*D::pointer, v, key);
                });
        });
        return setters;
    }();
    return table;
}

// The member types a scalar maps onto without any reading by hand.
template <class M>
constexpr bool kPlainMember = std::is_same_v<M, int> || std::is_same_v<M, bool> || std::is_same_v<M, std::string> ||
                              std::is_same_v<M, double>;

template <class D, class S>
constexpr bool kCopyable =
    !std::is_const_v<D> &&
    (std::is_same_v<D, std::remove_cv_t<S>> ||
     (!std::is_arithmetic_v<D> && !std::is_enum_v<D> && !std::is_arithmetic_v<S> && !std::is_enum_v<S> &&
      std::is_assignable_v<D&, const S&>));

}  // namespace detail

namespace Utils {

// Copies every scalar value of the JSON object onto the member of the same name (rules
// above). A null or array `json` changes nothing; any other non-object raises
// InvalidCastException.
template <class T>
void json2vo(T& vo, const boost::json::value& json) {
    static_assert(boost::describe::has_describe_members<T>::value,
                  "describe the value object with BOOST_DESCRIBE_STRUCT");
    if (json.is_null() || json.is_array()) return;
    const auto& setters = detail::Json2voSetters<T>();
    for (const auto& entry : JsonRead::Object(json)) {
        const auto& v = entry.value();
        if (v.is_null() || v.is_array() || v.is_object()) continue;
        std::string_view key = entry.key();
        auto it = setters.find(key);
        if (it != setters.end()) it->second(vo, v, key);
    }
}

// The same for a record and a part of it that take keys of the same object (a row and its
// stat block): one pass over the keys, each mapped onto the record, then onto the part,
// where each has a member of that name.
template <class T, class P>
void json2vo(T& vo, P& part, const boost::json::value& json) {
    static_assert(boost::describe::has_describe_members<T>::value && boost::describe::has_describe_members<P>::value,
                  "describe both types with BOOST_DESCRIBE_STRUCT");
    if (json.is_null() || json.is_array()) return;
    const auto& setters = detail::Json2voSetters<T>();
    const auto& partSetters = detail::Json2voSetters<P>();
    for (const auto& entry : JsonRead::Object(json)) {
        const auto& v = entry.value();
        if (v.is_null() || v.is_array() || v.is_object()) continue;
        std::string_view key = entry.key();
        auto it = setters.find(key);
        if (it != setters.end()) it->second(vo, v, key);
        auto pt = partSetters.find(key);
        if (pt != partSetters.end()) pt->second(part, v, key);
    }
}

// A new default-constructed T filled by json2vo.
template <class T>
T BuildVO(const boost::json::value& json) {
    T vo{};
    json2vo(vo, json);
    return vo;
}

// One T per element of a JSON array, in element order; InvalidCastException if `json`
// is not an array.
template <class T>
std::vector<T> BuildVOs(const boost::json::value& json) {
    const auto& array = JsonRead::Array(json);
    std::vector<T> list;
    list.reserve(array.size());
    for (const auto& element : array) list.push_back(BuildVO<T>(element));
    return list;
}

// Copies the named members from `src` to `dest`, in order. Each name must be a described
// public member of both types (MissingMemberException otherwise) and the two members must
// be of the same type, or assignable without numeric conversion (InvalidCastException).
template <class Dest, class Src, class Names>
void CopyField(Dest& dest, const Src& src, const Names& attrs) {
    static_assert(boost::describe::has_describe_members<Dest>::value &&
                      boost::describe::has_describe_members<Src>::value,
                  "describe both types with BOOST_DESCRIBE_STRUCT");
    for (const auto& attr : attrs) {
        std::string_view name(attr);
        bool destFound = false;
        bool copied = false;
        boost::mp11::mp_for_each<detail::PublicMembers<Dest>>([&](auto dd) {
            using DD = decltype(dd);
            if (destFound || name != DD::name) return;
            destFound = true;
            boost::mp11::mp_for_each<detail::PublicMembers<Src>>([&](auto sd) {
                using SD = decltype(sd);
                if (copied || name != SD::name) return;
                using DM = std::remove_reference_t<decltype(dest.*DD::pointer)>;
                using SM = std::remove_reference_t<decltype(src.*SD::pointer)>;
                if constexpr (detail::kCopyable<DM, SM>) {
                    dest.*DD::pointer = src.*SD::pointer;
                    copied = true;
                } else {
                    throw InvalidCastException("CopyField: member " + std::string(name) +
                                               " differs in type");
                }
            });
        });
        if (!copied)
            throw MissingMemberException("CopyField: no public member " + std::string(name) +
                                         (destFound ? " in the source" : " in the destination"));
    }
}

template <class Dest, class Src>
void CopyField(Dest& dest, const Src& src, std::initializer_list<std::string_view> attrs) {
    CopyField<Dest, Src, std::initializer_list<std::string_view>>(dest, src, attrs);
}

}  // namespace Utils

}  // namespace Quillmere::Core::Util
