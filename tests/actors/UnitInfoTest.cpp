/*
 * Checks the name plate that follows an actor and two kinds of ground shadow by moving objects,
 * stepping frames and reading back positions, visibility and alpha. The fixture builds a world
 * camera, a UI camera with its canvas, a plate below that canvas and an actor with a hip bone. A
 * plate follows nothing until Initialize ties it to an actor and the world camera, so most plate
 * tests begin there. The shadow tests make their own targets and leave the plate alone.
 */
#include "actors/UnitInfo.h"

#include <gtest/gtest.h>

#include "actors/Actor.h"
#include "actors/UnitActor.h"
#include "platform/loop/Loop.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Voranth2::Common;
using Platform::SceneObject;

namespace {

class UnitInfoTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        auto cameraObject = SceneObject::Create("MainCamera");
        camera = cameraObject->AddComponent<Platform::Camera>();
        // Both cameras get the same fixed pixel size, so screen positions do not depend on a real
        // window.
        camera->pixelScreenSize = {1280, 720};
        auto uiCameraObject = SceneObject::Create("UICamera");
        uiCameraObject->transform().setPosition({0, 0, -1000});
        uiCamera = uiCameraObject->AddComponent<Platform::Camera>();
        uiCamera->pixelScreenSize = {1280, 720};
        auto canvasObject = SceneObject::Create("Canvas");
        auto canvas = canvasObject->AddComponent<Platform::Canvas>();
        canvas->renderMode = Platform::Canvas::RenderMode::ScreenSpaceCamera;
        // The plate is not handed the UI camera by Initialize; it comes from the canvas above it,
        // which the first test checks through uiCamera().
        canvas->worldCamera = uiCamera;
        canvasObject->AddComponent<Platform::RectTransform>();
        auto layer = SceneObject::Create("Plates", canvasObject);
        layer->AddComponent<Platform::RectTransform>();
        plateObject = SceneObject::Create("Plate", layer);
        plateObject->AddComponent<Platform::RectTransform>();
        unit = SceneObject::Create("unit");
        // The hip bone supplies the plate's offsets. Its height of 0.8 is the number that the
        // first test expects back as the centre.
        SceneObject::Create("J_Hip", unit)->transform().setLocalPosition({0, 0.8f, 0});
        actor = unit->AddComponent<Actor>();
        info = plateObject->AddComponent<UnitInfo>();
    }
    static void Step(int n = 1) { Platform::Loop::Instance().Step(n); }

    std::shared_ptr<Platform::Camera> camera, uiCamera;
    std::shared_ptr<SceneObject> plateObject, unit;
    std::shared_ptr<Actor> actor;
    std::shared_ptr<UnitInfo> info;
};

// The centre is the hip's own position, (0, 0.8, 0), and the top ends up 1.3 above it, at 2.1. The
// plate object also takes the actor's shown name.
TEST_F(UnitInfoTest, APlateTakesItsOffsetsFromTheHipAndStartsTransparent) {
    info->Initialize(actor, camera, "Lumi");
    EXPECT_EQ(plateObject->name(), "Lumi");
    EXPECT_EQ(info->centerOffset, glm::vec3(0, 0.8f, 0));
    EXPECT_NEAR(info->topOffset.y, 2.1f, 1e-5f);
    EXPECT_EQ(info->canvasGroup()->alpha, 0.0f);
    EXPECT_EQ(info->uiCamera(), uiCamera);
}

TEST_F(UnitInfoTest, APlateFadesInOnlyCloserThanTwentyUnitsAhead) {
    info->Initialize(actor, camera, "Lumi");
    // Exactly 20 units is still too far: the limit itself does not count as near, while 19.9 does.
    unit->transform().setPosition({0, 0, 20.0f});
    Step(10);
    EXPECT_FALSE(info->viewFlag);
    EXPECT_EQ(info->canvasGroup()->alpha, 0.0f);
    unit->transform().setPosition({0, 0, 19.9f});
    Step();
    EXPECT_TRUE(info->viewFlag);
    Step(14);  // about a quarter second in: half way on the sine curve
    EXPECT_GT(info->canvasGroup()->alpha, 0.3f);
    EXPECT_LT(info->canvasGroup()->alpha, 0.7f);
    // With the frames before, 35 have passed since the actor came near, enough for the fade to
    // reach exactly 1.
    Step(20);
    EXPECT_FLOAT_EQ(info->canvasGroup()->alpha, 1.0f);
    // The top sits above the centre on screen.
    EXPECT_GT(info->TopOffset.y, info->CenterOffset.y);
    // CenterOffset and TopOffset with a capital hold the results on screen, unlike centerOffset
    // and topOffset, which are distances from the actor.
    EXPECT_GT(info->CenterOffset.y, 0.0f);
    unit->transform().setPosition({0, 0, -2.0f});  // behind the camera
    Step(40);
    EXPECT_FALSE(info->viewFlag);
    EXPECT_FLOAT_EQ(info->canvasGroup()->alpha, 0.0f);
}

// Initialize is left out here on purpose of the case: without a target, ten frames must leave the
// anchored position as it was set and the plate transparent.
TEST_F(UnitInfoTest, APlateWithoutATargetStaysPutAndInvisible) {
    auto rect = plateObject->GetComponent<Platform::RectTransform>();
    rect->anchoredPosition = {12, 34};
    Step(10);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(12, 34));
    EXPECT_EQ(info->canvasGroup()->alpha, 0.0f);
}

// The hip is off the model's axis and the model is turned, so the hip's x and z differ from the
// root's. The shadow takes those from the hip, but its height from the root: 2.0, not the hip's
// 2.8.
TEST_F(UnitInfoTest, ShadowsFollowTheHipAtTheRootsHeight) {
    auto shadowObject = SceneObject::Create("shadow");
    auto projectorObject = SceneObject::Create("projector", shadowObject);
    auto shadow = shadowObject->AddComponent<UnitShadow>();
    shadow->projector = projectorObject->AddComponent<Platform::Projector>();
    auto model = SceneObject::Create("model");
    auto hip = SceneObject::Create("J_Hip", model);
    hip->transform().setLocalPosition({0.2f, 0.8f, 0.1f});
    auto unitActor = model->AddComponent<UnitActor>();
    model->transform().setPosition({1, 2, 3});
    model->transform().setLocalEulerAngles({0, 45, 0});
    shadow->SetTarget(unitActor);
    shadow->SetSize(unitActor->ScaledShadowSize());
    Step();
    const glm::vec3 p = shadowObject->transform().position();
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.x, hip->transform().position().x, 1e-5f);
    EXPECT_NEAR(p.z, hip->transform().position().z, 1e-5f);
    EXPECT_NEAR(shadowObject->transform().eulerAngles().y, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(shadow->projector->orthographicSize, 0.5f);
    // Visibility is switched on the projector's object, so the shadow's own object can go on
    // following.
    shadow->SetVisible(false);
    EXPECT_FALSE(projectorObject->activeSelf());

    // Without a hip the shadow follows the actor itself.
    auto bare = SceneObject::Create("bare");
    bare->transform().setPosition({5, 0, 5});
    // The target is replaced while the shadow is still hidden, and it must follow the new one all
    // the same.
    shadow->SetTarget(bare->AddComponent<UnitActor>());
    Step();
    EXPECT_NEAR(shadowObject->transform().position().x, 5.0f, 1e-5f);
}

// Across the ground the follower takes the target's x and z; its height is the parent's -1 plus
// the offset's 0.01, which makes -0.99. The target's own height of 4 plays no part.
TEST_F(UnitInfoTest, TheSimpleShadowKeepsItsOffsetFromTheTarget) {
    auto ground = SceneObject::Create("ground");
    ground->transform().setPosition({0, -1, 0});
    auto follower = SceneObject::Create("shadow", ground);
    auto target = SceneObject::Create("target");
    target->transform().setPosition({3, 4, 5});
    auto s = follower->AddComponent<shadow_pc>();
    s->target = target;
    s->offset = {0, 0.01f, 0};
    Step();
    EXPECT_NEAR(follower->transform().position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(follower->transform().position().y, -0.99f, 1e-5f);
    EXPECT_NEAR(follower->transform().position().z, 5.0f, 1e-5f);
}

}  // namespace
