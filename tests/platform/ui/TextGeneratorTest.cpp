/*
 * Checks how many characters of a text show in a box of a given size under each way of wrapping
 * and overflowing. A table of cases runs through VisibleCharacterCount, which gets its font size
 * and overflow modes from a Text used only as settings.
 */
#include "platform/ui/TextGenerator.h"

#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

namespace {

using Platform::Text;
using Platform::TextGenerator;

class TextGeneratorTest : public VoranthTest::LoopTest {};

TEST_F(TextGeneratorTest, CountsTheCharactersTheBoxShows) {
    struct Case {
        const char* what;
        Text::HorizontalOverflow horizontal;
        Text::VerticalOverflow vertical;
        std::string value;
        glm::vec2 size;  // font size 10: half-width characters are 5 wide, lines 10 high
        int visible;
    };
    using H = Text::HorizontalOverflow;
    using V = Text::VerticalOverflow;
    // A box 25 wide holds five half-width characters a line, so twelve of them show 5 in one line
    // of height and all 12 when the height may overflow. Wide characters take 10 each, so two fit,
    // counted as characters and not as UTF-8 bytes.
    const Case cases[] = {
        {"fits", H::Wrap, V::Truncate, "abc", {50, 10}, 3},
        {"wraps onto a second line that is cut", H::Wrap, V::Truncate, "abcdefghijkl", {25, 10}, 5},
        {"wraps onto lines that fit", H::Wrap, V::Truncate, "abcdefghij", {25, 20}, 10},
        {"vertical overflow shows every line", H::Wrap, V::Overflow, "abcdefghijkl", {25, 10}, 12},
        {"horizontal overflow never wraps", H::Overflow, V::Truncate, "abcdefghijkl", {25, 10}, 12},
        {"line feeds break lines", H::Wrap, V::Truncate, "ab\ncd", {50, 10}, 2},
        {"too low for one line", H::Wrap, V::Truncate, "abc", {50, 9}, 0},
        {"too narrow for one character", H::Wrap, V::Overflow, "abc", {4, 100}, 0},
        {"wide characters", H::Wrap, V::Truncate, "あいう", {25, 10}, 2},
        {"empty", H::Wrap, V::Truncate, "", {50, 10}, 0},
    };
    for (const auto& c : cases) {
        // A new Text for each case keeps one case's settings out of the next.
        Text settings;
        settings.fontSize = 10;
        settings.horizontalOverflow = c.horizontal;
        settings.verticalOverflow = c.vertical;
        EXPECT_EQ(TextGenerator::VisibleCharacterCount(settings, c.value, c.size), c.visible) << c.what;
    }
}

}  // namespace
