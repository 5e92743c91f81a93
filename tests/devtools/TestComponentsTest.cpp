/*
 * Checks two on-screen number displays by reading their text after loop time has passed: a gauge
 * shown as points, and a countdown shown as minutes and seconds.
 */
#include <gtest/gtest.h>

#include "devtools/TestComponents.h"
#include "platform/loop/Loop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

class TestComponentsTest : public VoranthTest::LoopTest {};

TEST_F(TestComponentsTest, LBNumShowsTheGaugeAsPointsAThirdAsAHundred) {
    // The scale is 300 points: 0.5 gives 150, and 0.666 gives 199.8, shown cut to 199. Plain
    // scaling would make 0.33 into 99, yet a third has to show as 100.
    const std::pair<float, std::string> cases[] = {{0.33f, "100"}, {1.0f, "300"}, {0.0f, "0"}, {0.5f, "150"},
                                                   {0.666f, "199"}};
    for (const auto& [fill, shown] : cases) {
        auto gauge = Platform::SceneObject::Create("LBGauge");
        auto image = gauge->AddComponent<Platform::Image>();
        image->setFillAmount(fill);
        auto number = Platform::SceneObject::Create("LBNum");
        auto text = number->AddComponent<Platform::Text>();
        number->AddComponent<LBNum>();
        Platform::Loop::Instance().Step(2);
        EXPECT_EQ(text->text, shown) << fill;
        Platform::Destroy(gauge);
        Platform::Destroy(number);
        // Lets the destroyed objects go before the next round creates others with the same names.
        Platform::Loop::Instance().Step();
    }
}

TEST_F(TestComponentsTest, TimerCountsDownFromThreeMinutesPlusItsSecondsAndStopsAtZero) {
    auto root = Platform::SceneObject::Create("Timer");
    // Kept inactive while it is built, so that seconds is set before Start reads it.
    root->SetActive(false);
    auto text = Platform::SceneObject::Create("Text", root)->AddComponent<Platform::Text>();
    auto timer = root->AddComponent<Timer>();
    timer->seconds = 6.0f;
    root->SetActive(true);
    Platform::Loop::Instance().Step();  // Start, and a first frame
    // One frame has already run, so it is taken off to make 0.5 s in all: 180 + 6 - 0.5 = 185.5,
    // shown as 3:05.
    Platform::Loop::Instance().Advance(0.5 - Platform::Loop::Instance().frameSeconds());
    EXPECT_NEAR(timer->totalTime, 185.5f, 1e-3f);
    EXPECT_EQ(text->text, "3:05");

    // 185.5 - 125.5 leaves 60 s; the 70 s after that overshoot zero, and the text must then stay
    // as it is.
    Platform::Loop::Instance().Advance(125.5);
    EXPECT_EQ(text->text, "1:00");
    Platform::Loop::Instance().Advance(70.0);
    EXPECT_LE(timer->totalTime, 0.0f);
    const std::string last = text->text;
    Platform::Loop::Instance().Advance(2.0);
    EXPECT_EQ(text->text, last);
    Platform::Destroy(root);
}

}  // namespace
