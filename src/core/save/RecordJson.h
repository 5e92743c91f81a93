#pragma once

// The JSON form of saved records: the described public members of a record, in their
// described order, as one compact object. Value texts are fixed by the stored format
// (entries written by one build are read by the next):
//   float/double  the double's 15-significant-digit general text, ".0" added when it has
//                 neither a point nor an exponent (0.7f -> 0.699999988079071, 1 -> 1.0)
//   date-time     "MM/dd/yyyy HH:mm:ss" (local time)
//   absent text   null
// Reading maps each member from the key of the same name: absent keys and null values keep
// the member's default (null clears an optional text), unknown keys are skipped, and a value
// of a kind the member cannot take fails with RecordJsonError. Error texts name members and
// kinds, never values.

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillmere::Core::LocalSaveData {

class RecordJsonError : public std::runtime_error {
public:
    explicit RecordJsonError(const std::string& what) : std::runtime_error(what) {}
};

// The date-time of saved records: local time, whole seconds.
using SavedDateTime = std::chrono::local_seconds;

namespace RecordJson {

std::string FloatText(double value);
std::string DateTimeText(SavedDateTime value);
// Throws RecordJsonError on text that is not "MM/dd/yyyy HH:mm:ss" or names no real date.
SavedDateTime ParseDateTime(std::string_view text);
std::string Quote(std::string_view text);
// The earliest date-time (0001-01-01 00:00:00), the default of a date-time member.
SavedDateTime MinDateTime();

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
constexpr bool kDescribed = boost::describe::has_describe_members<T>::value;

template <class T>
void WriteValue(std::string& out, const T& value);

template <class T>
void WriteObject(std::string& out, const T& record) {
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    out.push_back('{');
    bool first = true;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        if (!first) out.push_back(',');
        first = false;
        out += Quote(member.name);
        out.push_back(':');
        WriteValue(out, record.*member.pointer);
    });
    out.push_back('}');
}

template <class T>
void WriteValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        out += std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out += FloatText(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out += Quote(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteValue(out, *value);
        else
            out += "null";
    } else if constexpr (std::is_same_v<T, SavedDateTime>) {
        out += Quote(DateTimeText(value));
    } else if constexpr (IsVector<T>::value) {
        out.push_back('[');
        for (size_t i = 0; i < value.size(); ++i) {
            if (i) out.push_back(',');
            WriteValue(out, value[i]);
        }
        out.push_back(']');
    } else {
        static_assert(kDescribed<T>, "a saved member must be a scalar, text, date-time, list or described record");
        WriteObject(out, value);
    }
}

[[noreturn]] void Mismatch(std::string_view member, const char* expected, const boost::json::value& found);

template <class I>
I ReadInteger(std::string_view member, const boost::json::value& json) {
    if (json.is_int64()) {
        auto v = json.get_int64();
        if constexpr (std::is_signed_v<I>) {
            if (v >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
                v <= static_cast<int64_t>(std::numeric_limits<I>::max()))
                return static_cast<I>(v);
        } else {
            if (v >= 0 && static_cast<uint64_t>(v) <= std::numeric_limits<I>::max()) return static_cast<I>(v);
        }
        throw RecordJsonError("saved member '" + std::string(member) + "' is out of range");
    }
    if (json.is_uint64()) {
        auto v = json.get_uint64();
        if (v <= static_cast<uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(v);
        throw RecordJsonError("saved member '" + std::string(member) + "' is out of range");
    }
    Mismatch(member, "an integer", json);
}

// A number beyond the member's range has no value of its type (the conversion would be
// undefined, and beyond a double's it reads as an infinity); the client never writes one.
template <class F>
F NarrowFloating(std::string_view member, double value) {
    if (!std::isfinite(value) || std::abs(value) > static_cast<double>(std::numeric_limits<F>::max()))
        throw RecordJsonError("saved member '" + std::string(member) + "' is out of range");
    return static_cast<F>(value);
}

template <class T>
void ReadObject(const boost::json::value& json, T& record);

template <class T>
void ReadValue(std::string_view member, const boost::json::value& json, T& target) {
    if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            target.reset();
            return;
        }
        typename T::value_type inner{};
        ReadValue(member, json, inner);
        target = std::move(inner);
        return;
    } else {
        if (json.is_null()) return;  // keeps the default
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_bool()) Mismatch(member, "a boolean", json);
            target = json.get_bool();
        } else if constexpr (std::is_enum_v<T>) {
            target = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(member, json));
        } else if constexpr (std::is_integral_v<T>) {
            target = ReadInteger<T>(member, json);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (json.is_double())
                target = NarrowFloating<T>(member, json.get_double());
            else if (json.is_int64())
                target = static_cast<T>(json.get_int64());
            else if (json.is_uint64())
                target = static_cast<T>(json.get_uint64());
            else
                Mismatch(member, "a number", json);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) Mismatch(member, "a string", json);
            target = std::string(json.get_string());
        } else if constexpr (std::is_same_v<T, SavedDateTime>) {
            if (!json.is_string()) Mismatch(member, "a date-time string", json);
            target = ParseDateTime(json.get_string());
        } else if constexpr (IsVector<T>::value) {
            if (!json.is_array()) Mismatch(member, "an array", json);
            T items;
            for (const auto& element : json.get_array()) {
                typename T::value_type item{};
                ReadValue(member, element, item);
                items.push_back(std::move(item));
            }
            target = std::move(items);
        } else {
            static_assert(kDescribed<T>, "a saved member must be a scalar, text, date-time, list or described record");
            if (!json.is_object()) Mismatch(member, "an object", json);
            T nested{};
            ReadObject(json, nested);
            target = std::move(nested);
        }
    }
}

template <class T>
void ReadObject(const boost::json::value& json, T& record) {
    const auto& object = json.get_object();
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        if (const auto* value = object.if_contains(member.name)) ReadValue(member.name, *value, record.*member.pointer);
    });
}

boost::json::value ParseObject(std::string_view text);

}  // namespace detail

template <class T>
std::string Write(const T& record) {
    static_assert(detail::kDescribed<T>, "a saved record must be described");
    std::string out;
    detail::WriteObject(out, record);
    return out;
}

// Maps `text` onto `record`; throws RecordJsonError (also for text that is not a JSON object).
template <class T>
void Read(std::string_view text, T& record) {
    static_assert(detail::kDescribed<T>, "a saved record must be described");
    detail::ReadObject(detail::ParseObject(text), record);
}

}  // namespace RecordJson
}  // namespace Quillmere::Core::LocalSaveData
