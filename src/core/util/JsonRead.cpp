/*
 * Parses text into a Boost.JSON value and reads it back through checked accessors. Each accessor
 * tests the stored kind first and hands a mismatch to Fail, which names the kind found and the one
 * wanted. Objects, arrays and looked-up members come back as references or pointers into the
 * caller's value, so that value must outlive them.
 */
#include "core/util/JsonRead.h"

#include <limits>

namespace Quillmere::Core::Util {

namespace json = boost::json;

namespace {

[[noreturn]] void Fail(const json::value& v, const char* wanted) {
    throw InvalidCastException(std::string("JSON value of kind ") + JsonRead::KindName(v) +
                               " read as " + wanted);
}

}  // namespace

json::value JsonRead::Parse(std::string_view text) {
    boost::system::error_code ec;
    // The error_code overload reports malformed text through ec instead of throwing, which lets it
    // be turned into JsonParseException.
    json::value v = json::parse(text, ec);
    if (ec) throw JsonParseException("not JSON: " + ec.message());
    return v;
}

bool JsonRead::IsInt(const json::value& v) {
    if (v.is_int64()) {
        auto n = v.get_int64();
        return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    }
    // The parser uses uint64 only for integers above the int64 range, so a small uint64 can come
    // only from a value built in code.
    if (v.is_uint64()) return v.get_uint64() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    return false;
}

bool JsonRead::IsLong(const json::value& v) { return (v.is_int64() || v.is_uint64()) && !IsInt(v); }

int JsonRead::Int(const json::value& v) {
    if (!IsInt(v)) Fail(v, "int");
    // IsInt has already checked the range, so neither cast can cut the number: 3000000000 throws
    // above, though Long accepts it.
    return v.is_int64() ? static_cast<int>(v.get_int64()) : static_cast<int>(v.get_uint64());
}

int64_t JsonRead::Long(const json::value& v) {
    if (v.is_int64()) return v.get_int64();
    // An unsigned value above the int64 maximum fails rather than wrapping to a negative number.
    if (v.is_uint64() && v.get_uint64() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return static_cast<int64_t>(v.get_uint64());
    Fail(v, "long");
}

double JsonRead::Double(const json::value& v) {
    // The text 1.0 is stored as a double and passes, but 1 is stored as an integer and throws;
    // Number takes both.
    if (!v.is_double()) Fail(v, "double");
    return v.get_double();
}

double JsonRead::Number(const json::value& v) {
    if (v.is_double()) return v.get_double();
    // Integers beyond 2^53 may be rounded, since a double cannot hold them all exactly.
    if (v.is_int64()) return static_cast<double>(v.get_int64());
    if (v.is_uint64()) return static_cast<double>(v.get_uint64());
    Fail(v, "number");
}

bool JsonRead::Bool(const json::value& v) {
    if (!v.is_bool()) Fail(v, "bool");
    return v.get_bool();
}

std::string JsonRead::String(const json::value& v) {
    if (!v.is_string()) Fail(v, "string");
    return std::string(v.get_string());
}

const json::object& JsonRead::Object(const json::value& v) {
    if (!v.is_object()) Fail(v, "object");
    return v.get_object();
}

const json::array& JsonRead::Array(const json::value& v) {
    if (!v.is_array()) Fail(v, "array");
    return v.get_array();
}

const json::value& JsonRead::At(const json::value& v, std::string_view key) {
    const auto& obj = Object(v);
    auto it = obj.find(key);
    if (it == obj.end()) throw KeyNotFoundException("missing JSON key: " + std::string(key));
    return it->value();
}

const json::value* JsonRead::Find(const json::value& v, std::string_view key) {
    if (!v.is_object()) return nullptr;
    // A key holding null yields a pointer to a null value, not nullptr, so callers that treat null
    // as absent must check for it.
    return v.get_object().if_contains(key);
}

const char* JsonRead::KindName(const json::value& v) {
    switch (v.kind()) {
        case json::kind::string: return "string";
        case json::kind::int64:
        // Integers are named by range, not by storage, to match IsInt and IsLong.
        case json::kind::uint64: return IsInt(v) ? "int" : "long";
        case json::kind::double_: return "double";
        case json::kind::bool_: return "bool";
        case json::kind::null: return "null";
        case json::kind::array: return "array";
        case json::kind::object: return "object";
    }
    return "unknown";
}

}  // namespace Quillmere::Core::Util
