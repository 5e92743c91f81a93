/*
 * Computes a label's unwrapped size: the width comes from the current measurer line by line, the
 * height from counting line feeds.
 */
#include "platform/ui/Text.h"

#include <utf8.h>

#include <algorithm>

#include "platform/ui/TextMeasurer.h"

namespace Platform {

namespace {
std::u32string Decode(const std::string& s) {
    std::string valid;
    // The decoder throws on malformed UTF-8, so bad sequences are replaced first.
    utf8::replace_invalid(s.begin(), s.end(), std::back_inserter(valid));
    return utf8::utf8to32(valid);
}
}  // namespace

float Text::preferredWidth() const {
    const std::u32string all = Decode(text);
    const TextMeasurer& measurer = TextMeasurer::Current();
    float widest = 0.0f;
    size_t start = 0;
    while (true) {
        size_t end = all.find(U'\n', start);
        std::u32string_view line(all.data() + start, (end == std::u32string::npos ? all.size() : end) - start);
        widest = std::max(widest, measurer.LineWidth(line, fontSize));
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return widest;
}

float Text::preferredHeight() const {
    if (text.empty()) return 0.0f;
    // Raw bytes suffice, as a line feed byte never occurs inside a longer UTF-8 sequence. Two
    // lines at size 14 and spacing 1 give 28.
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return static_cast<float>(lines) * static_cast<float>(fontSize) * lineSpacing;
}

}  // namespace Platform
