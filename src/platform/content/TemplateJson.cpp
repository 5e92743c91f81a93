/*
 * Reads typed values out of JSON objects, with the type of the output argument choosing the check.
 * An absent key returns early and leaves the output alone, while a value of the wrong kind ends in
 * a TemplateError that names the key. Scalars, vectors and their elements all assign only after
 * their checks pass, so a failed read never leaves a setting half changed.
 */
#include "platform/content/TemplateJson.h"

#include <cmath>

namespace Platform::TemplateJson {

namespace {
// Marked noreturn because callers go on to use the value right after the test, with no return of
// their own. A text under "layer" gives: "layer" is not a whole number.
[[noreturn]] void Wrong(const char* key, const char* want) {
    throw TemplateError(std::string("\"") + key + "\" is not " + want);
}

// The length must match exactly: [1, 2] for a three-part vector throws rather than filling the
// rest.
template <int N, class V>
void ReadVector(const boost::json::object& o, const char* key, V& out) {
    auto it = o.find(key);
    if (it == o.end()) return;
    const auto* a = it->value().if_array();
    if (!a || a->size() != N) Wrong(key, "a list of the right length");
    // Filled apart from the output, so a bad element, say the third, leaves the first two of the
    // old vector untouched.
    V v;
    for (int i = 0; i < N; ++i) v[i] = Number((*a)[static_cast<size_t>(i)], key);
    out = v;
}
}  // namespace

// The parser stores 1 as a signed integer, 1.0 as a double and integers beyond the signed range as
// unsigned, so all three kinds count as numbers.
float Number(const boost::json::value& v, const std::string& what) {
    double d;
    if (v.is_double()) d = v.get_double();
    else if (v.is_int64()) d = static_cast<double>(v.get_int64());
    else if (v.is_uint64()) d = static_cast<double>(v.get_uint64());
    else throw TemplateError("\"" + what + "\" is not a number");
    if (!std::isfinite(d)) throw TemplateError("\"" + what + "\" is not a finite number");
    return static_cast<float>(d);
}

void Read(const boost::json::object& o, const char* key, float& out) {
    if (auto it = o.find(key); it != o.end()) out = Number(it->value(), key);
}

void Read(const boost::json::object& o, const char* key, double& out) {
    if (auto it = o.find(key); it != o.end()) out = Number(it->value(), key);
}

void Read(const boost::json::object& o, const char* key, int& out) {
    auto it = o.find(key);
    if (it == o.end()) return;
    // The range is tested on the 64-bit value, before the cast could lose bits: 2147483648 is
    // refused, and so is 3.0, which is stored as a double.
    if (!it->value().is_int64() || it->value().get_int64() < INT32_MIN || it->value().get_int64() > INT32_MAX)
        Wrong(key, "a whole number");
    out = static_cast<int>(it->value().get_int64());
}

void Read(const boost::json::object& o, const char* key, bool& out) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (!it->value().is_bool()) Wrong(key, "true or false");
    out = it->value().get_bool();
}

void Read(const boost::json::object& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (!it->value().is_string()) Wrong(key, "a text");
    out = std::string(it->value().get_string());
}

void Read(const boost::json::object& o, const char* key, glm::vec2& out) { ReadVector<2>(o, key, out); }
void Read(const boost::json::object& o, const char* key, glm::vec3& out) { ReadVector<3>(o, key, out); }
void Read(const boost::json::object& o, const char* key, glm::vec4& out) { ReadVector<4>(o, key, out); }

// The pointer leads into the given object, so it is valid only while that object lives unchanged.
const boost::json::array* Array(const boost::json::object& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return nullptr;
    if (!it->value().is_array()) Wrong(key, "a list");
    return &it->value().get_array();
}

const boost::json::object* Object(const boost::json::object& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return nullptr;
    if (!it->value().is_object()) Wrong(key, "an object");
    return &it->value().get_object();
}

const boost::json::object& AsObject(const boost::json::value& v, const std::string& what) {
    if (!v.is_object()) throw TemplateError(what + " is not an object");
    return v.get_object();
}

}  // namespace Platform::TemplateJson
