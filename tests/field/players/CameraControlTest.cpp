/*
 * Drives the field camera through its calls and reads the effect from the rig behind it: axis
 * values, orbits and follow target. The fixture puts one camera component on a fresh scene object
 * for every test, and the rig appears with the first SetTarget, so a test that reads vcam sets a
 * target first. Zooms run as tweens over loop time, so a test picks a frame length and steps the
 * loop to look at a tween halfway or after its end.
 */
#include "field/players/CameraControl.h"

#include <gtest/gtest.h>

#include "platform/loop/Loop.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

using Quillmere::Voranth2::Scenes::Field::CameraControl;

namespace {

class FieldCameraTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        camera = Platform::SceneObject::Create("FieldCamera")->AddComponent<CameraControl>();
    }
    std::shared_ptr<CameraControl> camera;
};

TEST_F(FieldCameraTest, TheFirstTargetBuildsTheRigAndLaterOnesOnlyRetargetIt) {
    EXPECT_EQ(CameraControl::Instance(), camera);
    auto first = Platform::SceneObject::Create("A");
    camera->SetTarget(first);
    auto rig = camera->vcam;
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->fieldOfView, 50.0f);
    // Each pair is height, then radius, in the rig's own orbit order.
    const std::array<std::pair<float, float>, 3> orbits{{{10, 6}, {3, 6.5f}, {0.5f, 3.5f}}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rig->orbits[i].height, orbits[i].first) << i;
        EXPECT_EQ(rig->orbits[i].radius, orbits[i].second) << i;
    }
    EXPECT_EQ(rig->yAxis.value, 0.5f);
    EXPECT_TRUE(rig->xAxis.inputAxisName.empty());
    auto second = Platform::SceneObject::Create("B");
    camera->SetTarget(second);
    EXPECT_EQ(camera->vcam, rig);
    EXPECT_EQ(rig->follow.get(), second);
}

TEST_F(FieldCameraTest, ATwistTurnsTheRigForTwoFramesAtAQuarter) {
    camera->SetTarget(Platform::SceneObject::Create("A"));
    camera->MoveCameraRotation(40.0f);
    EXPECT_FLOAT_EQ(camera->vcam->xAxis.inputAxisValue, 10.0f);
    // The first stop after a twist leaves the value standing and the second clears it. The 40
    // given to the rotation arrives on the axis as 10.
    camera->StopCameraRotation();
    EXPECT_FLOAT_EQ(camera->vcam->xAxis.inputAxisValue, 10.0f);
    camera->StopCameraRotation();
    EXPECT_FLOAT_EQ(camera->vcam->xAxis.inputAxisValue, 0.0f);
}

TEST_F(FieldCameraTest, ZoomsTweenTheHeightOverHalfASecondAndARepeatStartsNothing) {
    camera->SetTarget(Platform::SceneObject::Create("A"));
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(0.05);
    camera->ZoomIn();
    // Five frames of 0.05 s are half of the tween from 0.5 to 0, hence about 0.25.
    loop.Step(5);
    EXPECT_NEAR(camera->CurrentYAxis(), 0.25f, 0.03f);
    camera->ZoomIn();  // already zooming in: the tween goes on
    // Six more frames make 0.55 s since the first call, past the end. A restarted tween would have
    // run for only 0.3 s here and would not be at 0 yet.
    loop.Step(6);
    EXPECT_FLOAT_EQ(camera->CurrentYAxis(), 0.0f);
    EXPECT_FLOAT_EQ(camera->vcam->yAxis.value, 0.0f);
    camera->ZoomOut();
    loop.Step(20);
    EXPECT_FLOAT_EQ(camera->CurrentYAxis(), 0.5f);
}

TEST_F(FieldCameraTest, TheZoomCheckGoesOutWhileTheTargetMovesAndInWhenItStands) {
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(0.05);
    camera->ZoomCheck();  // no target nor rig yet
    loop.Step(20);
    EXPECT_FLOAT_EQ(camera->CurrentYAxis(), 0.5f);

    auto avatar = Platform::SceneObject::Create("A");
    camera->SetTarget(avatar);
    camera->ZoomCheck();
    loop.Step(20);
    EXPECT_FLOAT_EQ(camera->CurrentYAxis(), 0.0f) << "standing since it was taken: in";

    avatar->transform().setPosition({1.0f, 0.0f, 0.0f});
    // The check compares the target's place with the one kept before, so one move gives one zoom
    // out.
    camera->ZoomCheck();
    loop.Step(20);
    EXPECT_FLOAT_EQ(camera->CurrentYAxis(), 0.5f) << "moved: out";

    camera->ZoomCheck();
    loop.Step(20);
    EXPECT_FLOAT_EQ(camera->CurrentYAxis(), 0.0f) << "the moved position was kept: standing again";
}

}  // namespace
