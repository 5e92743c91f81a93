#pragma once

#include <boost/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/JsonErrors.h"

namespace Quillmere::Core::Util {

// Typed read-outs of a parsed JSON value. Each fails with InvalidCastException when the
// value is of another kind; nothing is converted between kinds. The kinds are the reader's:
// an integer that fits in 32 bits ("int"), any other integer ("long"), double, string,
// bool, null, array, object.
//
//   const auto& body = JsonRead::Parse(text);
//   int id = JsonRead::Int(JsonRead::At(body, "id"));         // required key
//   if (auto* v = JsonRead::Find(body, "name")) name = JsonRead::String(*v);  // optional
struct JsonRead {
    static boost::json::value Parse(std::string_view text);

    static bool IsInt(const boost::json::value& v);   // integer in the 32-bit range
    static bool IsLong(const boost::json::value& v);  // integer outside the 32-bit range

    static int Int(const boost::json::value& v);
    // Any integer that fits in 64 bits.
    static int64_t Long(const boost::json::value& v);
    // Only a value that was written as a fraction or exponent.
    static double Double(const boost::json::value& v);
    // Any number, as double.
    static double Number(const boost::json::value& v);
    static bool Bool(const boost::json::value& v);
    static std::string String(const boost::json::value& v);
    static const boost::json::object& Object(const boost::json::value& v);
    static const boost::json::array& Array(const boost::json::value& v);

    // The value under a required key: KeyNotFoundException when absent,
    // InvalidCastException when `v` is not an object.
    static const boost::json::value& At(const boost::json::value& v, std::string_view key);
    // The value under an optional key, or nullptr (also when `v` is not an object).
    static const boost::json::value* Find(const boost::json::value& v, std::string_view key);

    // "string", "int", "long", "double", "bool", "null", "array", "object".
    static const char* KindName(const boost::json::value& v);
};

}  // namespace Quillmere::Core::Util
