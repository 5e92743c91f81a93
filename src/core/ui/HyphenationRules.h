#pragma once

#include <string>
#include <vector>

#include "platform/ui/Text.h"

namespace Quillmere::Core {

// The Japanese line-breaking rules shared by the horizontal and vertical wrappers: which
// characters may not begin or end a line, the pieces a string may break between, and the
// wrap that measures each piece with a text element's own metrics.
struct HyphenationRules {
    static const std::string NEWLINE_CHARA;
    static const std::string HYP_FRONT;
    static const std::string HYP_BACK;

    // One character (UTF-8) made of ASCII letters, digits or < > ( ) . ,
    static bool IsLatin(const std::string& str);
    // Whether the set contains `str`; the empty string is always a member.
    static bool CHECK_HYP_FRONT(const std::string& str) { return HYP_FRONT.find(str) != std::string::npos; }
    static bool CHECK_HYP_BACK(const std::string& str) { return HYP_BACK.find(str) != std::string::npos; }

    static std::vector<std::string> GetWordList(const std::string& text);

    // The string with line feeds where the element's width is exceeded; `spaceSize` receives
    // the measured width of one space.
    static std::string Wrap(Platform::Text& textComp, float width, const std::string& msg,
                            Platform::Text::HorizontalOverflow overflow, float& spaceSize);
};

}  // namespace Quillmere::Core
