#pragma once

// The object serializer of plain records: reads and writes the described public data
// members of a record as a JSON object, objects only at the top (RecordJsonHelper wraps
// top-level arrays).
//
//   struct Settings { float bgmVolume = 1.0f; bool mute = false; std::vector<int> slots; };
//   BOOST_DESCRIBE_STRUCT(Settings, (), (bgmVolume, mute, slots))
//
//   std::string text = JsonSerializer::ToJson(settings);   // {"bgmVolume":1,"mute":false,"slots":[]}
//   Settings back = JsonSerializer::FromJson<Settings>(text);
//
// Members of these types are written and read: bool, integers, float, double, std::string,
// enumerations (as their number), std::vector of these, and nested described records.
// Members of other types are neither written nor read. Reading keeps the default of every
// member whose key is absent or null, and fails with InvalidCastException when a value is
// of a kind the member cannot take (an integer out of the member's range included), with
// JsonParseException on text that is not JSON.

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/util/JsonErrors.h"
#include "core/util/JsonRead.h"

namespace Quillmere::Core::Util {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
constexpr bool kSerializable() {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>)
        return true;
    else if constexpr (IsVector<T>::value)
        return kSerializable<typename T::value_type>();
    else
        return boost::describe::has_describe_members<T>::value;
}

// A float keeps its shortest decimal form ("0.1", not 0.10000000149...).
double FloatToDouble(float f);

}  // namespace detail

class JsonSerializer {
public:
    template <class T>
    static std::string ToJson(const T& obj) {
        static_assert(boost::describe::has_describe_members<T>::value,
                      "the serializer writes described records only");
        return Write(ToValue(obj));
    }

    template <class T>
    static T FromJson(std::string_view text) {
        T obj{};
        FromJsonOverwrite(text, obj);
        return obj;
    }

    // Reads onto an existing record: members whose keys are absent keep their values.
    template <class T>
    static void FromJsonOverwrite(std::string_view text, T& obj) {
        static_assert(boost::describe::has_describe_members<T>::value,
                      "the serializer reads described records only");
        Read(JsonRead::Parse(text), obj);
    }

    template <class T>
    static boost::json::value ToValue(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return boost::json::value(v);
        } else if constexpr (std::is_enum_v<T>) {
            return ToValue(static_cast<std::underlying_type_t<T>>(v));
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_signed_v<T>)
                return boost::json::value(static_cast<int64_t>(v));
            else
                return boost::json::value(static_cast<uint64_t>(v));
        } else if constexpr (std::is_same_v<T, float>) {
            return boost::json::value(detail::FloatToDouble(v));
        } else if constexpr (std::is_floating_point_v<T>) {
            return boost::json::value(static_cast<double>(v));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return boost::json::value(boost::json::string_view(v));
        } else if constexpr (detail::IsVector<T>::value) {
            boost::json::array array;
            array.reserve(v.size());
            for (const auto& element : v) array.push_back(ToValue(element));
            return array;
        } else {
            static_assert(boost::describe::has_describe_members<T>::value, "type not serializable");
            boost::json::object obj;
            boost::mp11::mp_for_each<boost::describe::describe_members<
                T, boost::describe::mod_public | boost::describe::mod_inherited>>([&](auto d) {
                using D = decltype(d);
                using M = std::remove_cv_t<std::remove_reference_t<decltype(v.*D::pointer)>>;
                if constexpr (detail::kSerializable<M>()) obj[D::name] = ToValue(v.*D::pointer);
            });
            return obj;
        }
    }

    template <class T>
    static void Read(const boost::json::value& json, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            out = JsonRead::Bool(json);
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> n{};
            Read(json, n);
            out = static_cast<T>(n);
        } else if constexpr (std::is_integral_v<T>) {
            out = ReadInteger<T>(json);
        } else if constexpr (std::is_floating_point_v<T>) {
            double d = JsonRead::Number(json);
            // Beyond the member's range the conversion would be undefined.
            if (std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                throw InvalidCastException("JSON number out of range");
            out = static_cast<T>(d);
        } else if constexpr (std::is_same_v<T, std::string>) {
            out = JsonRead::String(json);
        } else if constexpr (detail::IsVector<T>::value) {
            const auto& array = JsonRead::Array(json);
            T list;
            list.reserve(array.size());
            for (const auto& element : array) {
                typename T::value_type item{};
                if (!element.is_null()) Read(element, item);
                list.push_back(std::move(item));
            }
            out = std::move(list);
        } else {
            static_assert(boost::describe::has_describe_members<T>::value, "type not serializable");
            const auto& obj = JsonRead::Object(json);
            boost::mp11::mp_for_each<boost::describe::describe_members<
                T, boost::describe::mod_public | boost::describe::mod_inherited>>([&](auto d) {
                using D = decltype(d);
                using M = std::remove_reference_t<decltype(out.*D::pointer)>;
                if constexpr (!std::is_const_v<M> && detail::kSerializable<M>()) {
                    const auto* v = obj.if_contains(D::name);
                    if (v && !v->is_null()) Read(*v, out.*D::pointer);
                }
            });
        }
    }

    // Compact text; numbers in their shortest form, a non-finite double as null.
    static std::string Write(const boost::json::value& v);

private:
    template <class T>
    static T ReadInteger(const boost::json::value& json) {
        int64_t n = 0;
        if (json.is_uint64()) {
            uint64_t u = json.get_uint64();
            if constexpr (std::is_unsigned_v<T>) {
                if (u <= std::numeric_limits<T>::max()) return static_cast<T>(u);
            }
            throw InvalidCastException("JSON integer out of range");
        }
        n = JsonRead::Long(json);
        if constexpr (std::is_unsigned_v<T>) {
            if (n >= 0 && static_cast<uint64_t>(n) <= std::numeric_limits<T>::max()) return static_cast<T>(n);
        } else {
            if (n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max()) return static_cast<T>(n);
        }
        throw InvalidCastException("JSON integer out of range");
    }
};

}  // namespace Quillmere::Core::Util
