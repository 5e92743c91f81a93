/*
 * Checks a visibility test for a bounding box and a camera in which only the four side planes of
 * the view can hide the box. Boxes nearer than the near plane or beyond the far plane still count
 * as visible.
 */
#include "core/util/FrustumClling.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using Platform::Bounds;

class FrustumCllingTest : public VoranthTest::LoopTest {};

TEST_F(FrustumCllingTest, OnlyTheSidePlanesCount) {
    auto cameraObject = Platform::SceneObject::Create("camera");
    auto camera = cameraObject->AddComponent<Platform::Camera>();
    camera->fieldOfView = 60.0f;
    camera->aspect = 1.0f;
    camera->farClipPlane = 100.0f;
    struct Case {
        const char* what;
        Bounds box;
        bool visible;
    };
    // With 60 degrees and aspect 1, the view reaches 10 * tan(30°), about 5.77, to each side at
    // depth 10. A box centred at x = -6 therefore straddles the edge, while one at -20 is outside.
    const Case cases[] = {
        {"ahead", Bounds({0, 0, 10}, {1, 1, 1}), true},
        {"across the left edge", Bounds({-6, 0, 10}, {2, 2, 2}), true},
        {"far to the left", Bounds({-20, 0, 10}, {1, 1, 1}), false},
        {"far above", Bounds({0, 20, 10}, {1, 1, 1}), false},
        {"beyond the far plane", Bounds({0, 0, 500}, {1, 1, 1}), true},
        {"between camera and near plane", Bounds({0, 0, 0.1f}, {0.01f, 0.01f, 0.01f}), true},
    };
    for (const auto& c : cases) EXPECT_EQ(FrustumClling::ObjectFrustum(c.box, *camera), c.visible) << c.what;

    // The view follows the camera's object.
    cameraObject->transform().setEulerAngles({0, -90, 0});
    // A yaw of -90 degrees turns the view from +z to -x.
    EXPECT_TRUE(FrustumClling::ObjectFrustum(Bounds({-10, 0, 0}, {1, 1, 1}), *camera));
    EXPECT_FALSE(FrustumClling::ObjectFrustum(Bounds({0, 0, 10}, {1, 1, 1}), *camera));
}

}  // namespace
