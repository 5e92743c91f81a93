#include <gtest/gtest.h>

#include "core/util/PinchScalingManager.h"
#include "core/util/TapEffectCanvas.h"
#include "core/util/UIController.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::SceneObject;
using Platform::Touch;
using Platform::TouchPhase;

namespace {

class TouchViewComponentsTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        canvasObject = SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Platform::Canvas>();
    }
    static void Touches(std::vector<Touch> touches) { Platform::Input::SetTouches(std::move(touches)); }
    Platform::Loop& loop() { return Platform::Loop::Instance(); }
    // A 1280 x 720 canvas with a tap effect whose template is inactive.
    std::shared_ptr<TapEffectCanvas> AddTapEffectCanvas() {
        canvasObject->AddComponent<Platform::RectTransform>()->sizeDelta = {1280.0f, 720.0f};
        auto templates = SceneObject::Create("Templates");
        auto effect = SceneObject::Create("Sparkle", templates);
        templates->SetActive(false);
        TapEffectCanvas configured;
        configured.canvasEffectTemplate = effect;
        return canvasObject->AddComponent<TapEffectCanvas>(configured);
    }
    std::shared_ptr<SceneObject> canvasObject;
    std::shared_ptr<Platform::Canvas> canvas;
};

TEST_F(TouchViewComponentsTest, PinchScalesTheGridAndGlidesBackToTheLimit) {
    auto wrapper = SceneObject::Create("Wrapper", canvasObject);
    auto gridObject = SceneObject::Create("Grid", wrapper);
    gridObject->AddComponent<Platform::RectTransform>();
    auto grid = gridObject->AddComponent<Platform::GridLayoutGroup>();
    grid->cellSize = {100.0f, 100.0f};
    PinchScalingManager configured;
    configured.content = grid;
    configured.wrapper = wrapper;
    configured.RangeScale = {0.5f, 3.0f};
    configured.RangeLimitedScale = {0.75f, 2.0f};
    configured.TweenSecond = 0.5f;
    auto pinch = canvasObject->AddComponent<PinchScalingManager>(configured);
    loop().setFrameSeconds(0.1);
    loop().Step();
    Touches({{0, {100, 100}, TouchPhase::Began}, {1, {200, 100}, TouchPhase::Began}});
    loop().Step();
    EXPECT_TRUE(pinch->isPinch);
    Touches({{0, {100, 100}, TouchPhase::Moved}, {1, {350, 100}, TouchPhase::Moved}});
    loop().Step();
    EXPECT_FLOAT_EQ(pinch->scale, 2.5f);
    EXPECT_EQ(grid->cellSize, glm::vec2(250.0f, 250.0f));
    EXPECT_EQ(wrapper->transform().localScale(), glm::vec3(2.5f, 2.5f, 1.0f));
    Touches({{0, {100, 100}, TouchPhase::Moved}, {1, {500, 100}, TouchPhase::Moved}});
    loop().Step();
    EXPECT_FLOAT_EQ(pinch->scale, 3.0f);  // clamped to the pinch range
    Touches({});
    loop().Step(8);
    EXPECT_FALSE(pinch->isPinch);
    EXPECT_NEAR(pinch->scale, 2.0f, 0.05f);
    // Two fingers on one point give no scale at all, not a broken one.
    Touches({{0, {100, 100}, TouchPhase::Began}, {1, {100, 100}, TouchPhase::Began}});
    loop().Step();
    loop().Step();
    EXPECT_TRUE(std::isfinite(pinch->scale));
}

TEST_F(TouchViewComponentsTest, TapEffectOnlyOnANewTouchWhileEnabled) {
    auto tap = AddTapEffectCanvas();
    auto effects = [&] { return canvasObject->childCount(); };
    Touches({{0, {640.0f + 30.0f, 360.0f - 20.0f}, TouchPhase::Began}});
    loop().Step();
    ASSERT_EQ(effects(), 1);
    EXPECT_EQ(canvasObject->GetChild(0)->transform().localPosition(), glm::vec3(30.0f, -20.0f, 0.0f));
    Touches({{0, {700, 300}, TouchPhase::Moved}});
    loop().Step();
    Touches({{0, {700, 300}, TouchPhase::Stationary}});
    loop().Step();
    EXPECT_EQ(effects(), 1);
    loop().Advance(2.1);
    EXPECT_EQ(effects(), 0);
    tap->EnableEffect(false);
    Touches({{0, {700, 300}, TouchPhase::Began}});
    loop().Step();
    EXPECT_EQ(effects(), 0);
}

TEST_F(TouchViewComponentsTest, TapEffectLandsUnderTheTouchSeenThroughTheMenuCamera) {
    auto tap = AddTapEffectCanvas();
    // The menu camera draws the 1920 x 1080 canvas over the middle 80 % (2400 x 1350 pixels)
    // of a 3000-wide screen: 1.25 screen pixels to a canvas unit.
    auto cameraObject = SceneObject::Create("MenuCamera");
    auto camera = cameraObject->AddComponent<Platform::Camera>();
    camera->pixelScreenSize = {3000.0f, 1350.0f};
    camera->rect = {0.1f, 0.0f, 0.8f, 1.0f};
    canvas->renderMode = Platform::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->screenSize = {1920.0f, 1080.0f};
    canvas->worldCamera = camera;
    tap->menuCamera = camera;
    Touches({{0, {1500.0f + 60.0f, 675.0f - 25.0f}, TouchPhase::Began}});
    loop().Step();
    ASSERT_EQ(canvasObject->childCount(), 1);
    const glm::vec3 at = canvasObject->GetChild(0)->transform().localPosition();
    EXPECT_NEAR(at.x, 48.0f, 1e-3f);
    EXPECT_NEAR(at.y, -20.0f, 1e-3f);
    EXPECT_EQ(at.z, 0.0f);
}

TEST_F(TouchViewComponentsTest, TapEffectGoesAfterItsTimeEvenWhenTheCanvasComponentGoesFirst) {
    auto tap = AddTapEffectCanvas();
    Touches({{0, {640.0f, 360.0f}, TouchPhase::Began}});
    loop().Step();
    ASSERT_EQ(canvasObject->childCount(), 1);
    Touches({});
    Platform::Destroy(tap);
    tap.reset();
    loop().Step();
    loop().Advance(2.1);
    EXPECT_EQ(canvasObject->childCount(), 0);
}

TEST_F(TouchViewComponentsTest, UIControllerFollowsAWorldPoint) {
    auto cameraObject = SceneObject::Create("Camera");
    auto camera = cameraObject->AddComponent<Platform::Camera>();
    camera->pixelScreenSize = {1280.0f, 720.0f};
    cameraObject->transform().setPosition({0.0f, 1.5f, -10.0f});
    auto target = SceneObject::Create("Unit");
    canvasObject->AddComponent<Platform::RectTransform>();
    auto label = SceneObject::Create("Name", canvasObject);
    label->AddComponent<Platform::RectTransform>();
    UIController configured;
    configured.canvas = canvas;
    configured.targetTfm = target;
    configured.mainCamera = camera;
    label->AddComponent<UIController>(configured);
    loop().Step();
    // The point 1.5 above the target is straight ahead of the camera: the screen centre.
    EXPECT_NEAR(label->transform().position().x, 640.0f, 1e-2f);
    EXPECT_NEAR(label->transform().position().y, 360.0f, 1e-2f);
    canvas->renderMode = Platform::Canvas::RenderMode::ScreenSpaceCamera;
    target->transform().setPosition({0.0f, 0.0f, 0.0f});
    loop().Step();
    EXPECT_NEAR(label->transform().localPosition().x, 0.0f, 1e-2f);
}

}  // namespace
