/*
 * Feeds pointer positions and button states into the gesture recogniser frame by frame and checks
 * the static results it publishes. Gestures are told apart by time and distance, so each test
 * turns seconds into frames and pixels into shares of the 720 pixel side. Input set between steps
 * takes effect at the next step, which is why a frame follows each press, move or release before
 * the result is read. The recogniser's state is static, so it is reset on both sides of a test.
 */
#include "actors/InputGesture.h"

#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "support/TestEnvironment.h"

using Torv::InputGesture;
using G = InputGesture::GestureType;
using Platform::Input;

namespace {

// Synthetic pointer frames at 60 a second on a 1280 x 720 screen (shorter side 720).
class InputGestureTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Platform::Device::Mutable().screenWidth = 1280;
        Platform::Device::Mutable().screenHeight = 720;
        InputGesture::ResetStatics();
        InputGesture::Initialize();
        Input::SetMousePosition({640, 360});
    }
    void TearDown() override {
        InputGesture::ResetStatics();
        Input::SetMouseButton(0, false);
        Input::SetMouseButton(1, false);
        Platform::Device::Reset();
        LoopTest::TearDown();
    }
    static void Frames(int n) { Platform::Loop::Instance().Step(n); }
    // Rounds to the nearest frame: 0.1 s gives 6 frames, and 0.06 s is 3.6 frames and gives 4.
    static int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }
    static void Press(int button = 0) { Input::SetMouseButton(button, true); }
    static void Release(int button = 0) { Input::SetMouseButton(button, false); }
    static void Tap(float heldSeconds) {
        Press();
        Frames(FramesFor(heldSeconds));
        Release();
        Frames(1);
    }
};

TEST_F(InputGestureTest, QuickReleasesAreTapsCountedTogetherWithinThreeTenths) {
    Frames(30);  // idle first: the tap count starts afresh
    Tap(0.1f);
    EXPECT_EQ(InputGesture::gesture, G::TAPPED);
    EXPECT_EQ(InputGesture::totalTapCount, 1);
    EXPECT_FALSE(InputGesture::isAnyTouching);
    // Nine idle frames, six held and one after the release make 16 frames, about 0.27 s, so the
    // second tap falls inside the 0.3 s window.
    Frames(FramesFor(0.15f));
    Tap(0.1f);
    EXPECT_EQ(InputGesture::gesture, G::TAPPED);
    EXPECT_EQ(InputGesture::totalTapCount, 2);
    Frames(FramesFor(0.5f));
    EXPECT_EQ(InputGesture::gesture, G::RELEASED);
    Tap(0.1f);
    EXPECT_EQ(InputGesture::totalTapCount, 1);
}

TEST_F(InputGestureTest, AStillPressBecomesAHoldAtAQuarterSecond) {
    Press();
    Frames(FramesFor(0.2f));
    EXPECT_EQ(InputGesture::gesture, G::CHECKING);
    EXPECT_TRUE(InputGesture::isAnyTouching);
    // 12 + 4 frames are 0.267 s, just past the quarter second at which a press turns into a hold.
    Frames(FramesFor(0.06f));
    EXPECT_EQ(InputGesture::gesture, G::HOLD);
    Release();
    Frames(1);
    EXPECT_EQ(InputGesture::gesture, G::RELEASED);
    EXPECT_EQ(InputGesture::totalTapCount, 0);
}

TEST_F(InputGestureTest, MovingHalfAPercentOfTheShorterSideStartsADrag) {
    Press();
    Frames(2);
    Input::SetMousePosition({640 + 3.5f, 360});  // below 3.6 pixels: still a press
    Frames(1);
    EXPECT_EQ(InputGesture::gesture, G::CHECKING);
    Input::SetMousePosition({640 + 3.7f, 360});
    Frames(1);
    EXPECT_EQ(InputGesture::gesture, G::DRAG);
    Input::SetMousePosition({700, 400});
    Frames(1);
    EXPECT_EQ(InputGesture::currentTouchPos, glm::vec2(700, 400));
    EXPECT_EQ(InputGesture::firstTouchPos, glm::vec2(640, 360));
    // A slow drag released is no swipe.
    Frames(30);
    // The pointer went about 72 pixels in over half a second, so it misses both the distance and
    // the time limit of a swipe.
    Release();
    Frames(1);
    EXPECT_EQ(InputGesture::gesture, G::RELEASED);
    float length = 0;
    // The angle is atan2(x, y), so zero lies along positive y and it grows towards positive x:
    // (60, 40) gives about 56.3 degrees. The drag can still be read after the release.
    EXPECT_NEAR(InputGesture::GetDragDirection(length), std::atan2(60.0f, 40.0f) * 57.29578f, 1e-3f);
    EXPECT_NEAR(length, std::sqrt(60.0f * 60.0f + 40.0f * 40.0f), 1e-3f);
}

TEST_F(InputGestureTest, AFastLongDragIsASwipeForOneFrame) {
    Press();
    Frames(1);
    // Each step is 144 / 8 + 0.5 = 18.5 pixels, so eight frames cover 148 pixels, just over the
    // swipe distance, and stay under 0.2 s.
    const float step = 0.2f * 720.0f / 8.0f + 0.5f;
    for (int i = 1; i <= 8; ++i) {
        Input::SetMousePosition({640 + step * i, 360});
        Frames(1);
    }
    EXPECT_EQ(InputGesture::gesture, G::DRAG);
    Release();
    Frames(1);
    EXPECT_EQ(InputGesture::gesture, G::SWIPE);
    Frames(1);
    EXPECT_EQ(InputGesture::gesture, G::RELEASED);
}

TEST_F(InputGestureTest, TheSecondaryButtonZoomsAndBothRotate) {
    Press(1);
    Frames(2);
    EXPECT_EQ(InputGesture::gesture, G::ZOOM);
    Press(0);
    Release(1);
    Frames(1);
    Release(0);
    Frames(2);
    EXPECT_EQ(InputGesture::gesture, G::RELEASED);
    Press(0);
    Frames(1);
    Press(1);
    Frames(2);
    EXPECT_EQ(InputGesture::gesture, G::ROTATE);
    // The primary button has been down for only four frames by the next check, yet leaving a
    // rotation gives a hold at once and not a new press check.
    Release(1);
    Frames(1);
    EXPECT_EQ(InputGesture::gesture, G::HOLD);
}

TEST_F(InputGestureTest, MovementAndSwipeThresholds) {
    // The limits themselves count: 3.6 pixels is a move, and 144 pixels in exactly 0.2 is a swipe.
    EXPECT_FALSE(InputGesture::CheckMoved(3.5f, 0));
    EXPECT_TRUE(InputGesture::CheckMoved(0, 3.6f));
    EXPECT_TRUE(InputGesture::CheckSwipe(144, 0, 0.2f));
    EXPECT_FALSE(InputGesture::CheckSwipe(144, 0, 0.21f));
    EXPECT_FALSE(InputGesture::CheckSwipe(143, 0, 0.1f));
}

}  // namespace
