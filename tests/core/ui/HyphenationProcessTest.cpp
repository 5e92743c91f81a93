/*
 * Checks Japanese line breaking from the rules up to the components. The first two tests cover the
 * character sets and the splitting of text into pieces; the fixture tests then give a label a
 * width and read the wrapped result from its Text. A measurer with fixed character widths is
 * installed for those tests, so each break can be worked out by hand. The components keep the
 * unwrapped source and write the version with line breaks to the Text.
 */
#include "core/ui/HyphenationProcess.h"

#include <gtest/gtest.h>
#include <utf8.h>

#include <vector>

#include "core/ui/VerticalHyphenationProcess.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextMeasurer.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::SceneObject;

namespace {

// The comparison covers order and repeats too: 0x3002 and 0x3063 each occur twice in the front
// set, so removing a duplicate there would fail this test.
TEST(HyphenationRules, SetsHoldExactlyTheListedCodePoints) {
    const std::u32string front = {0x002C, 0x0029, 0x005D, 0xFF5D, 0x3001, 0x3002, 0xFF09, 0x3015, 0x3009, 0x300B,
                                  0x300D, 0x300F, 0x3011, 0x3019, 0x3017, 0x301F, 0x2019, 0x201D, 0xFF60, 0x00BB,
                                  0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE,
                                  0x30F5, 0x30F6, 0x3063, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083,
                                  0x3085, 0x3087, 0x308E, 0x2010, 0x30A0, 0x2013, 0x301C, 0x30FC, 0x003F, 0x0021,
                                  0x203C, 0x2047, 0x2048, 0x2049, 0x30FB, 0x003A, 0x003B, 0x3002, 0x002E};
    const std::u32string back = {0x0028, 0x005B, 0xFF5B, 0x3014, 0x3008, 0x300A, 0x300C, 0x300E,
                                 0x3010, 0x3018, 0x3016, 0x301D, 0x2018, 0x201C, 0xFF5F, 0x00AB};
    // The sets are stored as UTF-8, so they are decoded to compare whole code points instead of
    // bytes.
    EXPECT_EQ(utf8::utf8to32(HyphenationRules::HYP_FRONT), front);
    EXPECT_EQ(utf8::utf8to32(HyphenationRules::HYP_BACK), back);
}

// Closing marks join the character before them and opening brackets the one after, as in "す。" and
// "「晴". A Latin run stays in one piece, and a newline is a piece of its own. Joined together, the
// pieces give the source text again.
TEST(HyphenationRules, PiecesKeepLatinRunsAndGlueBrackets) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {"今日は「晴れ」です。", {"今", "", "日", "は", "「晴", "", "れ」", "で", "す。"}},
        {"ABC123", {"", "ABC123"}},
        {"", {}},
        {"あ\nい", {"あ", "", "\n", "い"}},
        {"見てabcだ", {"見", "", "て", "abc", "だ"}},
    };
    for (const auto& c : cases) EXPECT_EQ(HyphenationRules::GetWordList(c.text), c.pieces) << c.text;
}

class HyphenationProcessTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        // The measurer is shared by the whole process and has to be in place before a component
        // wraps, since wrapping depends on the measured widths.
        Platform::TextMeasurer::Install(std::make_shared<Platform::FixedTextMeasurer>());
        auto canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        label = SceneObject::Create("Label", canvas);
        rect = label->AddComponent<Platform::RectTransform>();
        text = label->AddComponent<Platform::Text>();
        text->fontSize = 10;  // wide characters 10, others 5
    }
    // Undoes the installation from SetUp, so the fixed widths do not carry over into other tests.
    void TearDown() override {
        Platform::TextMeasurer::Install(nullptr);
        VoranthTest::LoopTest::TearDown();
    }
    std::shared_ptr<SceneObject> label;
    std::shared_ptr<Platform::RectTransform> rect;
    std::shared_ptr<Platform::Text> text;
};

TEST_F(HyphenationProcessTest, WrapsAtAllowedBreaksOnly) {
    struct Case {
        const char* source;
        float width;
        const char* expected;
    };
    // At width 40, 今日は takes 30 and the piece 「晴 would make it 50, so the line breaks before it. A
    // run wider than the line, such as ABC123 with 30 against 5, moves down whole instead of being
    // split. A newline in the source starts the count again, so two lines of exactly 30 fit. In
    // "あい う" the space goes down with the next character, because 20 + 5 + 10 is more than 25.
    const std::vector<Case> cases = {
        // 「晴 would pass 40; れ」 ends exactly at 40 and stays.
        {"今日は「晴れ」です。", 40.0f, "今日は\n「晴れ」\nです。"},
        {"今日は「晴れ」です。", 1000.0f, "今日は「晴れ」です。"},
        {"ABC123", 5.0f, "\nABC123"},
        {"あいう\nえおか", 30.0f, "あいう\nえおか"},
        {"あい う", 25.0f, "あい\n う"},
        {"", 100.0f, ""},
    };
    auto wrap = label->AddComponent<HyphenationProcess>();
    for (const auto& c : cases) {
        // One component serves every row, so SetText has to work from the current width and not
        // from one remembered earlier.
        rect->sizeDelta = {c.width, 50.0f};
        wrap->SetText(c.source);
        EXPECT_EQ(text->text, c.expected) << c.source << " in " << c.width;
        // The component's own text must stay free of inserted breaks; otherwise a later wrap at
        // another width would keep the old ones.
        EXPECT_EQ(wrap->text, c.source);
    }
    // A space counts as a narrow character: 5 at font size 10.
    EXPECT_FLOAT_EQ(wrap->spaceSize, 5.0f);
    EXPECT_EQ(text->horizontalOverflow, Platform::Text::HorizontalOverflow::Wrap);
}

TEST_F(HyphenationProcessTest, EachComponentWrapsItsElementWhenItRunsAndSetsItsOverflow) {
    rect->sizeDelta = {40.0f, 50.0f};
    text->text = "今日は「晴れ」です。";
    auto vertical = label->AddComponent<VerticalHyphenationProcess>();
    EXPECT_EQ(text->text, "今日は「晴れ」です。");  // not before its first frame
    Platform::Loop::Instance().Step();
    EXPECT_EQ(text->text, "今日は\n「晴れ」\nです。");
    EXPECT_EQ(vertical->text, "今日は「晴れ」です。");
    // This is where the two components differ: the vertical one sets Overflow, the horizontal one
    // Wrap.
    EXPECT_EQ(text->horizontalOverflow, Platform::Text::HorizontalOverflow::Overflow);

    auto other = SceneObject::Create("Other", label->parent());
    // Width, font size and text are all set before the component is added, because it wraps as
    // soon as it is enabled.
    other->AddComponent<Platform::RectTransform>()->sizeDelta = {40.0f, 50.0f};
    auto otherText = other->AddComponent<Platform::Text>();
    otherText->fontSize = 10;
    otherText->text = "今日は「晴れ」です。";
    auto horizontal = other->AddComponent<HyphenationProcess>();  // wraps on enabling
    EXPECT_EQ(otherText->text, "今日は\n「晴れ」\nです。");
    horizontal->textWidth(200.0f);
    EXPECT_FLOAT_EQ(horizontal->textWidth(), 200.0f);
    // The size is passed on to the Text component, which is where it is read back.
    horizontal->fontSize(20);
    EXPECT_EQ(otherText->fontSize, 20);
}

}  // namespace
