#include <gtest/gtest.h>

#include "core/ui/RayCastDetector.h"
#include "core/ui/RaycastBlocker.h"
#include "core/ui/TabController.h"
#include "core/ui/UiComBlankModal.h"
#include "core/ui/event_catcher.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::SceneObject;

namespace {

class UiKitFixture : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        UiComBlankModal::ResetStatics();
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
    }
    void TearDown() override {
        UiComBlankModal::ResetStatics();
        VoranthTest::LoopTest::TearDown();
    }
    std::shared_ptr<SceneObject> Element(const std::string& name, std::shared_ptr<SceneObject> parent, glm::vec2 at,
                                         glm::vec2 size = {100.0f, 100.0f}) {
        auto o = SceneObject::Create(name, parent);
        auto rt = o->AddComponent<Platform::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        return o;
    }
    std::shared_ptr<SceneObject> canvas;
};

using TabControllerTest = UiKitFixture;

TEST_F(TabControllerTest, ClickShowsOneBodyAndSwitchesPictures) {
    auto off = std::make_shared<Platform::Texture>(Platform::Texture{"off"});
    auto on = std::make_shared<Platform::Texture>(Platform::Texture{"on"});
    TabController configured;
    configured.tabOffTexture = off;
    configured.tabOnTexture = on;
    std::vector<std::shared_ptr<SceneObject>> buttons, bodies;
    int raised = 0;
    for (int i = 0; i < 3; ++i) {
        auto button = Element("Tab" + std::to_string(i), canvas, {i * 120.0f, 0.0f});
        auto picture = button->AddComponent<Platform::RawImage>();
        TabContent tab;
        tab.tabButton = button->AddComponent<Platform::Button>();
        tab.tabImage = picture;
        if (i < 2) {  // the last tab has neither body nor event
            auto body = SceneObject::Create("Body" + std::to_string(i), canvas);
            tab.contentBody = body->AddComponent<Platform::Graphic>();
            body->GetComponent<Platform::Graphic>()->raycastTarget = false;
            bodies.push_back(body);
            tab.onClick = std::make_shared<Platform::UiEvent<>>();
            tab.onClick->AddListener([&raised] { ++raised; });
        }
        configured.tabContents.push_back(tab);
        buttons.push_back(button);
    }
    canvas->AddComponent<TabController>(configured);
    Platform::Loop::Instance().Step();
    EXPECT_TRUE(bodies[0]->activeSelf());  // nothing chosen yet
    EXPECT_TRUE(bodies[1]->activeSelf());

    Platform::EventSystem::Current().Tap(buttons[1]);
    EXPECT_FALSE(bodies[0]->activeSelf());
    EXPECT_TRUE(bodies[1]->activeSelf());
    EXPECT_EQ(buttons[1]->GetComponent<Platform::RawImage>()->texture, on);
    EXPECT_EQ(buttons[0]->GetComponent<Platform::RawImage>()->texture, off);
    EXPECT_EQ(raised, 1);

    Platform::EventSystem::Current().Tap(buttons[2]);
    EXPECT_FALSE(bodies[0]->activeSelf());
    EXPECT_FALSE(bodies[1]->activeSelf());
    EXPECT_EQ(buttons[2]->GetComponent<Platform::RawImage>()->texture, on);
    EXPECT_EQ(buttons[1]->GetComponent<Platform::RawImage>()->texture, off);
    EXPECT_EQ(raised, 1);
}

class BlankModalTest : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        auto holder = SceneObject::Create("Resources");
        auto modal = SceneObject::Create("BlankModal", holder);
        modal->AddComponent<UiComBlankModal>();
        auto panel = SceneObject::Create("Panel", modal);
        SceneObject::Create("MainText", panel)->AddComponent<Platform::Text>();
        holder->SetActive(false);
        Platform::Resources::Register(UiComBlankModal::kTemplatePath, modal);
    }
    std::string Shown() const {
        auto dialog = UiComBlankModal::dialog();
        return dialog ? dialog->FindChild("Panel/MainText")->GetComponent<Platform::Text>()->text : "";
    }
};

TEST_F(BlankModalTest, SpinnerCyclesTenTimesASecond) {
    UiComBlankModal::Show("通信中");
    auto dialog = UiComBlankModal::dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parent(), canvas);
    std::vector<std::string> seen;
    auto& loop = Platform::Loop::Instance();
    loop.setFrameSeconds(0.05);
    loop.Step();
    for (int i = 0; i < 5; ++i) {
        seen.push_back(Shown());
        loop.Step(2);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"通信中 |", "通信中 /", "通信中 -", "通信中 \\", "通信中 |"}));
    dialog->GetComponent<UiComBlankModal>()->SetMainText("読込中");
    loop.Step(2);
    EXPECT_EQ(Shown(), "読込中 -");
}

TEST_F(BlankModalTest, ShowingAgainReplacesAndHideRemoves) {
    auto other = SceneObject::Create("Other");
    UiComBlankModal::Show("a");
    auto first = UiComBlankModal::dialog();
    UiComBlankModal::Show("b", other);
    auto second = UiComBlankModal::dialog();
    Platform::Loop::Instance().Step();
    EXPECT_TRUE(first->destroyed());
    EXPECT_FALSE(second->destroyed());
    EXPECT_EQ(second->parent(), other);
    UiComBlankModal::Hide();
    Platform::Loop::Instance().Step();
    EXPECT_TRUE(second->destroyed());
    EXPECT_EQ(UiComBlankModal::dialog(), nullptr);
    UiComBlankModal::Hide();  // nothing shown: nothing happens
}

using BlockerTest = UiKitFixture;

TEST_F(BlockerTest, BlockerReportsItsObjectAndDetectorTakesHits) {
    auto area = Element("Area", canvas, {0, 0}, {500, 500});
    area->AddComponent<RayCastDetector>()->color = {0, 0, 0, 0};
    auto blocker = area->AddComponent<RaycastBlocker>();
    std::vector<std::shared_ptr<SceneObject>> clicked;
    blocker->AddClickHandler([&](std::shared_ptr<SceneObject> o) { clicked.push_back(o); });
    EXPECT_EQ(Platform::EventSystem::Current().Tap(area), Platform::PointerResult::Delivered);
    EXPECT_EQ(clicked, (std::vector<std::shared_ptr<SceneObject>>{area}));
    // Something under the detector is shielded from the tap.
    auto below = Element("Below", canvas, {10, 10});
    below->SetSiblingIndex(0);
    below->AddComponent<Platform::Image>();
    EXPECT_EQ(Platform::EventSystem::Current().Tap(below), Platform::PointerResult::Blocked);
}

using EventCatcherTest = UiKitFixture;

TEST_F(EventCatcherTest, OpenedListScrollsToTheSelectedOption) {
    struct Case {
        int options;
        int selected;
        float position;
    };
    for (const auto& c : std::vector<Case>{{5, 2, 0.5f}, {5, 0, 1.0f}, {5, 4, 0.0f}, {1, 0, 1.0f}}) {
        Platform::Loop::Reset();
        SetUp();
        auto templates = SceneObject::Create("Templates", canvas);
        auto listTemplate = Element("List", templates, {0, -200}, {100, 100});
        auto scroll = listTemplate->AddComponent<Platform::ScrollRect>();
        auto content = Element("Content", listTemplate, {0, 0}, {100, 40.0f * c.options + 100});
        scroll->content = content->GetComponent<Platform::RectTransform>();
        templates->SetActive(false);
        auto dropObject = Element("Drop", canvas, {0, 300});
        dropObject->AddComponent<Platform::Image>();
        auto drop = dropObject->AddComponent<Platform::Dropdown>();
        drop->listTemplate = listTemplate;
        std::vector<std::string> names;
        for (int i = 0; i < c.options; ++i) names.push_back("option " + std::to_string(i));
        drop->AddOptions(names);
        drop->SetValueWithoutNotify(c.selected);
        dropObject->AddComponent<event_catcher>();
        Platform::EventSystem::Current().Tap(dropObject);
        auto list = drop->list();
        ASSERT_TRUE(list);
        EXPECT_NEAR(list->GetComponent<Platform::ScrollRect>()->verticalNormalizedPosition(), c.position, 1e-3f)
            << c.selected << " of " << c.options;
        TearDown();
    }
}

}  // namespace
