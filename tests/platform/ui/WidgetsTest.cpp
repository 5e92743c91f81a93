/*
 * Checks toggles, sliders, drop-downs, input fields, scroll views, paging and camera canvases by
 * driving them as a player or a caller would. Tests set values directly or send taps and drags
 * through the EventSystem, then compare the widget's state with what its listeners recorded. What
 * a listener did not hear matters as much as what it did, so set-up avoids notifying or clears the
 * record. Scrolling reports and glides need frames, which the tests run by stepping the loop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using namespace Platform;

class WidgetsTest : public UiTest::UiFixture {
protected:
    // Makes a toggle 10 wide at every 20 units, so that no two overlap and a tap reaches the one
    // it is meant for. The state is set silently and the group joined before the listener is
    // added, so the toggle's own set-up leaves nothing in `changes`. The listener keeps that
    // pointer, so the vector must live as long as the toggle may still change.
    std::shared_ptr<Toggle> MakeToggle(const std::string& name, const std::shared_ptr<ToggleGroup>& group, bool on,
                                       std::vector<std::string>* changes) {
        auto o = Element(name, 20.0f * static_cast<float>(made++), 0, 10, 10);
        o->AddComponent<Image>();
        auto t = o->AddComponent<Toggle>();
        t->SetIsOnWithoutNotify(on);
        if (group) t->setGroup(group);
        if (changes)
            t->onValueChanged.AddListener(
                [changes, name](bool v) { changes->push_back(name + (v ? ":on" : ":off")); });
        return t;
    }
    int made = 0;
};

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto group = SceneObject::Create("group")->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    auto a = MakeToggle("a", group, true, &changes);
    auto b = MakeToggle("b", group, false, &changes);
    auto c = MakeToggle("c", group, false, &changes);

    // Turning b on turns a off, and a's report comes first, so a listener never hears of two
    // toggles on at once.
    b->setIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"a:off", "b:on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<std::shared_ptr<Toggle>>{b}));
    changes.clear();
    // The last one on stays on unless the group allows none.
    b->setIsOn(false);
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(changes.empty());
    // The tap is delivered although it changes nothing: the group refuses the switch, not the
    // click.
    EXPECT_EQ(EventSystem::Current().Tap(b->object()), PointerResult::Delivered);
    EXPECT_TRUE(b->isOn());
    group->allowSwitchOff = true;
    EventSystem::Current().Tap(b->object());
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"b:off"}));
    // A toggle that is on when it joins turns the others off.
    c->setIsOn(true);
    changes.clear();
    // Made without a group, so that joining it is a step of its own. Only c reports a change, as d
    // was on already.
    auto d = MakeToggle("d", nullptr, true, &changes);
    d->setGroup(group);
    EXPECT_EQ(changes, (std::vector<std::string>{"c:off"}));
    DestroyImmediate(d->object());
    // A destroyed toggle leaves its group: a, b and c remain.
    EXPECT_EQ(group->toggles().size(), 3u);
}

TEST_F(WidgetsTest, SliderClampsRoundsAndIgnoresNonNumbers) {
    auto slider = SceneObject::Create("s")->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetRange(0, 10);
    struct Case {
        float in;
        bool whole;
        float out;
    };
    // Each case starts from the value the one before left. That is why the last expects 4: a value
    // that is not a number is dropped, and the rounded 3.6 stays.
    for (const auto& c : std::vector<Case>{{3.4f, false, 3.4f},
                                           {12, false, 10},
                                           {-1, false, 0},
                                           {3.6f, true, 4},
                                           {std::numeric_limits<float>::quiet_NaN(), true, 4}}) {
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.in);
        EXPECT_FLOAT_EQ(slider->value(), c.out) << c.in;
    }
    // Four reports for five calls: the dropped value tells listeners nothing. What they hear is
    // the value after clamping and rounding, such as 10 for 12.
    EXPECT_EQ(seen, (std::vector<float>{3.4f, 10, 0, 4}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
    // Bounds given in the wrong order still leave a minimum of 10, and the value of 4 is brought
    // up to it.
    slider->SetRange(20, 10);
    EXPECT_FLOAT_EQ(slider->minValue(), 10);
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

namespace {
// Finds the scroll view of an opened drop-down list on the same click.
class ListScroller : public Component, public PointerClickHandler {
public:
    std::shared_ptr<ScrollRect> found;
    void OnPointerClick(PointerEventData&) override {
        // Finds something only if the drop-down has opened its list earlier in this same click.
        // The template lies under the same object but is inactive, and the test checks that its
        // scroll view is not the one found.
        found = GetComponentInChildren<ScrollRect>();
        if (found) found->setVerticalNormalizedPosition(0.5f);
    }
};
}  // namespace

TEST_F(WidgetsTest, DropdownShowsOptionsAndOpensItsListOnClick) {
    auto o = Element("dropdown", 100, 100, 200, 40);
    o->AddComponent<Image>();
    auto dropdown = o->AddComponent<Dropdown>();
    auto caption = SceneObject::Create("Label", o)->AddComponent<Text>();
    dropdown->captionText = caption;
    auto tmpl = Element("Template", 0, -200, 200, 200, o);
    auto view = tmpl->AddComponent<ScrollRect>();
    // At 600 in a view 200 tall there is a length of 400 to scroll, so that a position of 0.5
    // means something.
    auto contentObject = Element("Content", 0, 0, 200, 600, tmpl);
    view->content = contentObject->GetComponent<RectTransform>();
    tmpl->SetActive(false);
    dropdown->listTemplate = tmpl;
    // This is the class defined above. Another of the same name comes with
    // platform/ui/ListScroller.h, so including that header here would make the name ambiguous.
    auto scroller = o->AddComponent<ListScroller>();

    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    dropdown->AddOptions(std::vector<std::string>{"なし", "A", "B"});
    EXPECT_EQ(caption->text, "なし");
    dropdown->setValue(2);
    // There is no option 9, so the value stays at 2 and listeners hear nothing.
    dropdown->setValue(9);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text, "B");
    // Adding the options was not reported either, although it set the caption to the first of
    // them.
    EXPECT_EQ(seen, (std::vector<int>{2}));

    EXPECT_EQ(EventSystem::Current().Tap(o), PointerResult::Delivered);
    ASSERT_TRUE(dropdown->isExpanded());
    auto list = dropdown->list();
    EXPECT_EQ(list->name(), Dropdown::kListName);
    EXPECT_TRUE(list->activeInHierarchy());
    ASSERT_TRUE(scroller->found);
    EXPECT_NE(scroller->found, view);
    // The copied scroll view must point to the content copied with it. If it still pointed to the
    // template's content, scrolling the open list would move the hidden template instead.
    EXPECT_EQ(scroller->found->content.get()->object()->parent(), list);
    EXPECT_NEAR(scroller->found->verticalNormalizedPosition(), 0.5f, 1e-4f);
    dropdown->Select(0);
    EXPECT_FALSE(dropdown->isExpanded());
    // The list is still held here after it closes, so the test can ask whether its object was
    // really destroyed.
    EXPECT_TRUE(list->destroyed());
    EXPECT_EQ(caption->text, "なし");
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text, "");
}

TEST_F(WidgetsTest, InputFieldLimitsCharactersAndShowsThePlaceholderWhenEmpty) {
    auto o = Element("input", 0, 0, 300, 40);
    o->AddComponent<Image>();
    auto field = o->AddComponent<InputField>();
    auto shown = SceneObject::Create("Text", o)->AddComponent<Text>();
    auto hint = SceneObject::Create("Placeholder", o)->AddComponent<Text>();
    field->textComponent = shown;
    field->placeholder = hint;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });

    // The limit counts characters, not bytes: four hiragana stay whole although they take twelve
    // bytes in UTF-8.
    field->setCharacterLimit(4);
    struct Case {
        std::string in, out;
    };
    // Cutting happens before anyone sees the text, so the field, the shown text and the listeners
    // agree on the short form. The placeholder is enabled only in the last case, where the text is
    // empty.
    for (const auto& c : std::vector<Case>{{"ゆうしゃです", "ゆうしゃ"}, {"ab", "ab"}, {"abcdef", "abcd"}, {"", ""}}) {
        field->setText(c.in);
        EXPECT_EQ(field->text(), c.out);
        EXPECT_EQ(shown->text, c.out);
        EXPECT_EQ(hint->enabled(), c.out.empty());
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"ゆうしゃ", "ab", "abcd", ""}));
    // Setting the text from code is a change but not the end of an edit.
    EXPECT_TRUE(ends.empty());

    EXPECT_EQ(EventSystem::Current().Tap(o), PointerResult::Delivered);
    EXPECT_TRUE(field->isFocused());
    field->DeactivateInputField();
    field->EnterText("名前");
    // Leaving the field ends an edit even with nothing typed, hence the first empty entry.
    // EnterText reports an end of its own.
    EXPECT_EQ(ends, (std::vector<std::string>{"", "名前"}));
    field->interactable = false;
    // A field that can't be used ignores entered text and keeps what it had.
    field->EnterText("x");
    EXPECT_EQ(field->text(), "名前");
}

class ScrollRectTest : public UiTest::UiFixture {
protected:
    // The view is 300 tall and the content 900, so 600 of it is hidden. The tests' positions are
    // shares of that length.
    void SetUp() override {
        UiTest::UiFixture::SetUp();
        viewObject = Element("Scroll View", 100, 100, 200, 300);
        viewObject->AddComponent<Image>();
        view = viewObject->AddComponent<ScrollRect>();
        view->horizontal = false;
        // Content hangs from the view's top edge, 900 tall.
        auto contentObject = SceneObject::Create("Content", viewObject);
        content = contentObject->AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 900};
        view->content = content;
        view->onValueChanged.AddListener([this](glm::vec2 p) { reported.push_back(p.y); });
        Loop::Instance().Step();
    }

    std::shared_ptr<SceneObject> viewObject;
    std::shared_ptr<ScrollRect> view;
    std::shared_ptr<RectTransform> content;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTheHiddenLength) {
    struct Case {
        float contentY;  // anchored position
        float normalized;
    };
    // The position is 1 at the top and falls to 0 at the bottom: 1 - 150 / 600 = 0.75. The second
    // loop runs the same pairs backwards.
    for (const auto& c : std::vector<Case>{{0, 1}, {600, 0}, {300, 0.5f}, {150, 0.75f}}) {
        content->anchoredPosition.y = c.contentY;
        EXPECT_NEAR(view->verticalNormalizedPosition(), c.normalized, 1e-4f) << c.contentY;
    }
    for (const auto& c : std::vector<Case>{{0, 1}, {600, 0}, {300, 0.5f}, {150, 0.75f}}) {
        view->setVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition.y, c.contentY, 1e-3f) << c.normalized;
    }
    // 1 - index / (count - 1) with a single option is not a number: nothing moves.
    view->setVerticalNormalizedPosition(1.0f - 0.0f / 0.0f);
    // 150 is left from the last case above.
    EXPECT_NEAR(content->anchoredPosition.y, 150, 1e-3f);
}

TEST_F(ScrollRectTest, ValueChangesAreReportedOncePerFrameAfterAMove) {
    view->setVerticalNormalizedPosition(0.5f);
    // A second move in the same frame, made on the content itself. The single report carries the
    // final position, 1 - 310 / 600, and nothing of the 0.5 before it.
    content->anchoredPosition.y = 310;
    EXPECT_TRUE(reported.empty());
    Loop::Instance().Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], 0.4833f, 1e-3f);
    // A frame without a move adds no report.
    Loop::Instance().Step();
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
    // With no threshold the whole drag counts, and at a scale factor of 1 a pixel is one canvas
    // unit. The distances below can then be compared directly.
    EventSystem::Current().pixelDragThreshold = 0;
    canvas->scaleFactor = 1.0f;
    EventSystem::Current().Drag(viewObject, {0, 250}, 5);
    EXPECT_NEAR(content->anchoredPosition.y, 250, 1e-3f);
    // Goes on from 250, and 1250 would be past the end, so the content stops at the hidden length
    // of 600.
    EventSystem::Current().Drag(viewObject, {0, 1000}, 5);
    EXPECT_NEAR(content->anchoredPosition.y, 600, 1e-3f);  // clamped at the bottom
    EventSystem::Current().Drag(viewObject, {300, -2000}, 5);
    EXPECT_NEAR(content->anchoredPosition.x, 0, 1e-3f);  // not horizontal
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, AFlickGlidesOnUntilStopped) {
    EventSystem::Current().pixelDragThreshold = 0;
    auto& events = EventSystem::Current();
    events.PointerDown(viewObject);
    // A frame passes after each move, as speed needs time as well as distance. The pointer is then
    // lifted without a pause, so the content is still moving.
    for (int i = 0; i < 3; ++i) {
        events.PointerMove({0, 20});
        Loop::Instance().Step();
    }
    events.PointerUp();
    EXPECT_GT(view->velocity().y, 0.0f);
    const float released = content->anchoredPosition.y;
    Loop::Instance().Step();
    EXPECT_GT(content->anchoredPosition.y, released);
    view->StopMovement();
    const float stopped = content->anchoredPosition.y;
    // Several frames are run to show that the stop lasts and is not just one frame without
    // movement.
    Loop::Instance().Step(5);
    EXPECT_EQ(content->anchoredPosition.y, stopped);
    // An unstopped glide dies away by itself.
    view->setVelocity({0, 100});
    Loop::Instance().Advance(10);
    // Compared exactly, so the glide has to end at zero and not merely become very slow.
    EXPECT_EQ(view->velocity(), glm::vec2(0.0f));
}

TEST_F(WidgetsTest, CopiedWidgetsKeepSettingsButNotListeners) {
    auto group = SceneObject::Create("group")->AddComponent<ToggleGroup>();
    auto tmpl = Element("Entry", 0, 0, 100, 30);
    tmpl->AddComponent<Image>()->setFillAmount(0.25f);
    int clicks = 0;
    auto button = tmpl->AddComponent<Button>();
    button->interactable = false;
    button->onClick.AddListener([&] { ++clicks; });
    auto toggle = tmpl->AddComponent<Toggle>();
    // Off on purpose: if the original were on, its copy would join the group as a second toggle
    // that is on.
    toggle->SetIsOnWithoutNotify(false);
    toggle->setGroup(group);

    auto copy = Instantiate(tmpl, canvasObject);
    EXPECT_EQ(copy->name(), "Entry(Clone)");
    EXPECT_FLOAT_EQ(copy->GetComponent<Image>()->fillAmount(), 0.25f);
    auto copiedButton = copy->GetComponent<Button>();
    EXPECT_FALSE(copiedButton->interactable);
    // The copy gets the button's settings, but a click on it must not run code registered for the
    // original.
    EXPECT_EQ(copiedButton->onClick.listenerCount(), 0u);
    // The group lies outside the copied tree, so the copy refers to the same one and joins it. It
    // then holds two toggles.
    EXPECT_EQ(copy->GetComponent<Toggle>()->group(), group);
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_EQ(copy->GetComponent<RectTransform>()->sizeDelta, glm::vec2(100, 30));
}

TEST_F(WidgetsTest, CanvasGroupAlphaMultipliesDownTheTree) {
    auto outer = Element("outer", 0, 0, 10, 10);
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto inner = Element("inner", 0, 0, 10, 10, outer);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto leaf = Element("leaf", 0, 0, 10, 10, inner);
    // Both groups above the leaf count: 0.5 * 0.5 = 0.25. Once the inner one ignores its parents,
    // only its own 0.5 is left.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
}

namespace {

// Three 200-wide pages side by side in a 200-wide view.
class ScrollSnapTest : public UiTest::UiFixture {
protected:
    // The content is 600 wide in a view of 200, so 400 can be scrolled, and pages 0, 1 and 2 rest
    // at the positions 0, 0.5 and 1. The drag threshold is zero so that even the short drags count
    // in full.
    void SetUp() override {
        UiTest::UiFixture::SetUp();
        EventSystem::Current().pixelDragThreshold = 0;
        viewObject = Element("Pages", 100, 100, 200, 300);
        viewObject->AddComponent<Image>();
        auto scroll = viewObject->AddComponent<ScrollRect>();
        scroll->vertical = false;
        auto contentObject = Element("Content", 0, 0, 600, 300, viewObject);
        scroll->content = contentObject->GetComponent<RectTransform>();
        for (int i = 0; i < 3; ++i) Element("Page" + std::to_string(i), 200.0f * i, 0, 200, 300, contentObject);
        snap = viewObject->AddComponent<ScrollSnap>();
        snap->onPageChange.AddListener([this](int page) { reported.push_back(page); });
        Loop::Instance().Step();
    }
    float Position() const { return viewObject->GetComponent<ScrollRect>()->horizontalNormalizedPosition(); }

    std::shared_ptr<SceneObject> viewObject;
    std::shared_ptr<ScrollSnap> snap;
    std::vector<int> reported;
};

TEST_F(ScrollSnapTest, ASwipePagesAndAShortDragSettlesOnTheNearestPage) {
    struct Case {
        float dx;
        int page;
    };
    // From page 0, one after the other.
    const Case cases[] = {
        {-150, 1},  // a swipe to the left: the next page
        {-150, 2},
        {-150, 2},  // no page beyond the last
        {150, 1},   // to the right: back one
        {-40, 1},   // too short: back onto the same page
        {60, 1},
    };
    // The cases run on one view and each begins on the page the one before left, so their order
    // matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        EventSystem::Current().Drag(viewObject, {c.dx, 0}, 5);
        // Time for the view to settle, since the position is compared with the exact resting place
        // of a page.
        Loop::Instance().Step(3);
        EXPECT_EQ(snap->CurrentPage(), c.page);
        EXPECT_NEAR(Position(), c.page / 2.0f, 1e-4f);
    }
    // Six drags give three reports: the swipe beyond the last page and the two short drags end
    // where they began and are not page changes.
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 1}));
}

using CameraCanvasTest = UiTest::UiFixture;

// The viewport starts at 2400 * 0.1 = 240 and is 2400 * 0.8 = 1920 wide. Seen through the camera,
// x 1200 becomes 1200 - 240 = 960, the middle of the canvas and so 0 in local units. Without the
// camera the offset stays in, and the same point lies at 1200 - 960 = 240.
TEST_F(CameraCanvasTest, AScreenPointIsSeenThroughTheCamerasViewport) {
    auto cameraObject = SceneObject::Create("MenuCamera");
    auto camera = cameraObject->AddComponent<Camera>();
    camera->pixelScreenSize = {2400, 1080};
    camera->rect = {0.1f, 0.0f, 0.8f, 1.0f};  // bars left and right
    canvas->screenSize = {1920, 1080};
    canvas->worldCamera = camera;
    auto rect = canvasObject->AddComponent<RectTransform>();
    struct Case {
        Canvas::RenderMode mode;
        bool withCamera;
        glm::vec2 screen, local;
    };
    const Case cases[] = {
        {Canvas::RenderMode::ScreenSpaceCamera, true, {1200, 540}, {0, 0}},         // the middle
        {Canvas::RenderMode::ScreenSpaceCamera, true, {240, 0}, {-960, -540}},      // the viewport's corner
        {Canvas::RenderMode::ScreenSpaceCamera, false, {1200, 540}, {240, 0}},      // no camera: as it is
        {Canvas::RenderMode::ScreenSpaceOverlay, true, {1200, 540}, {240, 0}},      // overlays fill the screen
    };
    for (const auto& c : cases) {
        canvas->renderMode = c.mode;
        glm::vec2 local;
        // Asserted, because `local` is given no value here and could not be compared if the call
        // failed.
        ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*rect, c.screen,
                                                                      c.withCamera ? camera.get() : nullptr, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3f) << c.screen.x;
        EXPECT_NEAR(local.y, c.local.y, 1e-3f) << c.screen.y;
    }
    // The press of a camera canvas carries its camera.
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    // The last case left the canvas as an overlay, so the camera mode had to be set again before
    // this press.
    auto button = SceneObject::Create("Button", canvasObject);
    button->AddComponent<RectTransform>();
    button->AddComponent<Image>();
    // Keeps the camera out of the event, which can then be compared once the press is over.
    struct Probe : Cloneable<Probe>, PointerDownHandler {
        std::shared_ptr<Camera> seen;
        void OnPointerDown(PointerEventData& event) override { seen = event.pressEventCamera; }
    };
    auto probe = button->AddComponent<Probe>();
    EventSystem::Current().PointerDown(button);
    EventSystem::Current().PointerUp();
    EXPECT_EQ(probe->seen, camera);
}

}  // namespace
