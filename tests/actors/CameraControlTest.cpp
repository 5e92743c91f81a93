/*
 * Drives the camera control through simulated mouse and axis input, one frame at a time at 60
 * frames a second, and reads back its axes, angles and position. SetUp fixes a 1280 x 720 screen,
 * restarts the gesture statics and rests the pointer at the centre, so drag distances are known in
 * pixels. The camera follows the walker only in tests that call SetThirdPersonControl; otherwise
 * it flies freely. TearDown clears buttons, axes and statics, which are shared between tests.
 */
#include "actors/CameraControl.h"

#include <gtest/gtest.h>

#include "actors/Actor.h"
#include "actors/InputGesture.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "support/TestEnvironment.h"

using Platform::Input;
using Platform::SceneObject;
using Torv::CameraControl;

namespace {

class CameraControlTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        Platform::Device::Mutable().screenWidth = 1280;
        Platform::Device::Mutable().screenHeight = 720;
        Torv::InputGesture::ResetStatics();
        Torv::InputGesture::Initialize();
        Input::SetMousePosition({640, 360});
        cameraObject = SceneObject::Create("Camera");
        control = cameraObject->AddComponent<CameraControl>();
        walker = SceneObject::Create("walker");
    }
    void TearDown() override {
        Input::SetMouseButton(0, false);
        Input::SetMouseButton(1, false);
        for (const char* axis : {"Horizontal", "Vertical", "Yaw", "Pitch"}) Input::SetAxis(axis, 0.0f);
        Torv::InputGesture::ResetStatics();
        Platform::Device::Reset();
        LoopTest::TearDown();
    }
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }

    std::shared_ptr<SceneObject> cameraObject, walker;
    std::shared_ptr<CameraControl> control;
};

TEST_F(CameraControlTest, ADragAQuarterOfTheShorterSideToTheRightIsFullRightInput) {
    // The actor is added before the control is given its target, so the control can find it there.
    auto actor = walker->AddComponent<Quillmere::Voranth2::Common::Actor>();
    control->SetThirdPersonControl(walker);
    EXPECT_EQ(control->targetActor.get(), actor);
    Step();
    Input::SetMouseButton(0, true);
    Step();
    // A quarter of the shorter side is 720 / 4 = 180 pixels, so 90 pixels give 90 / 180 = 0.5.
    Input::SetMousePosition({640 + 90, 360});  // an eighth: half input
    Step();
    EXPECT_EQ(Torv::InputGesture::gesture, Torv::InputGesture::GestureType::DRAG);
    EXPECT_NEAR(control->inputAxisX, 0.5f, 1e-4f);
    Input::SetMousePosition({640 + 180, 360});
    Step();
    EXPECT_NEAR(control->inputAxisX, 1.0f, 1e-4f);
    // 400 pixels would be 2.2 times full input, so this shows the value is clamped.
    Input::SetMousePosition({640 + 400, 360});
    Step();
    EXPECT_NEAR(control->inputAxisX, 1.0f, 1e-4f);
    EXPECT_TRUE(actor->moving);
    // The camera orbits the walker at its distance and height.
    const glm::vec3 offset = cameraObject->transform().position() - walker->transform().position();
    EXPECT_NEAR(glm::length(offset - glm::vec3(0, 1, 0)), 2.5f, 1e-3f);
    Input::SetMouseButton(0, false);
    Step(2);
    EXPECT_FALSE(actor->moving);
}

TEST_F(CameraControlTest, PitchInputNeverPassesEightyNineDegrees) {
    control->SetThirdPersonControl(walker);
    Input::SetAxis("Pitch", 100.0f);
    Step(30);
    EXPECT_FLOAT_EQ(control->pitch, 89.0f);
    Input::SetAxis("Pitch", -100.0f);
    Step(30);
    EXPECT_FLOAT_EQ(control->pitch, -89.0f);
    Input::SetAxis("Pitch", 0.0f);
    // Three frames add 300 degrees, which would leave the range without wrapping.
    Input::SetAxis("Yaw", 150.0f);  // 100 degrees a frame at 60 frames: wraps into -180..180
    Step(3);
    EXPECT_GE(control->yaw, -180.0f);
    EXPECT_LE(control->yaw, 180.0f);
}

TEST_F(CameraControlTest, AFreeCameraFliesAlongItsOwnHorizontalAxes) {
    Input::SetAxis("Vertical", 1.0f);
    // Thirty frames are half a second, so two units a second give z = 1.
    Step(30);
    // Two units a second, pitched 10 degrees down at the start: the flight stays level.
    EXPECT_NEAR(cameraObject->transform().position().z, 1.0f, 0.05f);
    EXPECT_NEAR(cameraObject->transform().position().y, 0.0f, 1e-4f);
}

}  // namespace
