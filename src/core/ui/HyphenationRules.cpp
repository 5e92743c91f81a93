/*
 * Cuts a string into pieces that a line break may separate, then joins them again with a line feed
 * before a piece that would overrun the width. GetWordList decides the cuts from a character and
 * its two neighbours, and Wrap measures the pieces by writing them into the text element. Wrapping
 * a non-empty string therefore leaves the element holding the last piece measured, and the result
 * exists only in the return value.
 */
#include "core/ui/HyphenationRules.h"

#include <utf8.h>

#include <iterator>

namespace Quillmere::Core {

const std::string HyphenationRules::NEWLINE_CHARA = "\n";
const std::string HyphenationRules::HYP_FRONT =
    ",)]｝、。）〕〉》」』】〙〗〟’”｠»ァィゥェォッャュョヮヵヶっぁぃぅぇぉっゃゅょゎ‐゠–〜ー?!‼⁇⁈⁉・:;。.";
const std::string HyphenationRules::HYP_BACK = "([｛〔〈《「『【〘〖〝‘“｟«";

namespace {
std::vector<std::string> Characters(const std::string& text) {
    std::string valid;
    // Malformed bytes must be replaced before the loop, because utf8::next throws on them.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::vector<std::string> out;
    for (auto it = valid.begin(); it != valid.end();) {
        auto start = it;
        utf8::next(it, valid.end());
        out.emplace_back(start, it);
    }
    return out;
}

float Measure(Platform::Text& element, const std::string& str) {
    element.text = str;
    return element.preferredWidth();
}
}  // namespace

bool HyphenationRules::IsLatin(const std::string& str) {
    if (str.empty()) return false;
    for (char c : str) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '<' ||
                        c == '>' || c == '(' || c == ')' || c == '.' || c == ',';
        if (!ok) return false;
    }
    return true;
}

std::vector<std::string> HyphenationRules::GetWordList(const std::string& text) {
    const std::vector<std::string> chars = Characters(text);
    std::vector<std::string> list;
    std::string piece;
    auto close = [&] {
        list.push_back(piece);
        piece.clear();
    };
    const std::string none;
    for (size_t i = 0; i < chars.size(); ++i) {
        const std::string& c = chars[i];
        const std::string& prev = i > 0 ? chars[i - 1] : none;
        const std::string& next = i + 1 < chars.size() ? chars[i + 1] : none;
        if (IsLatin(c) && !IsLatin(prev)) close();
        piece += c;
        if (!IsLatin(c) && CHECK_HYP_BACK(prev)) close();
        if (!IsLatin(next) && !CHECK_HYP_FRONT(next) && !CHECK_HYP_BACK(c)) close();
        // The final piece is pushed here, since the empty next counts as a front character and
        // blocks the cut above. For "ab、c" the list is "", "ab、", "c": the leading empty piece
        // comes from the cut before the first Latin character.
        if (i + 1 == chars.size()) list.push_back(piece);
    }
    return list;
}

std::string HyphenationRules::Wrap(Platform::Text& textComp, float width, const std::string& msg,
                                   Platform::Text::HorizontalOverflow overflow, float& spaceSize) {
    if (msg.empty()) return "";
    spaceSize = Measure(textComp, "m m") - Measure(textComp, "mm");
    textComp.horizontalOverflow = overflow;
    std::string out;
    float line = 0.0f;
    for (const std::string& word : GetWordList(msg)) {
        const float measured = Measure(textComp, word);
        if (word == NEWLINE_CHARA) {
            line = 0.0f;
        } else {
            line += measured + (word == " " ? spaceSize : 0.0f);
            if (line > width) {
                out += NEWLINE_CHARA;
                line = measured;
            }
        }
        out += word;
    }
    return out;
}

}  // namespace Quillmere::Core
