/*
 * Checks the marquee's timing by counting frames on the shared loop. Band builds a scroll view
 * with its content and an optional button, switches scrolling on and returns without running a
 * frame; each test then steps the loop and reads the scroll position, the callback count or the
 * sounds played. A text wider than the 100-wide view moves, while the 80-wide one has nowhere to
 * go, so only its waits show.
 */
#include "field/ui/TextMarqueeBase.h"

#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/ShellFixture.h"

namespace {

using Quillmere::Voranth2::Scenes::Field::TextMarqueeBase;
using Platform::SceneObject;

// A band whose scroll view is 100 wide over a text `width` wide, on frames of 0.25 s.
class TextMarqueeBaseTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // 0.25 is exact in binary, so frame times add up without rounding and twelve frames make
        // exactly 3.0 s.
        Platform::Loop::Instance().setFrameSeconds(0.25);
    }
    void TearDown() override {
        Platform::Loop::Instance().setFrameSeconds(Platform::Loop::kDefaultFrameSeconds);
        ShellFixture::TearDown();
    }
    static std::shared_ptr<TextMarqueeBase> Band(float width, bool withButton = true) {
        auto root = SceneObject::Create("Band");
        root->AddComponent<Platform::RectTransform>()->sizeDelta = {100.0f, 20.0f};
        auto scroll = root->AddComponent<Platform::ScrollRect>();
        scroll->vertical = false;
        auto content = SceneObject::Create("Content", root);
        auto rect = content->AddComponent<Platform::RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.5f};
        rect->sizeDelta = {width, 20.0f};
        scroll->content = rect;
        auto band = root->AddComponent<TextMarqueeBase>();
        band->_scroll = scroll;
        if (withButton) band->_button = SceneObject::Create("Button", root)->AddComponent<Platform::Button>();
        band->_scrollFlag = true;
        return band;
    }
};

TEST_F(TextMarqueeBaseTest, TheFirstStepComesOnTheFrameWhereThreeSecondsHavePassedThenOneStepAFrame) {
    auto band = Band(1100.0f);
    Step(11);  // 2.75 s
    EXPECT_FLOAT_EQ(band->_scroll->horizontalNormalizedPosition(), 0.0f);
    Step();  // 3.0 s
    // The text overhangs the view by 1100 - 100 = 1000, so a step of 0.005 is 5 units.
    EXPECT_NEAR(band->_scroll->horizontalNormalizedPosition(), 0.005f, 1e-4f);
    Step(2);
    EXPECT_NEAR(band->_scroll->horizontalNormalizedPosition(), 0.015f, 1e-4f);
    // Off, it stands.
    band->setScrollFlg();
    // Still scrolling, eight frames would have added 8 * 0.005 = 0.04.
    Step(8);
    EXPECT_NEAR(band->_scroll->horizontalNormalizedPosition(), 0.015f, 1e-4f);
}

TEST_F(TextMarqueeBaseTest, ATextThatCannotMoveEndsItsPassAfterNineSecondsAndCallsBackThreeSecondsLater) {
    auto band = Band(80.0f);
    int loops = 0;
    band->_LoopCallback = [&] { ++loops; };
    Step(48);  // 12.0 s
    EXPECT_EQ(loops, 0);
    EXPECT_FLOAT_EQ(band->_scroll->horizontalNormalizedPosition(), 0.0f);
    // One pass lasts 49 frames, so after this callback another 48 leave the count at 1 and the
    // 49th makes it 2.
    Step();  // 12.25 s
    EXPECT_EQ(loops, 1);
    Step(48);
    EXPECT_EQ(loops, 1);
    Step();
    EXPECT_EQ(loops, 2) << "each pass ends alike";
}

TEST_F(TextMarqueeBaseTest, PassesRepeatWithoutACallbackAndTheButtonPlaysDecide) {
    auto band = Band(80.0f);
    // 100 frames cover two whole passes of 49, so two passes end with no callback set.
    Step(100);
    EXPECT_FLOAT_EQ(band->_scroll->horizontalNormalizedPosition(), 0.0f);
    const int decides = Plays("se_decide");
    band->_button->onClick.Invoke();
    EXPECT_EQ(Plays("se_decide"), decides + 1);
    // Without a button the start binds nothing, and the band still scrolls.
    auto bare = Band(1100.0f, false);
    Step(13);
    EXPECT_GT(bare->_scroll->horizontalNormalizedPosition(), 0.0f);
}

}  // namespace
