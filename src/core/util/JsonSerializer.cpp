/*
 * Turns a JSON value into compact text by walking it recursively and appending to one string.
 * Doubles are written here in their shortest round-trip form, while keys and the remaining scalars
 * go through Boost's serializer.
 */
#include "core/util/JsonSerializer.h"

#include <charconv>
#include <cstdlib>

namespace Quillmere::Core::Util {

namespace json = boost::json;

double detail::FloatToDouble(float f) {
    if (!std::isfinite(f)) return static_cast<double>(f);
    char buf[64];
    // The shortest text that identifies the float is parsed again as a double, so 0.1f becomes 0.1
    // rather than 0.10000000149. One byte of the buffer is held back for the terminator strtod
    // needs.
    auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

namespace {

void WriteTo(const json::value& v, std::string& out) {
    switch (v.kind()) {
        case json::kind::object: {
            out += '{';
            bool first = true;
            for (const auto& entry : v.get_object()) {
                if (!first) out += ',';
                first = false;
                // Serializing the key as a JSON string adds the quotes and escapes special
                // characters.
                out += json::serialize(json::string_view(entry.key()));
                out += ':';
                WriteTo(entry.value(), out);
            }
            out += '}';
            break;
        }
        case json::kind::array: {
            out += '[';
            bool first = true;
            for (const auto& element : v.get_array()) {
                if (!first) out += ',';
                first = false;
                WriteTo(element, out);
            }
            out += ']';
            break;
        }
        case json::kind::double_: {
            double d = v.get_double();
            // JSON has no notation for NaN or infinity.
            if (!std::isfinite(d)) {
                out += "null";
                break;
            }
            char buf[64];
            // A whole double loses its fraction, so 1.0 is written as 1 and parses back as an
            // integer; reading floating-point members through JsonRead::Number allows for that.
            auto res = std::to_chars(buf, buf + sizeof buf, d);
            out.append(buf, res.ptr);
            break;
        }
        default:
            out += json::serialize(v);
            break;
    }
}

}  // namespace

std::string JsonSerializer::Write(const json::value& v) {
    std::string out;
    WriteTo(v, out);
    return out;
}

}  // namespace Quillmere::Core::Util
