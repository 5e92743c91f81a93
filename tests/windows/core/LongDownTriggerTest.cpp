/*
 * Checks the timing of events from a held button, how subscribers share them, and the mask that
 * reports a tap outside a window. The fixture puts a button with the long-down trigger under the
 * main content and lets half a second pass before each test. The tests then press and release by
 * hand and move time on with Step.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "home/CanvasManager.h"
#include "scenes/ShellFixture.h"
#include "windows/core/ButtonMaskModal.h"
#include "windows/core/ObservableButtonLongDownTrigger.h"

using namespace Quillmere::Voranth2;

namespace {

class LongDownTriggerTest : public ShellTest::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        button = Platform::SceneObject::Create("Plus", Scenes::CanvasManager::Instance()->mainContentGO());
        button->AddComponent<Platform::RectTransform>()->sizeDelta = {100.0f, 100.0f};
        button->AddComponent<Platform::Image>();
        button->AddComponent<Platform::Button>();
        trigger = button->AddComponent<ObservableButtonLongDownTrigger>();
        Advance(0.5);  // the tutorial mask's own hide at start-up
    }
    std::shared_ptr<Platform::SceneObject> button;
    std::shared_ptr<ObservableButtonLongDownTrigger> trigger;
};

TEST_F(LongDownTriggerTest, AHeldPressRepeatsFromItsStartFrameAtItsSpan) {
    struct Case {
        int start, span;
        std::vector<int> framesWithEvents;  // frames after the press
    };
    const Case cases[] = {{50, 10, {50, 60, 70}}, {3, 1, {3, 4, 5, 6}}};
    for (const auto& c : cases) {
        std::vector<int> at;
        // The handler reads this counter by reference, so each event is logged with the frame it
        // came in; the press itself is logged as 0.
        int frame = 0;
        auto sub = trigger->OnButtonLongDownAsObservable(c.start, c.span).Subscribe([&](const Platform::Unit&) {
            at.push_back(frame);
        });
        auto& events = Platform::EventSystem::Current();
        events.PointerDown(button);
        const int last = c.framesWithEvents.back();
        // For {50, 10} the hold lasts 70 frames and gives 0, 50, 60, 70; for {3, 1} it gives 0, 3,
        // 4, 5, 6.
        for (frame = 1; frame <= last; ++frame) Step();
        events.PointerUp();
        // The counter goes on from last + 1, giving 30 frames after release, three spans of 10, in
        // which nothing may fire.
        for (; frame <= last + 30; ++frame) Step();
        std::vector<int> expected{0};
        expected.insert(expected.end(), c.framesWithEvents.begin(), c.framesWithEvents.end());
        EXPECT_EQ(at, expected) << c.start << "/" << c.span;
        // The next press starts over.
        at.clear();
        // No frame passes between down and up, so the one event is the press itself and no repeat
        // is left over from the last hold.
        events.PointerDown(button);
        events.PointerUp();
        EXPECT_EQ(at.size(), 1u);
    }
}

TEST_F(LongDownTriggerTest, SubscribersShareOnePressAndAllCompleteWithTheButton) {
    auto stream = trigger->OnButtonLongDownAsObservable();
    int a = 0, b = 0, completed = 0;
    auto first = stream.Subscribe([&](const Platform::Unit&) { ++a; }, [&] { ++completed; });
    auto second = stream.Subscribe([&](const Platform::Unit&) { ++b; }, [&] { ++completed; });
    Platform::Tap(button);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    first.Dispose();
    Platform::Tap(button);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    Platform::DestroyImmediate(button);
    // The disposed subscriber isn't told of the end, so only the second one counts.
    EXPECT_EQ(completed, 1);
}

TEST_F(LongDownTriggerTest, ButtonMaskCoversTheWindowLessItsMargin) {
    auto window = Platform::SceneObject::Create("Report", Scenes::CanvasManager::Instance()->mainContentGO());
    auto windowRect = window->AddComponent<Platform::RectTransform>();
    windowRect->sizeDelta = {800.0f, 500.0f};
    window->transform().setPosition({10.0f, 20.0f, 0.0f});
    auto maskObject = Platform::SceneObject::Create("Mask", Scenes::CanvasManager::Instance()->mainContentGO());
    // The mask stays inactive until its button, rectangles and click action are set, so the modal
    // starts up with them in place.
    maskObject->SetActive(false);
    auto maskRect = maskObject->AddComponent<Platform::RectTransform>();
    maskObject->AddComponent<Platform::Image>();
    auto modal = maskObject->AddComponent<Common::WindowModal>();
    modal->button = maskObject->AddComponent<Platform::Button>();
    modal->buttonMask = maskRect;
    modal->windowBase = windowRect;
    int closes = 0;
    modal->OnClick = [&] { ++closes; };
    maskObject->SetActive(true);
    Step();
    // The mask is 120 smaller than the window on each axis: 800 - 120 = 680 and 500 - 120 = 380.
    EXPECT_EQ(maskRect->sizeDelta, glm::vec2(680.0f, 380.0f));
    EXPECT_EQ(maskObject->transform().position(), glm::vec3(10.0f, 20.0f, 0.0f));
    Platform::Tap(maskObject);
    EXPECT_EQ(closes, 1);
}

}  // namespace
