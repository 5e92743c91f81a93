/*
 * Drives a Draggable with simulated mouse input and a hand-stepped loop, and checks where its
 * element ends up. The fixture builds an element with a knob child and logs the three drag events
 * by name into one shared list, so a test can check their order as well as their number. A drag
 * begins either from a direct StartDrag call or from the event system, and then advances when the
 * loop steps, so input has to be set before the step that should see it.
 */
#include "core/ui/Draggable.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::Input;
using Platform::SceneObject;

namespace {

class DraggableTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        auto canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        element = SceneObject::Create("Slider", canvas);
        element->AddComponent<Platform::RectTransform>()->anchoredPosition = {5.0f, 6.0f};
        // Position and anchoredPosition get unrelated values, so the cancel test can tell whether
        // each of them is put back.
        element->transform().setLocalPosition({100.0f, 100.0f, 0.0f});
        auto knobObject = SceneObject::Create("Knob", element);
        // The knob sits 10 to the right of its element. With the pointer at x = 300 the element
        // therefore has to land at 290.
        knobObject->transform().setLocalPosition({10.0f, 0.0f, 0.0f});
        Draggable configured;
        // The knob is set on the configuration object first, so the component already has it when
        // it is added.
        configured._knob = knobObject->AddComponent<Platform::RectTransform>();
        drag = element->AddComponent<Draggable>(configured);
        drag->onStartDrag.AddListener([this](glm::vec2 p) { seen.push_back("start"); });
        drag->onDragging.AddListener([this](glm::vec2 p) { seen.push_back("drag"); });
        drag->onEndDrag.AddListener([this](glm::vec2 p) { seen.push_back("end"); });
    }
    std::shared_ptr<SceneObject> element;
    std::shared_ptr<Draggable> drag;
    std::vector<std::string> seen;
};

TEST_F(DraggableTest, KnobFollowsThePointerUntilTheButtonIsUp) {
    auto& loop = Platform::Loop::Instance();
    // A null event is enough here: whether a drag starts depends on the mouse button state.
    drag->StartDrag(nullptr);  // button not held: nothing
    EXPECT_FALSE(drag->dragging());
    Input::SetMouseButton(0, true);
    Input::SetMousePosition({300.0f, 200.0f});
    drag->StartDrag(nullptr);
    EXPECT_TRUE(drag->dragging());
    // The knob lands under the pointer, the element keeps its offset from it.
    EXPECT_EQ(element->transform().position(), glm::vec3(290.0f, 200.0f, 0.0f));
    // A second start that got through would add another "start" to the list compared below.
    drag->StartDrag(nullptr);  // already dragging: ignored
    // The pointer has not moved since the drag began, so this frame adds no "drag" entry. The
    // single one expected comes from the move to 400.
    loop.Step();
    Input::SetMousePosition({400.0f, 250.0f});
    loop.Step();
    EXPECT_EQ(element->transform().position(), glm::vec3(390.0f, 250.0f, 0.0f));
    loop.Step();  // the pointer stayed: no event
    Input::SetMouseButton(0, false);
    loop.Step();
    EXPECT_FALSE(drag->dragging());
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "drag", "end"}));
    // One more frame after the end shows that the drag no longer listens to the loop: the list
    // stays at three entries.
    loop.Step();
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(DraggableTest, CancelPutsTheElementBack) {
    drag->Cancel();  // before any drag: only clears
    EXPECT_EQ(element->transform().localPosition(), glm::vec3(100.0f, 100.0f, 0.0f));
    Input::SetMouseButton(0, true);
    Input::SetMousePosition({300.0f, 200.0f});
    drag->StartDrag(nullptr);
    drag->Cancel();
    EXPECT_FALSE(drag->dragging());
    // Starting the drag had moved the element under the pointer at 300, so getting 100 back means
    // the position from before the drag was kept.
    EXPECT_EQ(element->transform().localPosition(), glm::vec3(100.0f, 100.0f, 0.0f));
    EXPECT_EQ(element->GetComponent<Platform::RectTransform>()->anchoredPosition, glm::vec2(5.0f, 6.0f));
    // A start handler may cancel: no subscriptions then.
    drag->onStartDrag.AddListener([this](glm::vec2) { drag->Cancel(); });
    // The button is still held from above, so this start does go through and reaches the
    // cancelling handler. StartDrag must cope with the drag having ended by the time its own event
    // returns.
    drag->StartDrag(nullptr);
    EXPECT_FALSE(drag->dragging());
}

TEST_F(DraggableTest, ADragOnACameraCanvasLandsUnderThePointerThroughThatCamera) {
    // The canvas fills the camera's viewport, the middle 80 % of a 2400-wide screen.
    auto canvasObject = element->parent();
    auto canvas = canvasObject->GetComponent<Platform::Canvas>();
    auto camera = SceneObject::Create("MenuCamera")->AddComponent<Platform::Camera>();
    camera->pixelScreenSize = {2400.0f, 1080.0f};
    // The viewport starts at 0.1 * 2400 = 240 and is 0.8 * 2400 = 1920 wide. That equals the
    // canvas width, so the mapping shifts x by 240 without scaling it.
    camera->rect = {0.1f, 0.0f, 0.8f, 1.0f};
    canvas->renderMode = Platform::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->screenSize = {1920.0f, 1080.0f};
    canvas->worldCamera = camera;
    element->AddComponent<Platform::Image>();
    auto& events = Platform::EventSystem::Current();
    // With no threshold, the one-pixel move below is enough to count as a drag.
    events.pixelDragThreshold = 0;
    Input::SetMouseButton(0, true);
    Input::SetMousePosition({1440.0f, 540.0f});
    ASSERT_EQ(events.PointerDown(element), Platform::PointerResult::Delivered);
    // The move only triggers the drag. The landing point follows the position set on Input: 1440 -
    // 240 - 10 = 1190.
    events.PointerMove({1.0f, 0.0f});
    ASSERT_TRUE(drag->dragging());
    // 1440 on the screen is (1440 - 240) / 1920 of the canvas: 1200; the knob sits 10 right.
    EXPECT_EQ(element->transform().position(), glm::vec3(1190.0f, 540.0f, 0.0f));
    // The left edge of the viewport maps to canvas x = 0, which puts the element at -10 because of
    // the knob offset.
    Input::SetMousePosition({240.0f, 0.0f});
    Platform::Loop::Instance().Step();
    EXPECT_EQ(element->transform().position(), glm::vec3(-10.0f, 0.0f, 0.0f));
    Input::SetMouseButton(0, false);
    events.PointerUp();
    Platform::Loop::Instance().Step();
    EXPECT_FALSE(drag->dragging());
}

}  // namespace
