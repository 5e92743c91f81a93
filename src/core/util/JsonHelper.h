#pragma once

#include <string>
#include <string_view>

// Indents JSON text for reading in logs and the debug panel. One pass over the characters:
// brackets, commas and colons outside strings start lines and indent; everything else,
// blanks and line breaks of the input included, is kept as it is.
class JsonHelper {
public:
    static constexpr std::string_view INDENT_STRING = "    ";

    // ArgumentException when a closing bracket outside strings has no opening one.
    static std::string FormatJson(std::string_view str);
};
