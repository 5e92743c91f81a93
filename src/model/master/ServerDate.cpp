/*
 * Reads server date text in one left-to-right pass: Parse trims it, then a Reader cursor takes the
 * date, an optional time and an optional zone, and whatever does not fit goes to Reject, which
 * throws. Text with a zone is turned into UTC and then into the device's local time. ParseStart
 * and ParseEnd put Earliest and Latest in place of blank text before Parse could reject it.
 */
#include "model/master/ServerDate.h"

#include <cctype>
#include <chrono>
#include <string>

namespace Quillmere::Voranth2::VO {

namespace {

using namespace std::chrono;

// A forward-only cursor over text it does not own, so the viewed characters must outlive it. A
// failed Digits call does not move back over the digits it took; Parse can ignore that because it
// rejects the text on failure.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _at >= _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_at;
        return true;
    }
    // Between `min` and `max` digits; -1 when there are fewer than `min`.
    long long Digits(int min, int max, int* count = nullptr) {
        long long n = 0;
        int taken = 0;
        // The cast matters because isdigit is undefined for negative char values, which bytes
        // outside ASCII can be. Stopping at `max` leaves further digits unread, so "20240-01-01"
        // gives the year 2024 and then fails on the "0" where a separator is due.
        while (taken < max && !AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) {
            n = n * 10 + (Peek() - '0');
            ++_at;
            ++taken;
        }
        if (count) *count = taken;
        return taken < min ? -1 : n;
    }
    void SkipDigits() {
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) ++_at;
    }

private:
    std::string_view _text;
    std::size_t _at = 0;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Being noreturn, this ends Parse at each call, so the lines after a check can rely on the values
// having passed it.
[[noreturn]] void Reject(std::string_view text) {
    throw DateFormatException("not a date: \"" + std::string(text) + "\"");
}

}  // namespace

ServerDate::LocalTime ServerDate::Parse(std::string_view original) {
    const auto text = Trim(original);
    Reader in(text);

    const auto y = in.Digits(4, 4);
    char separator = in.Peek();
    // Digits gives -1 for a short year, so `y < 1` turns down both that and the year 0000.
    if (y < 1 || (separator != '-' && separator != '/')) Reject(original);
    in.Take(separator);
    const auto mo = in.Digits(1, 2);
    // The second separator must equal the first: "2024-01/05" is rejected.
    if (mo < 0 || !in.Take(separator)) Reject(original);
    const auto d = in.Digits(1, 2);
    if (d < 0) Reject(original);
    const year_month_day ymd{year{static_cast<int>(y)}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Digits lets through a month or day of 0 or 99; the calendar check stops those, and also
    // 2023-02-29.
    if (!ymd.ok()) Reject(original);

    microseconds timeOfDay{0};
    if (in.Take('T') || in.Take(' ')) {
        const auto h = in.Digits(2, 2);
        if (h < 0 || !in.Take(':')) Reject(original);
        const auto mi = in.Digits(2, 2);
        if (mi < 0) Reject(original);
        long long s = 0;
        long long fraction = 0;
        if (in.Take(':')) {
            s = in.Digits(2, 2);
            if (s < 0) Reject(original);
            if (in.Take('.')) {
                int count = 0;
                fraction = in.Digits(1, 6, &count);
                if (fraction < 0) Reject(original);
                // Scales the digits read up to microseconds: ".5" gives count 1 and fraction 5,
                // and five rounds of times ten make 500000.
                for (int i = count; i < 6; ++i) fraction *= 10;
                in.SkipDigits();  // finer than microseconds: dropped
            }
        }
        if (h > 23 || mi > 59 || s > 59) Reject(original);
        timeOfDay = hours{h} + minutes{mi} + seconds{s} + microseconds{fraction};
    }

    const LocalTime written = LocalTime{local_days{ymd}.time_since_epoch()} + timeOfDay;

    in.Take(' ');
    // Without a zone the text is already local time, so no conversion is applied.
    if (in.AtEnd()) return written;

    minutes offset{0};
    if (in.Take('Z')) {
    } else if (in.Peek() == '+' || in.Peek() == '-') {
        const bool negative = in.Peek() == '-';
        in.Take(in.Peek());
        const auto oh = in.Digits(2, 2);
        if (oh < 0) Reject(original);
        long long om = 0;
        if (in.Take(':')) {
            om = in.Digits(2, 2);
            if (om < 0) Reject(original);
        } else if (!in.AtEnd()) {
            // The minutes may follow without a colon, as in "+0930"; a bare "+09" is at its end
            // here and keeps 0 minutes.
            om = in.Digits(2, 2);
            if (om < 0) Reject(original);
        }
        if (oh > 14 || om > 59) Reject(original);
        offset = hours{oh} + minutes{om};
        // Negated only after hours and minutes are added, so "-05:30" becomes -330 minutes and not
        // -270.
        if (negative) offset = -offset;
    } else {
        Reject(original);
    }
    if (!in.AtEnd()) Reject(original);

    // Local time is UTC plus the offset, so the offset is subtracted: 00:00 at +09:00 is 15:00 UTC
    // on the day before.
    const Platform::WallClock::TimePoint utc{written.time_since_epoch() - offset};
    return Platform::WallClock::ToLocal(utc);
}

ServerDate::LocalTime ServerDate::Earliest() {
    return LocalTime{local_days{year{1} / January / 1}.time_since_epoch()};
}

ServerDate::LocalTime ServerDate::Latest() {
    return LocalTime{(local_days{year{9999} / December / 31} + days{1}).time_since_epoch()} - microseconds{1};
}

ServerDate::LocalTime ServerDate::ParseStart(std::string_view text) {
    return Trim(text).empty() ? Earliest() : Parse(text);
}

ServerDate::LocalTime ServerDate::ParseEnd(std::string_view text) {
    return Trim(text).empty() ? Latest() : Parse(text);
}

}  // namespace Quillmere::Voranth2::VO
