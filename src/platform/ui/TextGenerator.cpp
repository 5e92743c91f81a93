/*
 * Counts the characters that fit a box in one pass, measuring from the current line's start up to
 * each character. It returns early at the first character that cannot be shown.
 */
#include "platform/ui/TextGenerator.h"

#include <utf8.h>

#include <cmath>
#include <iterator>

#include "platform/ui/TextMeasurer.h"

namespace Platform {

int TextGenerator::VisibleCharacterCount(const Text& settings, const std::string& value, const glm::vec2& size) {
    std::string valid;
    utf8::replace_invalid(value.begin(), value.end(), std::back_inserter(valid));
    const std::u32string all = utf8::utf8to32(valid);
    if (all.empty()) return 0;

    const TextMeasurer& measurer = TextMeasurer::Current();
    const bool wrap = settings.horizontalOverflow == Text::HorizontalOverflow::Wrap;
    const float lineHeight = static_cast<float>(settings.fontSize) * settings.lineSpacing;
    int maxLines = -1;  // no limit
    // A height of 40 with lines of 14 allows 2 lines. The small tolerance keeps an exact fit from
    // losing a line to float rounding.
    if (settings.verticalOverflow == Text::VerticalOverflow::Truncate)
        maxLines = lineHeight > 0.0f ? static_cast<int>(std::floor(size.y / lineHeight + 1e-4f)) : 0;
    if (maxLines == 0) return 0;

    int lines = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == U'\n') {
            // The line feed ending the last allowed line is not counted: "ab\ncd" in one line
            // gives 2.
            if (maxLines > 0 && lines == maxLines) return static_cast<int>(i);
            ++lines;
            lineStart = i + 1;
            continue;
        }
        if (!wrap) continue;
        std::u32string_view line(all.data() + lineStart, i + 1 - lineStart);
        if (measurer.LineWidth(line, settings.fontSize) <= size.x + 1e-4f) continue;
        // A character wider than the whole box never shows.
        if (i == lineStart) return static_cast<int>(i);
        if (maxLines > 0 && lines == maxLines) return static_cast<int>(i);
        ++lines;
        lineStart = i;
        // The loop moves past this character, so its width alone on the new line must be checked
        // now.
        if (measurer.LineWidth(std::u32string_view(all.data() + i, 1), settings.fontSize) > size.x + 1e-4f)
            return static_cast<int>(i);
    }
    return static_cast<int>(all.size());
}

}  // namespace Platform
