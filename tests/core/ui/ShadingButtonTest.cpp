#include "core/ui/ShadingButton.h"

#include <gtest/gtest.h>

#include "core/RecordingWindowSystem.h"
#include "core/ui/ObservableClickTrigger.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Outline.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::SceneObject;

namespace {

class ShadingButtonTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        windows = CoreTest::RecordingWindowSystem::Install();
        auto canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        buttonObject = SceneObject::Create("Button", canvas);
        Rect(buttonObject);
        buttonObject->AddComponent<Platform::Image>();
        picture = SceneObject::Create("Image", buttonObject);
        Rect(picture);
        pictureImage = picture->AddComponent<Platform::Image>();
        auto icon = SceneObject::Create("Icon", picture);
        iconImage = icon->AddComponent<Platform::Image>();
        auto label = SceneObject::Create("Text", buttonObject);
        label->AddComponent<Platform::Text>()->raycastTarget = false;
        outline = label->AddComponent<Platform::Outline>();
        outline->effectColor = {1.0f, 0.0f, 0.0f, 1.0f};
        button = buttonObject->AddComponent<ShadingButton>();
        button->onPressed = [this] { events.push_back("pressed"); };
        button->onReleased = [this] { events.push_back("released"); };
        button->endReleased = [this] { events.push_back("end"); };
    }
    void TearDown() override {
        CoreEnvironment::Reset();
        VoranthTest::LoopTest::TearDown();
    }
    static void Rect(const std::shared_ptr<SceneObject>& o) {
        auto rt = o->AddComponent<Platform::RectTransform>();
        rt->sizeDelta = {200.0f, 80.0f};
    }
    float Scale() const { return picture->transform().localScale().x; }

    std::shared_ptr<CoreTest::RecordingWindowSystem> windows;
    std::shared_ptr<SceneObject> buttonObject, picture;
    std::shared_ptr<Platform::Image> pictureImage, iconImage;
    std::shared_ptr<Platform::Outline> outline;
    std::shared_ptr<ShadingButton> button;
    std::vector<std::string> events;
};

TEST_F(ShadingButtonTest, FindsItsPicturesAndShowsFromTheFirstFrame) {
    EXPECT_EQ(button->buttonImages(),
              (std::vector<std::shared_ptr<Platform::Image>>{pictureImage, pictureImage, iconImage}));
    EXPECT_FALSE(pictureImage->raycastTarget);
    EXPECT_FALSE(iconImage->raycastTarget);
    EXPECT_EQ(button->scaleTarget(), picture->GetComponent<Platform::RectTransform>());
    EXPECT_TRUE(button->label());
    auto group = buttonObject->GetComponent<Platform::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->alpha, 0.0f);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(ShadingButtonTest, PressAndReleaseAnimateWithTheirCallbacks) {
    auto& loop = Platform::Loop::Instance();
    loop.Step();
    Platform::EventSystem::Current().PointerDown(buttonObject);
    loop.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"pressed"}));
    EXPECT_EQ(pictureImage->material, windows->materials.bright);
    float smallest = 1.0f;
    for (int i = 0; i < 18; ++i) {
        loop.Step();
        smallest = std::min(smallest, Scale());
    }
    EXPECT_NEAR(smallest, 0.85f, 0.01f);
    loop.Advance(0.1);
    EXPECT_NEAR(Scale(), 0.95f, 0.01f);
    Platform::EventSystem::Current().PointerUp();
    loop.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released"}));
    EXPECT_EQ(pictureImage->material, nullptr);
    loop.Advance(0.4);
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released", "end"}));
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(ShadingButtonTest, NotInteractableIsGreyAndIgnoresTouches) {
    auto& loop = Platform::Loop::Instance();
    button->interactable = false;
    loop.Step();
    for (auto& image : button->buttonImages()) EXPECT_EQ(image->material, windows->materials.grayScele);
    Platform::EventSystem::Current().Tap(buttonObject);
    loop.Advance(0.5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Scale(), 1.0f);
    // Interactable again: default look and the saved outline colour comes back.
    outline->effectColor = {0.0f, 0.0f, 1.0f, 1.0f};
    button->interactable = true;
    loop.Step();
    EXPECT_EQ(pictureImage->material, nullptr);
    EXPECT_EQ(outline->effectColor, Platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST(ObservableClickTrigger, ClicksFlowUntilTheTriggerGoes) {
    Platform::Loop::Reset();
    auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>();
    auto o = SceneObject::Create("Clickable", canvas);
    o->AddComponent<Platform::RectTransform>();
    o->AddComponent<Platform::Image>();
    auto trigger = o->AddComponent<ObservableClickTrigger>();
    int clicks = 0;
    bool completed = false;
    auto subscription = trigger->OnClickAsObservable().Subscribe([&](const Platform::Unit&) { ++clicks; },
                                                                 [&] { completed = true; });
    Platform::EventSystem::Current().Tap(o);
    Platform::EventSystem::Current().Tap(o);
    EXPECT_EQ(clicks, 2);
    Platform::DestroyImmediate(o);
    EXPECT_TRUE(completed);
    Platform::Loop::Reset();
}

}  // namespace
