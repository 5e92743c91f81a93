/*
 * Turns a received text into a SocketMessage in stages: parse, decipher if needed, then pick out
 * data, info type and time. A stage that fails ends Read with nothing. The SocketInfo readers
 * serve the handlers afterwards and report a bad member by throwing instead.
 */
#include "net/sockets/SocketMessage.h"

#include <limits>
#include <stdexcept>

#include "net/http/AppLoader.h"

namespace Quillmere::Voranth2::Proxy::WebSocket {

namespace {

std::optional<boost::json::object> ParseObject(const std::string& text) {
    boost::system::error_code ec;
    auto value = boost::json::parse(text, ec);
    if (ec || !value.is_object()) return std::nullopt;
    return std::move(value.as_object());
}

// 2147483647 gives false and 2147483648 true. Unsigned values above the int64 maximum, fractions
// and non-numbers give false too, so the conversion in Read cannot fail.
bool NeedsSixtyFourBits(const boost::json::value& v) {
    if (v.is_int64()) {
        const int64_t n = v.as_int64();
        return n > std::numeric_limits<int32_t>::max() || n < std::numeric_limits<int32_t>::min();
    }
    return v.is_uint64() && v.as_uint64() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
}

}  // namespace

std::optional<SocketMessage> SocketMessage::Read(const std::string& text, const SocketLogger& logger, const char* tag) {
    auto parsed = ParseObject(text);
    if (!parsed) {
        logger.Warning(tag, "not a JSON object.");
        return std::nullopt;
    }
    const auto* cdata = parsed->if_contains("cdata");
    const auto* length = parsed->if_contains("length");
    // Both members mark the enciphered form; with only one of them the text is read as a plain
    // message.
    if (cdata && length) {
        if (!cdata->is_string() || !length->is_number()) {
            logger.Warning(tag, "bad cdata.");
            return std::nullopt;
        }
        boost::system::error_code ec;
        const auto n = length->to_number<int64_t>(ec);
        if (ec) {
            logger.Warning(tag, "bad cdata.");
            return std::nullopt;
        }
        const std::string plain = AppLoader::Instance().decryptCdata(std::string(cdata->as_string()), n, true, false);
        // "-1" is taken as a failed decipherment. Tested before parsing, since it is valid JSON
        // and would otherwise be logged as not an object.
        if (plain == "-1") return std::nullopt;
        logger.Log(tag, "decryptCdata:" + plain);
        // Replaces the outer object, so data and time below come from the deciphered text; the
        // outer pointers must not be used after this.
        parsed = ParseObject(plain);
        if (!parsed) {
            logger.Warning(tag, "not a JSON object.");
            return std::nullopt;
        }
    }
    const auto* data = parsed->if_contains("data");
    if (!data || !data->is_object()) {
        logger.Log(tag, "not contain data.");
        return std::nullopt;
    }
    const auto* infoType = data->as_object().if_contains("info_type");
    if (!infoType || !infoType->is_string()) {
        logger.Log(tag, "not contain info_type.");
        return std::nullopt;
    }
    SocketMessage m;
    m.data = data->as_object();
    m.infoType = std::string(infoType->as_string());
    if (const auto* time = parsed->if_contains("time")) {
        // Example: 1700000000 fits in 32 bits and leaves time at 0, while 1700000000000 is kept.
        if (NeedsSixtyFourBits(*time)) m.time = time->to_number<int64_t>();
        logger.Log(tag, "unixTime:" + std::to_string(m.time));
    }
    // Moved last, because `data`, `infoType` and `time` point into this object.
    m.message = std::move(*parsed);
    return m;
}

namespace SocketInfo {

// An info that is null or no object fails like a missing key. The result refers into `info` and is
// valid only as long as that is.
const boost::json::value& At(const boost::json::value& info, const char* key) {
    const auto* object = info.if_object();
    const auto* v = object ? object->if_contains(key) : nullptr;
    if (!v) throw std::runtime_error(std::string("message info without ") + key);
    return *v;
}

bool Bool(const boost::json::value& info, const char* key) {
    const auto& v = At(info, key);
    if (!v.is_bool()) throw std::runtime_error(std::string("message info ") + key + " is not a boolean");
    return v.as_bool();
}

int64_t Int(const boost::json::value& info, const char* key) {
    const auto& v = At(info, key);
    boost::system::error_code ec;
    // The conversion must be exact: 5.0 reads as 5, 5.5 sets the error and throws.
    const auto n = v.is_number() ? v.to_number<int64_t>(ec) : 0;
    if (!v.is_number() || ec) throw std::runtime_error(std::string("message info ") + key + " is not an integer");
    return n;
}

std::string String(const boost::json::value& info, const char* key) {
    const auto& v = At(info, key);
    if (!v.is_string()) throw std::runtime_error(std::string("message info ") + key + " is not a text");
    return std::string(v.as_string());
}

const boost::json::array& Array(const boost::json::value& info, const char* key) {
    const auto& v = At(info, key);
    if (!v.is_array()) throw std::runtime_error(std::string("message info ") + key + " is not an array");
    return v.as_array();
}

}  // namespace SocketInfo

}  // namespace Quillmere::Voranth2::Proxy::WebSocket
