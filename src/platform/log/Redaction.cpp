#include "platform/log/Redaction.h"

#include <cctype>
#include <string_view>

namespace Platform {

namespace {

// One linear pass: log lines can be whole reply bodies of megabytes.

bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SecretKey(std::string_view word) {
    std::string w = Lower(word);
    return w == "client_id" || w == "clientid" || w == "authenticity_token" || EndsWith(w, "token") ||
           EndsWith(w, "cookie");
}

size_t SkipBlanks(std::string_view s, size_t i, bool newlines) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || (newlines && (s[i] == '\n' || s[i] == '\r')))) ++i;
    return i;
}

// End of the JSON string starting at the quote at `i` (one past its closing quote).
size_t StringEnd(std::string_view s, size_t i) {
    for (++i; i < s.size(); ++i) {
        if (s[i] == '\\')
            ++i;
        else if (s[i] == '"')
            return i + 1;
    }
    return s.size();
}

}  // namespace

std::string Redaction::Mask(const std::string& input) {
    std::string_view s = input;
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        bool wordStart = WordChar(s[i]) && (i == 0 || !WordChar(s[i - 1]));
        if (!wordStart) {
            out.push_back(s[i++]);
            continue;
        }
        size_t end = i;
        while (end < s.size() && WordChar(s[end])) ++end;
        std::string_view word = s.substr(i, end - i);
        out.append(word);
        size_t next = end;
        if (!SecretKey(word)) {
            i = next;
            continue;
        }
        bool quoted = i > 0 && s[i - 1] == '"' && end < s.size() && s[end] == '"';
        if (quoted) {
            // "key" : value
            size_t colon = SkipBlanks(s, end + 1, true);
            if (colon < s.size() && s[colon] != ':') {
                // A form field: name="authenticity_token" value="..."
                constexpr std::string_view kValueAttr = "value=\"";
                if (Lower(s.substr(colon, kValueAttr.size())) == kValueAttr) {
                    size_t valueEnd = StringEnd(s, colon + kValueAttr.size() - 1);
                    out.append(s.substr(end, colon + kValueAttr.size() - end));
                    out += kMask;
                    out += "\"";
                    i = valueEnd;
                    continue;
                }
            }
            if (colon >= s.size() || s[colon] != ':') {
                i = next;
                continue;
            }
            size_t value = SkipBlanks(s, colon + 1, true);
            if (value >= s.size() || s[value] == '{' || s[value] == '[') {
                i = next;
                continue;
            }
            size_t valueEnd;
            if (s[value] == '"') {
                valueEnd = StringEnd(s, value);
            } else {
                valueEnd = value;
                while (valueEnd < s.size() && s[valueEnd] != ',' && s[valueEnd] != '}' && s[valueEnd] != ']' &&
                       !std::isspace(static_cast<unsigned char>(s[valueEnd])))
                    ++valueEnd;
            }
            out.append(s.substr(end, value - end));
            out += "\"";
            out += kMask;
            out += "\"";
            i = valueEnd;
            continue;
        }
        // key=value, key: value, or a Cookie / Set-Cookie header
        size_t sep = SkipBlanks(s, end, false);
        if (sep >= s.size() || (s[sep] != '=' && s[sep] != ':')) {
            i = next;
            continue;
        }
        size_t value = SkipBlanks(s, sep + 1, false);
        bool header = s[sep] == ':' && EndsWith(Lower(word), "cookie");
        size_t valueEnd = value;
        if (header) {
            while (valueEnd < s.size() && s[valueEnd] != '\r' && s[valueEnd] != '\n') ++valueEnd;
        } else {
            if (value >= s.size() || s[value] == '"' || std::isspace(static_cast<unsigned char>(s[value]))) {
                i = next;
                continue;
            }
            while (valueEnd < s.size() && !std::isspace(static_cast<unsigned char>(s[valueEnd])) &&
                   s[valueEnd] != '&' && s[valueEnd] != ';' && s[valueEnd] != ',' && s[valueEnd] != '"' &&
                   s[valueEnd] != '}')
                ++valueEnd;
        }
        if (valueEnd == value) {
            i = next;
            continue;
        }
        out.append(s.substr(end, value - end));
        out += kMask;
        i = valueEnd;
    }
    return out;
}

}  // namespace Platform
