#include "core/ui/ToggledScrollSnap.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEnvironment.h"

using namespace Quillmere::Core;
using Platform::SceneObject;
using Platform::Toggle;

namespace {

class StampPage : public Platform::Cloneable<StampPage> {};

class StampPages : public Platform::Cloneable<StampPages, ToggledScrollSnap<StampPage>> {
public:
    std::pair<std::shared_ptr<StampPage>, std::shared_ptr<Toggle>> Add(int index) { return CreateAndAddPage(index); }
};

class ToggledScrollSnapTest : public VoranthTest::LoopTest {
protected:
    void SetUp() override {
        VoranthTest::LoopTest::SetUp();
        auto canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        auto templates = SceneObject::Create("Templates", canvas);
        auto pageObject = SceneObject::Create("Page", templates);
        pageTemplate = pageObject->AddComponent<StampPage>();
        auto toggleObject = SceneObject::Create("Dot", templates);
        toggleTemplate = toggleObject->AddComponent<Toggle>();
        toggleTemplate->SetIsOnWithoutNotify(false);
        templates->SetActive(false);
        auto groupObject = SceneObject::Create("Dots", canvas);
        group = groupObject->AddComponent<Platform::ToggleGroup>();

        view = SceneObject::Create("Stamps", canvas);
        view->AddComponent<Platform::RectTransform>();
        auto scroll = view->AddComponent<Platform::ScrollRect>();
        content = SceneObject::Create("Content", view);
        scroll->content = content->AddComponent<Platform::RectTransform>();
        snap = view->AddComponent<Platform::ScrollSnap>();
        StampPages configured;
        configured._pageTemplate = pageTemplate;
        configured._toggleTemplate = toggleTemplate;
        configured._toggleGroup = group;
        pages = view->AddComponent<StampPages>(configured);
    }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (auto& t : group->toggles()) on.push_back(t->isOn());
        return on;
    }

    std::shared_ptr<SceneObject> view, content;
    std::shared_ptr<StampPage> pageTemplate;
    std::shared_ptr<Toggle> toggleTemplate;
    std::shared_ptr<Platform::ToggleGroup> group;
    std::shared_ptr<Platform::ScrollSnap> snap;
    std::shared_ptr<StampPages> pages;
};

TEST_F(ToggledScrollSnapTest, TogglesAndPagesFollowEachOther) {
    std::vector<std::shared_ptr<Toggle>> toggles;
    for (int i = 0; i < 3; ++i) {
        auto [page, toggle] = pages->Add(i);
        ASSERT_TRUE(page);
        ASSERT_TRUE(toggle);
        EXPECT_EQ(page->object()->parent(), content);
        EXPECT_EQ(toggle->object()->parent(), group->object());
        toggles.push_back(toggle);
    }
    EXPECT_EQ(pages->pages().size(), 3u);
    toggles[2]->setIsOn(true);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_EQ(pages->currentPage(), pages->pages()[2]);
    // Another toggle turning on turns this one off, which moves nothing itself.
    snap->GoToScreen(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(snap->CurrentPage(), 1);
}

TEST_F(ToggledScrollSnapTest, PageWithoutAToggleChangesNoToggle) {
    pages->Add(0);
    auto [page, toggle] = pages->Add(1);
    toggle->setIsOn(true);
    SceneObject::Create("Extra", content);  // a third page with no toggle
    snap->GoToScreen(2);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_EQ(States(), (std::vector<bool>{false, true}));
}

TEST_F(ToggledScrollSnapTest, ClearThenNewPagesUseTheirOwnIndexes) {
    pages->Add(0);
    pages->Add(1);
    pages->Clear();
    Platform::Loop::Instance().Step();
    EXPECT_TRUE(pages->pages().empty());
    EXPECT_EQ(content->childCount(), 0);
    auto [first, toggle0] = pages->Add(0);
    auto [second, toggle1] = pages->Add(1);
    toggle1->setIsOn(true);
    EXPECT_EQ(snap->CurrentPage(), 1);
    toggle0->setIsOn(true);
    EXPECT_EQ(snap->CurrentPage(), 0);
}

TEST_F(ToggledScrollSnapTest, ASwipeAcrossTheViewTurnsThePagesToggleOn) {
    // A 200-wide view over three 200-wide pages.
    auto viewRect = view->GetComponent<Platform::RectTransform>();
    viewRect->sizeDelta = {200.0f, 300.0f};
    view->AddComponent<Platform::Image>();
    auto contentRect = content->GetComponent<Platform::RectTransform>();
    contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0.0f, 0.5f};
    contentRect->sizeDelta = {600.0f, 300.0f};
    view->GetComponent<Platform::ScrollRect>()->vertical = false;
    for (int i = 0; i < 3; ++i) pages->Add(i);
    group->toggles()[0]->setIsOn(true);
    Platform::Loop::Instance().Step();
    auto& events = Platform::EventSystem::Current();
    events.pixelDragThreshold = 0;
    events.Drag(view, {-150.0f, 0.0f}, 5);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    events.Drag(view, {-150.0f, 0.0f}, 5);
    events.Drag(view, {150.0f, 0.0f}, 5);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(pages->currentPage(), pages->pages()[1]);
}

TEST_F(ToggledScrollSnapTest, DisposeEndsEveryLink) {
    pages->Add(0);
    auto [page, toggle] = pages->Add(1);
    pages->Dispose();
    toggle->setIsOn(true);
    EXPECT_EQ(snap->CurrentPage(), 0);
    snap->GoToScreen(1);
    snap->GoToScreen(0);
    EXPECT_TRUE(toggle->isOn());
}

}  // namespace
