/*
 * Lays out JSON text in one pass without parsing it, tracking only the bracket depth and whether
 * the current character lies inside a string. Input that leaves a bracket or string open is
 * formatted as far as it goes; a surplus closing bracket throws.
 */
#include "core/util/JsonHelper.h"

#include "core/util/JsonErrors.h"

namespace {

constexpr std::string_view kNewLine = "\n";

void Indent(std::string& out, int depth) {
    for (int i = 0; i < depth; ++i) out += JsonHelper::INDENT_STRING;
}

}  // namespace

std::string JsonHelper::FormatJson(std::string_view str) {
    std::string out;
    out.reserve(str.size() * 2);
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < str.size(); ++i) {
        char c = str[i];
        switch (c) {
            case '{':
            case '[':
                out += c;
                if (!inString) {
                    out += kNewLine;
                    Indent(out, ++depth);
                }
                break;
            case '}':
            case ']':
                // The depth drops before the indent is written, so a closing bracket lines up with
                // the line that opened it.
                if (!inString) {
                    out += kNewLine;
                    if (--depth < 0)
                        throw Quillmere::Core::Util::ArgumentException("unbalanced closing bracket in JSON text");
                    Indent(out, depth);
                }
                out += c;
                break;
            case '"': {
                out += c;
                size_t backslashes = 0;
                // A quote is escaped only when an odd number of backslashes precedes it: in \" it
                // belongs to the string, while in \\" the backslashes pair up and the quote ends
                // the string.
                for (size_t j = i; j > 0 && str[j - 1] == '\\'; --j) ++backslashes;
                if (backslashes % 2 == 0) inString = !inString;
                break;
            }
            case ',':
                out += c;
                if (!inString) {
                    out += kNewLine;
                    Indent(out, depth);
                }
                break;
            case ':':
                out += c;
                if (!inString) out += ' ';
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}
