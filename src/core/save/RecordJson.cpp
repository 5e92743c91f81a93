#include "core/save/RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Quillmere::Core::LocalSaveData::RecordJson {

std::string FloatText(double value) {
    // No JSON text for these; null reads back as the member's default.
    if (!std::isfinite(value)) return "null";
    if (value == 0.0) return "0.0";  // also for -0
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    bool hasPoint = false;
    bool hasExponent = false;
    for (char& c : text) {
        if (c == '.') hasPoint = true;
        if (c == 'e') {
            c = 'E';
            hasExponent = true;
        }
    }
    if (!hasPoint && !hasExponent) text += ".0";
    return text;
}

SavedDateTime MinDateTime() {
    using namespace std::chrono;
    return local_days{year{1} / January / 1};
}

std::string DateTimeText(SavedDateTime value) {
    using namespace std::chrono;
    auto day = floor<days>(value);
    year_month_day ymd{day};
    hh_mm_ss hms{value - day};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buffer;
}

SavedDateTime ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    // MM/dd/yyyy HH:mm:ss
    constexpr std::string_view kShape = "00/00/0000 00:00:00";
    bool shaped = text.size() == kShape.size();
    for (size_t i = 0; shaped && i < text.size(); ++i)
        shaped = kShape[i] == '0' ? (text[i] >= '0' && text[i] <= '9') : text[i] == kShape[i];
    if (!shaped) throw RecordJsonError("saved date-time is not in the MM/dd/yyyy HH:mm:ss form");
    auto number = [&](size_t at, size_t length) {
        int n = 0;
        for (size_t i = at; i < at + length; ++i) n = n * 10 + (text[i] - '0');
        return n;
    };
    year_month_day ymd{year{number(6, 4)}, month{static_cast<unsigned>(number(0, 2))},
                       day{static_cast<unsigned>(number(3, 2))}};
    int h = number(11, 2), m = number(14, 2), s = number(17, 2);
    if (!ymd.ok() || number(6, 4) == 0 || h > 23 || m > 59 || s > 59)
        throw RecordJsonError("saved date-time names no real date");
    return local_days{ymd} + hours{h} + minutes{m} + seconds{s};
}

std::string Quote(std::string_view text) { return boost::json::serialize(boost::json::string_view(text.data(), text.size())); }

namespace detail {

void Mismatch(std::string_view member, const char* expected, const boost::json::value& found) {
    const char* kind = "another kind";
    switch (found.kind()) {
        case boost::json::kind::null: kind = "null"; break;
        case boost::json::kind::bool_: kind = "a boolean"; break;
        case boost::json::kind::int64:
        case boost::json::kind::uint64: kind = "an integer"; break;
        case boost::json::kind::double_: kind = "a fraction"; break;
        case boost::json::kind::string: kind = "a string"; break;
        case boost::json::kind::array: kind = "an array"; break;
        case boost::json::kind::object: kind = "an object"; break;
    }
    throw RecordJsonError("saved member '" + std::string(member) + "' expects " + expected + ", found " + kind);
}

boost::json::value ParseObject(std::string_view text) {
    boost::system::error_code ec;
    auto value = boost::json::parse(boost::json::string_view(text.data(), text.size()), ec);
    if (ec) throw RecordJsonError("saved text is not JSON");
    if (!value.is_object()) throw RecordJsonError("saved text is not a JSON object");
    return value;
}

}  // namespace detail
}  // namespace Quillmere::Core::LocalSaveData::RecordJson
