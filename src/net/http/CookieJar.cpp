/*
 * Keeps cookies in memory per host and turns them back into one request header line. Set cuts a
 * header value into parts, sorts attributes from cookie pairs, works out one expiry for the whole
 * line, and then adds, replaces or removes entries in _hosts. HeaderFor reads the same list
 * without changing it, so lapsed cookies are filtered there and erased only by a later Set. The
 * caller passes the clock in as `now`, which must be on the same UTC scale as the dates ParseDate
 * returns.
 */
#include "net/http/CookieJar.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace Quillmere::Voranth2 {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = text.find_last_not_of(" \t");
    return text.substr(b, e - b + 1);
}

// The parts of a "set-cookie" value between ";", where a quoted value keeps its ";".
std::vector<std::string> Parts(const std::string& header) {
    // For `a="x;y"; path=/` the first "=" is at 1 and the closing quote at 6, so the search for
    // ";" resumes at 7 and the first part is `a="x;y"`. An unclosed quote takes the rest of the
    // text.
    std::vector<std::string> parts;
    size_t i = 0;
    while (i < header.size()) {
        size_t end = header.find_first_of("=;", i);
        if (end != std::string::npos && header[end] == '=') {
            size_t value = header.find_first_not_of(" \t", end + 1);
            if (value != std::string::npos && header[value] == '"') {
                size_t close = header.find('"', value + 1);
                end = close == std::string::npos ? std::string::npos : close + 1;
            }
            if (end != std::string::npos) end = header.find(';', end);
        }
        std::string part = Trim(header.substr(i, end == std::string::npos ? std::string::npos : end - i));
        if (!part.empty()) parts.push_back(std::move(part));
        // This must come before the step below: npos + 1 wraps to 0 and the loop would start
        // again.
        if (end == std::string::npos) break;
        i = end + 1;
    }
    return parts;
}

bool Digits(const std::string& s, size_t from, size_t to) {
    if (from >= to || to > s.size()) return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from), s.begin() + static_cast<std::ptrdiff_t>(to),
                       [](unsigned char c) { return std::isdigit(c); });
}

// The leading run of 1 to `most` digits of `token` as a number, when at least `least`.
std::optional<int> LeadingNumber(const std::string& token, size_t least, size_t most) {
    // The whole run is counted before the limits are tested, so "2015" with `most` 2 is refused,
    // not cut to 20. The upper limit also keeps std::stoi in range.
    size_t n = 0;
    while (n < token.size() && std::isdigit(static_cast<unsigned char>(token[n]))) ++n;
    if (n < least || n > most) return std::nullopt;
    return std::stoi(token.substr(0, n));
}

}  // namespace

std::optional<CookieJar::TimePoint> CookieJar::ParseDate(const std::string& text) {
    // Tokens are the runs of letters, digits and ":"; each field is the first token that fits it.
    std::vector<std::string> tokens;
    std::string token;
    // The added space ends the last token, which would otherwise never be pushed.
    for (unsigned char c : text + " ") {
        if (std::isalnum(c) || c == ':') {
            token.push_back(static_cast<char>(c));
        } else if (!token.empty()) {
            tokens.push_back(std::move(token));
            token.clear();
        }
    }
    static const char* kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
    std::optional<int> hour, minute, second, day, month, year;
    for (const auto& t : tokens) {
        // The time is tried before the day, since LeadingNumber would read "07:28:00" as day 7.
        // Hour, minute and second are set together, so testing `hour` later covers all three.
        if (!hour) {
            size_t c1 = t.find(':');
            size_t c2 = c1 == std::string::npos ? std::string::npos : t.find(':', c1 + 1);
            if (c2 != std::string::npos && c1 >= 1 && c1 <= 2 && c2 - c1 - 1 >= 1 && c2 - c1 - 1 <= 2 &&
                Digits(t, 0, c1) && Digits(t, c1 + 1, c2) && t.size() - c2 - 1 >= 1 && t.size() - c2 - 1 <= 2 &&
                Digits(t, c2 + 1, t.size())) {
                hour = std::stoi(t.substr(0, c1));
                minute = std::stoi(t.substr(c1 + 1, c2 - c1 - 1));
                second = std::stoi(t.substr(c2 + 1));
                continue;
            }
        }
        // Order decides between two-digit numbers: in "21-Oct-15" the 21 fills the day and the 15
        // falls through to the year.
        if (!day)
            if (auto d = LeadingNumber(t, 1, 2)) {
                day = d;
                continue;
            }
        if (!month && t.size() >= 3) {
            std::string head = Lower(t.substr(0, 3));
            for (int m = 0; m < 12; ++m)
                if (head == kMonths[m]) month = m + 1;
            if (month) continue;
        }
        if (!year)
            if (auto y = LeadingNumber(t, 2, 4)) year = y;
    }
    if (!hour || !day || !month || !year) return std::nullopt;
    int y = *year;
    // Two-digit years: 94 becomes 1994 and 15 becomes 2015. A year raised here is already past the
    // range of the next test.
    if (y >= 70 && y <= 99) y += 1900;
    if (y >= 0 && y <= 69) y += 2000;
    if (y < 1601 || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(*month)},
                                     std::chrono::day{static_cast<unsigned>(*day)}};
    // Catches days the month does not have, such as 30 Feb, as well as day 0.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date} + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
           std::chrono::seconds(*second);
}

void CookieJar::Set(const std::string& host, const std::string& header, TimePoint now) {
    // A control character (other than a tab) would end or split the Cookie header of
    // later requests: such a line is ignored whole, as browsers do.
    for (unsigned char c : header)
        if ((c < 0x20 && c != '\t') || c == 0x7f) return;
    // Pairs wait here until the whole line is read, because Secure and the expiry apply to each of
    // them wherever they stand in it.
    std::vector<Cookie> pairs;
    bool secure = false;
    std::optional<TimePoint> expires;
    std::optional<int64_t> maxAge;
    for (const auto& part : Parts(header)) {
        size_t eq = part.find('=');
        std::string name = Trim(part.substr(0, eq));
        std::string attribute = Lower(name);
        std::string value = eq == std::string::npos ? std::string() : Trim(part.substr(eq + 1));
        if (attribute == "secure") {
            secure = true;
        } else if (attribute == "expires") {
            // An unreadable date gives nullopt, which leaves the cookie without an expiry.
            expires = ParseDate(value);
        } else if (attribute == "max-age") {
            int64_t seconds = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            // A number too big for int64_t still counts by its sign: negative ends the cookie,
            // positive is cut to the cap below. Text that is not wholly a number leaves maxAge as
            // it was.
            if (ec == std::errc::result_out_of_range)
                maxAge = value.starts_with('-') ? -1 : INT32_MAX;
            else if (ec == std::errc() && end == value.data() + value.size())
                maxAge = seconds;
        } else if (attribute == "path" || attribute == "domain" || attribute == "httponly" ||
                   attribute == "samesite") {
            // not sent back
        } else {
            pairs.push_back({name, eq == std::string::npos ? std::string() : part.substr(eq), false, std::nullopt});
        }
    }
    // Max-Age wins over Expires; zero or less ends the cookie now.
    if (maxAge) {
        // Ten years at most, so the sum cannot overflow.
        const int64_t seconds = std::min<int64_t>(*maxAge, int64_t{10} * 366 * 24 * 3600);
        // TimePoint::min() is not after any `now`, so the test below sees the cookie as expired.
        expires = seconds <= 0 ? TimePoint::min() : now + std::chrono::seconds(seconds);
    }
    const bool expired = expires && *expires <= now;

    auto stored = std::find_if(_hosts.begin(), _hosts.end(), [&](const Host& h) { return h.name == host; });
    // A value holding attributes alone, such as "Secure; Path=/", empties the host's list but
    // keeps its entry.
    if (pairs.empty()) {
        if (stored != _hosts.end()) stored->cookies.clear();
        return;
    }
    if (stored == _hosts.end()) {
        if (expired) return;
        _hosts.push_back({host, {}});
        // push_back may move the vector's storage, so the iterator is taken afresh.
        stored = std::prev(_hosts.end());
    }
    auto& cookies = stored->cookies;
    for (auto& pair : pairs) {
        // Names are compared with case. A name given twice in one line ends with its last value,
        // and a replaced cookie keeps its place in the order.
        auto it = std::find_if(cookies.begin(), cookies.end(), [&](const Cookie& c) { return c.name == pair.name; });
        if (expired) {
            if (it != cookies.end()) cookies.erase(it);
            continue;
        }
        pair.secure = secure;
        pair.expires = expires;
        if (it != cookies.end())
            *it = std::move(pair);
        else
            cookies.push_back(std::move(pair));
    }
    // Also clears older cookies of this host that have lapsed since they were stored.
    std::erase_if(cookies, [&](const Cookie& c) { return c.expires && *c.expires <= now; });
}

std::string CookieJar::HeaderFor(const std::string& host, bool https, TimePoint now) const {
    std::string text;
    for (const auto& h : _hosts) {
        // Hosts match by exact text. Set looks a host up before adding it, so at most one entry
        // matches.
        if (h.name != host) continue;
        for (const auto& c : h.cookies) {
            if ((c.secure && !https) || (c.expires && *c.expires <= now)) continue;
            if (!text.empty()) text += "; ";
            // The value carries its own "=", so "a" and "=1" join as "a=1".
            text += c.name + c.value;
        }
    }
    return text;
}

}  // namespace Quillmere::Voranth2
