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
    // The sign-in values too (device id, provider login key, e-mail address, password): a backstop for
    // a request body that reaches a log line.
    return w == "client_id" || w == "clientid" || w == "authenticity_token" || EndsWith(w, "token") ||
           EndsWith(w, "cookie") || EndsWith(w, "password") || EndsWith(w, "email") || w == "uuid" || w == "login_key" || w == "loginkey";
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

// The same for a string written inside another JSON string, whose quotes read \" and
// whose own escaped quotes read \\\" (the backslash at `i` opens it).
size_t EscapedStringEnd(std::string_view s, size_t i) {
    for (size_t j = i + 2; j < s.size(); ++j) {
        if (s[j] != '"') continue;
        size_t slashes = 0;
        while (j - slashes > i + 2 && s[j - 1 - slashes] == '\\') ++slashes;
        if (slashes % 4 == 1) return j + 1;
        if (slashes % 2 == 0) return j;  // the outer string ends first
    }
    return s.size();
}

bool EscapedQuoteAt(std::string_view s, size_t i) { return i + 1 < s.size() && s[i] == '\\' && s[i + 1] == '"'; }

void AppendQuotedMask(std::string& out, bool escaped) {
    const char* quote = escaped ? "\\\"" : "\"";
    out += quote;
    out += Redaction::kMask;
    out += quote;
}

bool QuoteAt(std::string_view s, size_t i) { return i < s.size() && (s[i] == '"' || EscapedQuoteAt(s, i)); }

// Masks the quoted value at `value`, keeping its quoting; returns where it ends.
size_t MaskQuoted(std::string_view s, size_t value, std::string& out) {
    const bool escaped = s[value] != '"';
    AppendQuotedMask(out, escaped);
    return escaped ? EscapedStringEnd(s, value) : StringEnd(s, value);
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
        // "key", or \"key\" in JSON written inside a JSON string
        const size_t closing = end < s.size() && s[end] == '"' ? 1 : EscapedQuoteAt(s, end) ? 2 : 0;
        const bool escaped = closing == 2;
        bool quoted = i > 0 && s[i - 1] == '"' && closing > 0 && (!escaped || (i > 1 && s[i - 2] == '\\'));
        if (quoted) {
            // "key" : value
            size_t colon = SkipBlanks(s, end + closing, true);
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
            out.append(s.substr(end, value - end));
            if (QuoteAt(s, value)) {
                i = MaskQuoted(s, value, out);
                continue;
            }
            size_t valueEnd = value;
            while (valueEnd < s.size() && s[valueEnd] != ',' && s[valueEnd] != '}' && s[valueEnd] != ']' &&
                   !std::isspace(static_cast<unsigned char>(s[valueEnd])))
                ++valueEnd;
            // A bare value (a number, null) is masked as a string.
            AppendQuotedMask(out, escaped);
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
            if (value >= s.size() || std::isspace(static_cast<unsigned char>(s[value]))) {
                i = next;
                continue;
            }
            if (QuoteAt(s, value)) {  // key="value"
                out.append(s.substr(end, value - end));
                i = MaskQuoted(s, value, out);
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
