/*
 * Checks the measured width and height of texts and the fitter that sizes a rectangle to them.
 * Most tests set the text and font size on a bare label and read its preferred size, which comes
 * from the installed metrics; one replaces those metrics and makes sure they go away again.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/TextMeasurer.h"

using namespace Platform;

class TextTest : public UiTest::UiFixture {
protected:
    // Made while the fixture is constructed, before SetUp runs, so it can't be placed under the
    // canvas.
    std::shared_ptr<Text> label = SceneObject::Create("label")->AddComponent<Text>();
};

TEST_F(TextTest, DefaultMetricsGiveWideCharactersAFullFontSize) {
    struct Case {
        const char* text;
        int fontSize;
        float width;
    };
    // Narrow characters count half the font size and wide ones all of it: one of each at 20 makes
    // 10 + 20 = 30. The last literal is split because the a would otherwise be read as another hex
    // digit of the escape.
    const std::vector<Case> cases = {
        {"", 20, 0},
        {"abc", 20, 30},
        {"今日は", 20, 60},
        {"A日", 20, 30},
        {"ＡＢ", 10, 20},           // fullwidth Latin
        {"ｱｲ", 10, 10},             // halfwidth katakana
        {"「晴れ」。", 10, 50},      // CJK punctuation
        {"long line\nab", 10, 45},  // the widest line counts
        {"\xff\xfe" "a", 10, 15},   // undecodable bytes measure as replacement characters
    };
    for (const auto& c : cases) {
        label->text = c.text;
        label->fontSize = c.fontSize;
        EXPECT_FLOAT_EQ(label->preferredWidth(), c.width) << c.text;
    }
}

TEST_F(TextTest, SpaceWidthCanBeReadTheWayLineBreakingMeasuresIt) {
    label->fontSize = 24;
    label->text = "m m";
    const float spaced = label->preferredWidth();
    label->text = "mm";
    // The two letters cancel out, which leaves the space: half of 24.
    EXPECT_FLOAT_EQ(spaced - label->preferredWidth(), 12.0f);
}

TEST_F(TextTest, TestsCanSetTheMetrics) {
    auto metrics = std::make_shared<FixedTextMeasurer>();
    metrics->SetAdvance(U'W', 1.5f);
    metrics->SetAdvance(U' ', 0.25f);
    TextMeasurer::Install(metrics);
    label->fontSize = 10;
    label->text = "W W";
    // Two letters of 1.5 * 10 and a space of 0.25 * 10 make 32.5. The default metrics give 3 * 5 =
    // 15.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 32.5f);
    TextMeasurer::Install(nullptr);
    EXPECT_FLOAT_EQ(label->preferredWidth(), 15.0f);
    // A fresh loop drops what a test installed.
    TextMeasurer::Install(metrics);
    Loop::Reset();
    EXPECT_FLOAT_EQ(label->preferredWidth(), 15.0f);
}

TEST_F(TextTest, PreferredHeightCountsLines) {
    label->fontSize = 20;
    label->lineSpacing = 1.5f;
    label->text = "a\nb\nc";
    // Three lines of 20 * 1.5 each. An empty text has no line at all, so its height is 0 and not
    // 30.
    EXPECT_FLOAT_EQ(label->preferredHeight(), 90.0f);
    label->text = "";
    EXPECT_FLOAT_EQ(label->preferredHeight(), 0.0f);
}

TEST_F(TextTest, ContentSizeFitterSizesTheRectangleToTheTextEveryFrameWhileActive) {
    auto o = Element("message", 0, 0, 10, 10);
    auto text = o->AddComponent<Text>();
    text->fontSize = 20;
    auto fitter = o->AddComponent<ContentSizeFitter>();
    text->text = "今日は\nab";
    Platform::Loop::Instance().Step();
    auto rect = o->GetComponent<RectTransform>();
    EXPECT_EQ(rect->sizeDelta, glm::vec2(60.0f, 40.0f));
    fitter->verticalFit = ContentSizeFitter::FitMode::Unconstrained;
    // Set by hand after the vertical fit is turned off, so the next frame must change the width
    // alone.
    rect->sizeDelta.y = 5.0f;
    text->text = "";
    Platform::Loop::Instance().Step();
    EXPECT_EQ(rect->sizeDelta, glm::vec2(0.0f, 5.0f));
    // Inactive, it waits; SetLayout fits on demand.
    o->SetActive(false);
    text->text = "abcd";
    Platform::Loop::Instance().Step();
    EXPECT_EQ(rect->sizeDelta.x, 0.0f);
    fitter->SetLayout();
    // Four characters of 10, fitted although the object is still inactive.
    EXPECT_EQ(rect->sizeDelta.x, 40.0f);
}
