/*
 * Exercises a quantity stepper with a plus and a minus button that repeats while a button is held.
 * Presses go through the event system and time advances by loop steps, one repeat tick per step,
 * so the expected quantities can be counted exactly. The stepper reports through the callback
 * given to Initialize, when a press ends and when a limit is reached; the fixture collects these
 * numbers in a list. Tests that rebuild the fixture keep that list, so they read its last entry or
 * clear it themselves.
 */
#include "core/ui/LongPressableButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::SceneObject;

namespace {

class LongPressableButtonTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        Platform::Loop::Instance().setFrameSeconds(0.1);  // one repeat tick per frame
        auto canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        minus = MakeButton("Minus", 0, canvas);
        plus = MakeButton("Plus", 300, canvas);
        auto label = SceneObject::Create("Count", canvas);
        text = label->AddComponent<Platform::Text>();
        text->raycastTarget = false;
        stepper = canvas->AddComponent<LongPressableButton>();
        stepper->minusButton = minus->GetComponent<Platform::Button>();
        stepper->plusButton = plus->GetComponent<Platform::Button>();
        stepper->materialCount = text;
    }
    static std::shared_ptr<SceneObject> MakeButton(const char* name, float x, const std::shared_ptr<SceneObject>& parent) {
        auto o = SceneObject::Create(name, parent);
        auto rt = o->AddComponent<Platform::RectTransform>();
        // With anchors and pivot in the lower left corner, the buttons cover x from 0 to 100 and
        // from 300 to 400 and do not overlap.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
        rt->anchoredPosition = {x, 0.0f};
        rt->sizeDelta = {100.0f, 100.0f};
        o->AddComponent<Platform::Image>();
        o->AddComponent<Platform::Button>();
        return o;
    }
    void Init(int upper, int lower, int current) {
        stepper->Initialize(upper, lower, current, [this](int n) { reported.push_back(n); });
    }
    // Leaves the button pressed, so the caller can look at the state during the press and has to
    // call Lift to end it.
    void Hold(const std::shared_ptr<SceneObject>& button, int ticks) {
        Platform::EventSystem::Current().PointerDown(button);
        Platform::Loop::Instance().Step(ticks);
    }
    void Lift() { Platform::EventSystem::Current().PointerUp(); }
    // Requires both the interactable flag and the plain white tint. A false result therefore means
    // that at least one of them is off, not necessarily both.
    static bool Enabled(const std::shared_ptr<SceneObject>& o) {
        auto b = o->GetComponent<Platform::Button>();
        return b->interactable && b->normalColor == glm::vec4(1.0f);
    }

    std::shared_ptr<SceneObject> minus, plus;
    std::shared_ptr<Platform::Text> text;
    std::shared_ptr<LongPressableButton> stepper;
    std::vector<int> reported;
};

// Plus adds 1 per tick up to 29, then 10 from tick 30, then 50 from tick 37: 29 + 7 * 10 = 99, and
// 149 after one more. Minus takes 30 single steps before its seven tens, so from 500 it reaches
// 470, 400 and then 350, each change of pace one tick later than plus.
TEST_F(LongPressableButtonTest, HoldingAcceleratesAndMinusLagsOneTick) {
    struct Case {
        bool plusButton;
        int ticks;
        int expected;
    };
    const std::vector<Case> cases = {
        {true, 29, 29}, {true, 30, 39}, {true, 36, 99}, {true, 37, 149},
        {false, 30, 470}, {false, 31, 460}, {false, 37, 400}, {false, 38, 350},
    };
    for (const auto& c : cases) {
        // Builds a new stepper and new buttons for each row, so no progress carries over from the
        // row before.
        SetUp();
        // Minus starts at 500, so the 150 taken in its longest row stay clear of the lower limit.
        const int start = c.plusButton ? 0 : 500;
        Init(1000, 0, start);
        // A tap ends a press at once: the minus progress starts from this quantity.
        Platform::EventSystem::Current().Tap(plus);
        Hold(c.plusButton ? plus : minus, c.ticks);
        EXPECT_EQ(stepper->CountNum(), c.expected) << (c.plusButton ? "plus " : "minus ") << c.ticks;
        EXPECT_TRUE(stepper->IsPressButton());
        Lift();
        EXPECT_FALSE(stepper->IsPressButton());
        // Earlier rows and the tap have left entries in the list too, so only the last one belongs
        // to this press.
        EXPECT_EQ(reported.back(), c.expected);
    }
}

TEST_F(LongPressableButtonTest, DestroyedStepperNoLongerHearsItsButtons) {
    Init(1000, 0, 3);
    Platform::Destroy(stepper);
    // Gives the destruction a frame to take effect before the baseline is taken.
    Platform::Loop::Instance().Step();
    // Counting from here leaves out anything reported up to the destruction; only later reports
    // would fail the test.
    const auto heard = reported.size();
    // The buttons live on elsewhere in the scene; the screen still holds the stepper.
    Hold(plus, 3);
    Lift();
    EXPECT_EQ(reported.size(), heard);
    // The fixture's own pointer keeps the object alive, so its quantity can still be read after it
    // left the scene.
    EXPECT_EQ(stepper->CountNum(), 3);
}

TEST_F(LongPressableButtonTest, PressingAloneChangesNothingUntilTheNextTick) {
    Init(1000, 0, 3);
    Platform::EventSystem::Current().PointerDown(plus);
    EXPECT_EQ(stepper->CountNum(), 3);
    // The pressed state comes with the first tick too, not with the pointer going down.
    EXPECT_FALSE(stepper->IsPressButton());
    Platform::Loop::Instance().Step();
    EXPECT_EQ(stepper->CountNum(), 4);
}

TEST_F(LongPressableButtonTest, ReachingALimitClampsReportsTwiceAndSwitchesButtons) {
    Init(10, 0, 5);
    // Five ticks take 5 to the limit of 10, and the other three must neither pass it nor report
    // again.
    Hold(plus, 8);
    EXPECT_EQ(stepper->CountNum(), 10);
    EXPECT_FALSE(Enabled(plus));
    EXPECT_TRUE(Enabled(minus));
    EXPECT_EQ(reported, (std::vector<int>{10}));
    Lift();
    // The second 10 comes from lifting the finger, which reports even though reaching the limit
    // already did.
    EXPECT_EQ(reported, (std::vector<int>{10, 10}));

    reported.clear();
    // From 4 the lower limit of 2 is two ticks away; the remaining three have no effect.
    Init(10, 2, 4);
    Hold(minus, 5);
    EXPECT_EQ(stepper->CountNum(), 2);
    EXPECT_FALSE(Enabled(minus));
    // Plus was disabled by the first half of this test, so this also shows that it becomes usable
    // again.
    EXPECT_TRUE(Enabled(plus));
    Lift();
    EXPECT_EQ(reported, (std::vector<int>{2, 2}));
}

TEST_F(LongPressableButtonTest, InitializingTwiceEndsAPressOnce) {
    Init(100, 0, 5);
    // The second call has to replace the first one's subscriptions. If both stayed, lifting would
    // report twice.
    Init(200, 0, 5);
    Hold(plus, 2);
    Lift();
    EXPECT_EQ(reported, (std::vector<int>{7}));
}

TEST_F(LongPressableButtonTest, EqualLimitsDisableBothWithoutSubscribing) {
    Init(5, 5, 5);
    EXPECT_FALSE(Enabled(plus));
    EXPECT_FALSE(Enabled(minus));
    // The disabled tint is mid grey, 128 / 255 per channel, with full alpha.
    EXPECT_EQ(plus->GetComponent<Platform::Button>()->normalColor, glm::vec4(0.5019608f, 0.5019608f, 0.5019608f, 1.0f));
    // MakeButton adds no EventTrigger, so its absence here shows that Initialize did not attach
    // one.
    EXPECT_EQ(plus->GetComponent<Platform::EventTrigger>(), nullptr);
    EXPECT_EQ(minus->GetComponent<Platform::EventTrigger>(), nullptr);
}

TEST_F(LongPressableButtonTest, QuantityTextIsZeroPadded) {
    // Two digits are the minimum, not a fixed width: 7 becomes "07", while 123 is shown in full.
    const std::vector<std::pair<int, std::string>> cases = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {123, "123"}};
    for (const auto& [n, shown] : cases) {
        Init(1000, 0, n);
        EXPECT_EQ(text->text, shown) << n;
    }
}

TEST_F(LongPressableButtonTest, OutsideQuantityShiftsTheMinusProgress) {
    Init(1000, 0, 500);
    Platform::EventSystem::Current().Tap(plus);  // minus progress starts at 500
    stepper->CountNum(460);                     // 40 taken as far as the stepper knows
    // The pace depends on the amount already taken, not on ticks: 500 - 460 = 40 is past the 30
    // single steps, so this first tick takes 10. Without the shift the result would be 459.
    Hold(minus, 1);
    EXPECT_EQ(stepper->CountNum(), 450);
}

TEST_F(LongPressableButtonTest, DisablingEndsThePress) {
    Init(1000, 0, 0);
    Hold(plus, 3);
    stepper->setEnabled(false);
    // The report arrives without a Lift, so disabling has to end the press by itself.
    EXPECT_EQ(reported, (std::vector<int>{3}));
    EXPECT_FALSE(stepper->IsPressButton());
    EXPECT_FALSE(stepper->isActivePlusButton);
}

}  // namespace

namespace {

// The window holding a stepper closes from the stepper's own callback: on the finger
// lifting, and on reaching a limit while held.
TEST_F(LongPressableButtonTest, ACallbackThatDestroysTheStepperEndsThePressOnce) {
    for (const bool atLimit : {false, true}) {
        SCOPED_TRACE(atLimit ? "at the limit" : "on lift");
        SetUp();
        auto window = SceneObject::Create("Window");
        auto minusObject = MakeButton("Minus", 0, window);
        auto plusObject = MakeButton("Plus", 300, window);
        window->AddComponent<Platform::Canvas>();
        // A weak pointer lets the test see whether the stepper is freed without keeping it alive.
        std::weak_ptr<LongPressableButton> weak;
        {
            // This strong pointer lives only inside the block; held any longer, it would hide a
            // crash from a stepper freed during its own callback.
            auto own = window->AddComponent<LongPressableButton>();
            own->minusButton = minusObject->GetComponent<Platform::Button>();
            own->plusButton = plusObject->GetComponent<Platform::Button>();
            // Destroys the window while the stepper is still inside its own call. The number is
            // stored before the check on window, so a second call would destroy nothing but still
            // show up as an extra entry.
            own->Initialize(atLimit ? 3 : 1000, 0, 0, [this, &window](int n) {
                reported.push_back(n);
                if (window) Platform::DestroyImmediate(window);
                window.reset();
            });
            weak = own;
        }
        // Only the scene holds the window now; the event system holds the pressed button.
        Platform::EventSystem::Current().PointerDown(plusObject);
        // Drops the test's own hold on the buttons, so they can go away together with the window.
        minusObject.reset();
        plusObject.reset();
        // At the limit, ticks one to three reach 3 and close the window, and the fourth runs after
        // that. In the other case two ticks bring the quantity to 2, and lifting closes the
        // window.
        Platform::Loop::Instance().Step(atLimit ? 4 : 2);
        if (!atLimit) Lift();
        Platform::Loop::Instance().Step(2);
        EXPECT_EQ(reported, (std::vector<int>{atLimit ? 3 : 2}));
        EXPECT_TRUE(weak.expired());
        // At the limit the finger is still down when the window goes, so this release arrives
        // after the button's stepper is gone.
        Lift();
        Platform::Loop::Instance().Step();
        // SetUp does not empty the list, so the second round needs this to start from nothing.
        reported.clear();
    }
}

}  // namespace
