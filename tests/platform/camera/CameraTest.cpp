/*
 * Checks a camera's conversions between pixels, rays and world points, the side planes of its
 * frustum, and the choice of the main camera. The conversions are tested against each other: a
 * pixel sent into the world at a given depth must come back unchanged and must lie on the ray
 * through that pixel. The frustum test then uses the same conversion to place its points, so it
 * relies on the round trip holding.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../scene/SceneTestSupport.h"
#include "platform/render/GeometryUtility.h"
#include "platform/scene/SceneObject.h"

using namespace Platform;


class CameraFixture : public SceneTest::SceneFixture {};

TEST_F(CameraFixture, ScreenPointsAndRaysRoundTripAtTheViewportCorners) {
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::quat rotation;
        bool orthographic;
        glm::vec4 rect;
    };
    const glm::quat turned = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0));
    const Case cases[] = {
        {"at the origin", {0, 0, 0}, glm::quat(1, 0, 0, 0), false, {0, 0, 1, 1}},
        {"moved and turned", {3, 5, -8}, turned, false, {0, 0, 1, 1}},
        {"in the right half of the screen", {3, 5, -8}, turned, false, {0.5f, 0, 0.5f, 1}},
        {"in a lower-left inset", {0, 2, 0}, glm::quat(1, 0, 0, 0), false, {0.1f, 0.1f, 0.3f, 0.4f}},
        {"orthographic", {1, 2, 3}, turned, true, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = SceneObject::Create("camera");
        o->transform().setPosition(c.position);
        o->transform().setRotation(c.rotation);
        auto cam = o->AddComponent<Camera>();
        cam->pixelScreenSize = {1280, 720};
        // The aspect has to match the camera's own part of the screen. The right half of 1280x720
        // is 640x720, which gives about 0.89 instead of 1.78.
        cam->aspect = (1280.0f * c.rect.z) / (720.0f * c.rect.w);
        cam->orthographic = c.orthographic;
        cam->rect = c.rect;
        // Pixels are measured on the whole screen, not from the corner of rect: the inset starts
        // at (128, 72) and is 384 by 288 pixels.
        const glm::vec2 lo(c.rect.x * 1280, c.rect.y * 720);
        const glm::vec2 size(c.rect.z * 1280, c.rect.w * 720);
        const glm::vec2 corners[] = {lo, lo + glm::vec2(size.x, 0), lo + glm::vec2(0, size.y), lo + size,
                                     lo + size * 0.5f};
        for (const auto& px : corners) {
            const Ray ray = cam->ScreenPointToRay({px, 0});
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-4f);
            EXPECT_GT(glm::dot(ray.direction, o->transform().forward()), 0.0f) << "points ahead";
            for (float depth : {1.0f, 10.0f, 100.0f}) {
                const glm::vec3 world = cam->ScreenToWorldPoint({px, depth});
                const glm::vec3 back = cam->WorldToScreenPoint(world);
                EXPECT_NEAR(back.x, px.x, 0.05f);
                EXPECT_NEAR(back.y, px.y, 0.05f);
                EXPECT_NEAR(back.z, depth, 1e-3f * depth);
                // The world point lies on the ray through the pixel.
                const glm::vec3 along = world - ray.origin;
                // Taking away the part of along that runs with the ray leaves the distance from
                // the ray. This needs the unit-length direction checked above. The tolerance grows
                // with depth, as rounding errors do.
                EXPECT_NEAR(glm::length(along - ray.direction * glm::dot(along, ray.direction)), 0.0f, 2e-3f * depth);
            }
        }
        DestroyImmediate(o);
    }
}

TEST_F(CameraFixture, TheFourSidePlanesHoldWhatTheScreenShows) {
    auto o = SceneObject::Create("camera");
    o->transform().setPosition({0, 1, -5});
    auto cam = o->AddComponent<Camera>();
    cam->pixelScreenSize = {1280, 720};
    const auto planes = GeometryUtility::CalculateFrustumPlanes(*cam);
    // Near and far planes are left out, so depth cannot decide a case.
    const std::array<Plane, 4> sides{planes[0], planes[1], planes[2], planes[3]};
    struct Case {
        glm::vec2 pixel;
        float depth;
        bool inside;
    };
    // The four outside pixels each cross a different edge of the screen, so one flipped or
    // misplaced plane fails a case of its own. The box around each point is tiny, which keeps it
    // from straddling a plane.
    const Case cases[] = {
        {{640, 360}, 10, true}, {{5, 5}, 10, true}, {{1275, 715}, 50, true},
        {{-20, 360}, 10, false}, {{1300, 360}, 10, false}, {{640, -20}, 10, false}, {{640, 740}, 10, false},
    };
    for (const auto& c : cases) {
        const glm::vec3 p = cam->ScreenToWorldPoint({c.pixel, c.depth});
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(sides, Bounds(p, glm::vec3(0.001f))), c.inside)
            << c.pixel.x << "," << c.pixel.y;
    }
}

TEST_F(CameraFixture, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto other = SceneObject::Create("ui");
    // Has no tag, so it counts in allCameras but must never be returned by main.
    other->AddComponent<Camera>();
    auto field = SceneObject::Create("field");
    field->setTag(Camera::kMainCameraTag);
    auto cam = field->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    field->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    cam->cullingMask = (1 << 8) | (1 << 10);
    EXPECT_TRUE(cam->ShowsLayer(10));
    EXPECT_FALSE(cam->ShowsLayer(11));
    // The mask sets bits 8 and 10. A shift by 40 that wrapped at 32 would land on bit 8 and
    // wrongly report the layer as shown.
    EXPECT_FALSE(cam->ShowsLayer(40));
}
