#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"

using namespace Platform;

class EventSystemTest : public UiTest::UiFixture {
public:
    // A button with an image at the given place, counting its clicks.
    std::shared_ptr<SceneObject> MakeButton(const std::string& name, float x, float y, float w, float h,
                                            std::shared_ptr<SceneObject> parent = nullptr) {
        auto o = Element(name, x, y, w, h, parent);
        o->AddComponent<Image>();
        o->AddComponent<Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        return o;
    }
    std::shared_ptr<SceneObject> MakeBlocker(const std::string& name, float x, float y, float w, float h,
                                             std::shared_ptr<SceneObject> parent = nullptr) {
        auto o = Element(name, x, y, w, h, parent);
        o->AddComponent<Image>();
        return o;
    }
    PointerResult Tap(const std::shared_ptr<SceneObject>& o) { return Platform::Tap(o); }

    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, TapReachesAnActiveInteractableButton) {
    auto ok = MakeButton("ok", 100, 100, 200, 80);
    EXPECT_EQ(Tap(ok), PointerResult::Delivered);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ok"}));
    // A tap on a part of the button goes up to the button.
    auto label = Element("label", 10, 10, 50, 20, ok);
    label->AddComponent<Image>();
    EXPECT_EQ(Tap(label), PointerResult::Delivered);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EventSystemTest, TapHonoursActivityInteractabilityAndCanvasGroups) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& panel, SceneObject& button)> setup;
        PointerResult expected;
    };
    const std::vector<Case> cases = {
        {"plain", [](SceneObject&, SceneObject&) {}, PointerResult::Delivered},
        {"button inactive", [](SceneObject&, SceneObject& b) { b.SetActive(false); }, PointerResult::Inactive},
        {"panel inactive", [](SceneObject& p, SceneObject&) { p.SetActive(false); }, PointerResult::Inactive},
        {"button not interactable",
         [](SceneObject&, SceneObject& b) { b.GetComponent<Button>()->interactable = false; },
         PointerResult::NotInteractable},
        {"button disabled", [](SceneObject&, SceneObject& b) { b.GetComponent<Button>()->setEnabled(false); },
         PointerResult::NoHandler},
        {"group not interactable",
         [](SceneObject& p, SceneObject&) { p.AddComponent<CanvasGroup>()->interactable = false; },
         PointerResult::NotInteractable},
        {"inner group ignores the outer one",
         [](SceneObject& p, SceneObject& b) {
             p.AddComponent<CanvasGroup>()->interactable = false;
             b.AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         PointerResult::Delivered},
        {"group lets raycasts through",
         [](SceneObject& p, SceneObject&) { p.AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         PointerResult::NotHit},
        {"image not a raycast target",
         [](SceneObject&, SceneObject& b) { b.GetComponent<Image>()->raycastTarget = false; },
         PointerResult::NotHit},
    };
    for (const auto& c : cases) {
        auto panel = Element(std::string("panel ") + c.name, 0, 0, 1280, 720);
        auto button = MakeButton(c.name, 100, 100, 200, 80, panel);
        c.setup(*panel, *button);
        clicks.clear();
        EXPECT_EQ(Tap(button), c.expected) << c.name;
        EXPECT_EQ(clicks.empty(), c.expected != PointerResult::Delivered) << c.name;
        DestroyImmediate(panel);
    }
    auto gone = MakeButton("gone", 0, 0, 10, 10);
    DestroyImmediate(gone);
    EXPECT_EQ(Tap(gone), PointerResult::Inactive);
    EXPECT_EQ(Tap(nullptr), PointerResult::Inactive);
}

TEST_F(EventSystemTest, RaycastTargetsDrawnAboveSwallowTheTap) {
    struct Case {
        const char* name;
        std::function<void(EventSystemTest& t, const std::shared_ptr<SceneObject>& button)> setup;
        PointerResult expected;
    };
    const std::vector<Case> cases = {
        {"later sibling covering it",
         [](EventSystemTest& t, const std::shared_ptr<SceneObject>&) { t.MakeBlocker("modal", 0, 0, 1280, 720); },
         PointerResult::Blocked},
        {"earlier sibling covering it",
         [](EventSystemTest& t, const std::shared_ptr<SceneObject>& b) {
             t.MakeBlocker("back", 0, 0, 1280, 720)->SetAsFirstSibling();
         },
         PointerResult::Delivered},
        {"later sibling elsewhere",
         [](EventSystemTest& t, const std::shared_ptr<SceneObject>&) { t.MakeBlocker("side", 900, 500, 100, 100); },
         PointerResult::Delivered},
        {"later sibling that is no raycast target",
         [](EventSystemTest& t, const std::shared_ptr<SceneObject>&) {
             t.MakeBlocker("fade", 0, 0, 1280, 720)->GetComponent<Image>()->raycastTarget = false;
         },
         PointerResult::Delivered},
        {"later sibling inactive",
         [](EventSystemTest& t, const std::shared_ptr<SceneObject>&) {
             t.MakeBlocker("hidden", 0, 0, 1280, 720)->SetActive(false);
         },
         PointerResult::Delivered},
        {"later sibling in a group letting raycasts through",
         [](EventSystemTest& t, const std::shared_ptr<SceneObject>&) {
             t.MakeBlocker("glass", 0, 0, 1280, 720)->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         PointerResult::Delivered},
        {"earlier canvas with a higher sorting order",
         [](EventSystemTest& t, const std::shared_ptr<SceneObject>&) {
             auto top = SceneObject::Create("Overlay");
             top->AddComponent<Canvas>()->sortingOrder = 10;
             top->SetAsFirstSibling();
             t.MakeBlocker("overlay", 0, 0, 1280, 720, top);
         },
         PointerResult::Blocked},
        {"nested canvas sorted below",
         [](EventSystemTest& t, const std::shared_ptr<SceneObject>&) {
             auto nested = t.Fill("Nested");
             auto c = nested->AddComponent<Canvas>();
             c->overrideSorting = true;
             c->sortingOrder = -1;
             t.MakeBlocker("under", 0, 0, 1280, 720, nested);
         },
         PointerResult::Delivered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loop::Reset();
        SetUp();
        clicks.clear();
        auto button = MakeButton("target", 100, 100, 200, 80);
        c.setup(*this, button);
        EXPECT_EQ(Tap(button), c.expected);
        EXPECT_EQ(clicks.empty(), c.expected != PointerResult::Delivered);
    }
}

TEST_F(EventSystemTest, TheBlockerReceivesTheSwallowedClick) {
    auto button = MakeButton("target", 100, 100, 200, 80);
    auto blocker = MakeBlocker("catcher", 0, 0, 1280, 720);
    std::vector<std::string> caught;
    // Handlers may be added at run time.
    blocker->AddComponent<EventTrigger>()->AddListener(EventTriggerType::PointerClick, [&](PointerEventData& e) {
        caught.push_back(e.pointerEnter->name());
    });
    EXPECT_EQ(Tap(button), PointerResult::Blocked);
    EXPECT_EQ(caught, (std::vector<std::string>{"catcher"}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(EventSystem::Current().RaycastAt(EventSystem::ScreenPositionOf(*button)), blocker);
}

TEST_F(EventSystemTest, ADragPastTheThresholdTakenElsewhereCancelsTheClick) {
    struct Case {
        float distance;
        int threshold;
        bool clicked;
    };
    auto area = Element("area", 0, 0, 1280, 720);
    int drags = 0;
    auto trigger = area->AddComponent<EventTrigger>();
    trigger->AddListener(EventTriggerType::Drag, [&](PointerEventData&) { ++drags; });
    auto button = MakeButton("inner", 100, 100, 200, 80, area);
    for (const auto& c : std::vector<Case>{{5, 10, true}, {10, 10, false}, {15, 20, true}, {25, 20, false}}) {
        clicks.clear();
        drags = 0;
        EventSystem::Current().pixelDragThreshold = c.threshold;
        EXPECT_EQ(EventSystem::Current().Drag(button, {0, c.distance}, 5), PointerResult::Delivered);
        EXPECT_EQ(!clicks.empty(), c.clicked) << c.distance << " of " << c.threshold;
        EXPECT_EQ(drags > 0, !c.clicked);
    }
    EXPECT_FALSE(EventSystem::Current().pointerHeld());
}

TEST_F(EventSystemTest, PressAndReleaseCanSpanFrames) {
    auto o = MakeBlocker("hold", 0, 0, 100, 100);
    auto trigger = o->AddComponent<EventTrigger>();
    std::vector<std::string> events;
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { events.push_back("down"); });
    trigger->AddListener(EventTriggerType::PointerUp, [&](PointerEventData&) { events.push_back("up"); });
    trigger->AddListener(EventTriggerType::PointerClick, [&](PointerEventData&) { events.push_back("click"); });
    EXPECT_EQ(EventSystem::Current().PointerDown(o), PointerResult::Delivered);
    Loop::Instance().Advance(1.0);
    EXPECT_TRUE(EventSystem::Current().pointerHeld());
    EXPECT_EQ(events, (std::vector<std::string>{"down"}));
    EventSystem::Current().PointerUp();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, TapAtAPointGoesToTheTopmostTargetThere) {
    auto low = MakeButton("low", 0, 0, 400, 400);
    auto high = MakeButton("high", 100, 100, 100, 100);
    EXPECT_EQ(EventSystem::Current().TapAt({50.0f, 50.0f}), PointerResult::Delivered);
    EXPECT_EQ(EventSystem::Current().TapAt({150.0f, 150.0f}), PointerResult::Delivered);
    EXPECT_EQ(clicks, (std::vector<std::string>{"low", "high"}));
    EXPECT_EQ(EventSystem::Current().TapAt({900.0f, 600.0f}), PointerResult::NotHit);
    // A target without a click handler above it takes the tap and nothing is clicked.
    Element("cover", 0, 0, 1280, 720)->AddComponent<Image>();
    EXPECT_EQ(EventSystem::Current().TapAt({50.0f, 50.0f}), PointerResult::NoHandler);
    EXPECT_EQ(clicks.size(), 2u);
}
