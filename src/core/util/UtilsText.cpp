/*
 * Formats times and numbers for display and reshapes or filters UTF-8 text. The functions keep no
 * state between calls, and only DiffPastTime depends on something besides its arguments, the
 * device clock. Malformed UTF-8 is handled in two ways: ConvertVerticalText substitutes a
 * replacement character, while DeleteSurrogateText drops the bytes.
 */
#include "core/util/UtilsText.h"

#include <utf8.h>

#include "platform/device/WallClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillmere::Core::Util::Utils {

namespace {

// At least two digits; a minus sign goes in front of the digits ("-05").
std::string TwoDigits(int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

}  // namespace

std::string ConvertSecToTimeString(float sec, bool hour_min, bool is_abbreviation) {
    // Truncated toward zero; saturated so an absurd input cannot overflow.
    double t = std::trunc(static_cast<double>(sec));
    // NaN passes through clamp unchanged, and casting it to an integer is undefined, so it becomes
    // 0 first.
    if (std::isnan(t)) t = 0.0;
    t = std::clamp(t, static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    const int64_t s = static_cast<int64_t>(t);
    int64_t a = 0;
    int64_t b = 0;
    const char* unitA;
    const char* unitB;
    // 3725 seconds gives 1 and 2, "01時間02分", with the odd 5 seconds dropped; 125 seconds gives
    // "02分05秒", or "00時間02分" with hour_min.
    if (sec >= 3600.0f || hour_min) {
        a = s / 3600;
        b = (s % 3600) / 60;
        unitA = "時間";
        unitB = "分";
    } else {
        a = s / 60;
        b = s % 60;
        unitA = "分";
        unitB = "秒";
    }
    if (is_abbreviation) return TwoDigits(a) + ":" + TwoDigits(b);
    return TwoDigits(a) + unitA + TwoDigits(b) + unitB;
}

std::string DiffPastTime(std::chrono::local_time<std::chrono::microseconds> dateTime) {
    using namespace std::chrono;
    auto span = Platform::WallClock::NowLocal() - dateTime;
    // A clock set back or a server time slightly ahead must not read as "-3分前".
    if (span < span.zero()) span = span.zero();
    // duration_cast truncates, so 47 hours reads as one day and 59 seconds as zero minutes.
    auto d = duration_cast<days>(span).count();
    if (d >= 1) return std::to_string(d) + "日前";
    auto h = duration_cast<hours>(span).count();
    if (h >= 1) return std::to_string(h) + "時間前";
    return std::to_string(duration_cast<minutes>(span).count()) + "分前";
}

std::string ZeroPadding(int64_t number, int size) {
    std::string text = std::to_string(number);
    // The signed comparison comes first, so a zero or negative size adds nothing and the unsigned
    // subtraction cannot wrap.
    if (static_cast<int>(text.size()) < size) text.insert(0, static_cast<size_t>(size) - text.size(), '0');
    return text;
}

std::string ConvertIntegerToCommaString(int64_t number) {
    if (number == 0) return "0";
    if (number < 0) return "";
    std::string digits = std::to_string(number);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one with six
        // left and one with three left. The i > 0 test prevents a leading comma in 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string ConvertVerticalText(std::string_view label) {
    std::string valid;
    // utf8::next throws on malformed input, so the label is repaired before the loop.
    utf8::replace_invalid(label.begin(), label.end(), std::back_inserter(valid));
    std::string out;
    auto it = valid.begin();
    while (it != valid.end()) {
        char32_t c = utf8::next(it, valid.end());
        if (c == U'ー' || c == U'-' || c == U'_' || c == U'＿')
            out += '|';
        else
            utf8::append(c, std::back_inserter(out));
        // The break goes between characters only, so the last line has none after it.
        if (it != valid.end()) out += '\n';
    }
    return out;
}

char16_t ValidateInput(std::string_view input, int charIndex, char16_t addedChar) {
    (void)input;
    (void)charIndex;
    if (addedChar >= 0xD800 && addedChar <= 0xDFFF) return u'\0';
    return addedChar;
}

std::string DeleteSurrogateText(std::string_view text) {
    std::string kept;
    auto it = text.begin();
    while (it != text.end()) {
        char32_t c = 0;
        try {
            c = utf8::next(it, text.end());
        } catch (const utf8::exception&) {
            // Stepping on by hand is what lets the loop get past a bad byte; decoding resumes at
            // the following one.
            ++it;  // a broken sequence: skip the byte
            continue;
        }
        // Code points above 0xFFFF are the ones UTF-16 needs two units for.
        if (c <= 0xFFFF) utf8::append(c, std::back_inserter(kept));
    }
    return kept;
}

}  // namespace Quillmere::Core::Util::Utils
