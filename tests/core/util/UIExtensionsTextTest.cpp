#include "core/util/UIExtensions.h"

#include "core/ui/ObservableClickTrigger.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMeasurer.h"
#include "support/TestEnvironment.h"

namespace {

class UIExtensionsTest : public VoranthTest::LoopTest {
protected:
    // A one-line box of `columns` half-width characters at font size 10.
    std::shared_ptr<Platform::Text> Label(float columns) {
        auto o = Platform::SceneObject::Create("label");
        auto rect = o->AddComponent<Platform::RectTransform>();
        rect->sizeDelta = {columns * 5.0f, 12.0f};
        auto text = o->AddComponent<Platform::Text>();
        text->fontSize = 10;
        return text;
    }
};

TEST_F(UIExtensionsTest, SetTextWithEllipsisCutsToTheBox) {
    struct Case {
        float columns;
        std::string value;
        std::string shown;
    };
    const Case cases[] = {
        {20, "short", "short"},
        {10, "abcdefghijklmnopqrst", "abcdefg..."},
        {10, "abcdefghij", "abcdefghij"},
        {3, "abcdef", "..."},
        // Fewer than three fit: the visible characters without dots.
        {2, "abcdef", "ab"},
        {0, "abcdef", ""},
        // Wide characters take two columns.
        {10, "あいうえおかきくけこ", "あい..."},
        {10, "", ""},
    };
    for (const auto& c : cases) {
        auto text = Label(c.columns);
        UIExtensions::SetTextWithEllipsis(*text, c.value);
        EXPECT_EQ(text->text, c.shown) << c.columns << " " << c.value;
    }
}

TEST_F(UIExtensionsTest, TextThatWrapsOntoLinesThatFitIsKept) {
    auto text = Label(10);
    text->GetComponent<Platform::RectTransform>()->sizeDelta = {50.0f, 24.0f};  // two lines
    UIExtensions::SetTextWithEllipsis(*text, "abcdefghijklmnopqrst");
    EXPECT_EQ(text->text, "abcdefghijklmnopqrst");
    UIExtensions::SetTextWithEllipsis(*text, "abcdefghijklmnopqrstu");
    EXPECT_EQ(text->text, "abcdefghijklmnopq...");
}

TEST_F(UIExtensionsTest, WithoutALayoutRectangleTheValueIsSetAsGiven) {
    auto text = Platform::SceneObject::Create("bare")->AddComponent<Platform::Text>();
    UIExtensions::SetTextWithEllipsis(*text, "anything at all");
    EXPECT_EQ(text->text, "anything at all");
}

}  // namespace

namespace {

class ToggleClicksTest : public VoranthTest::LoopTest {};

TEST_F(ToggleClicksTest, OnClickAsObservablePassesClicksWhileTheToggleIsInteractable) {
    auto o = Platform::SceneObject::Create("toggle");
    auto toggle = o->AddComponent<Platform::Toggle>();
    int clicks = 0;
    bool completed = false;
    auto subscription =
        UIExtensions::OnClickAsObservable(toggle).Subscribe([&](const Platform::Unit&) { ++clicks; }, [&] { completed = true; });
    auto trigger = o->GetComponent<Quillmere::Core::ObservableClickTrigger>();
    ASSERT_NE(trigger, nullptr);
    Platform::PointerEventData click;
    trigger->OnPointerClick(click);
    toggle->interactable = false;
    trigger->OnPointerClick(click);
    toggle->interactable = true;
    trigger->OnPointerClick(click);
    EXPECT_EQ(clicks, 2);
    // A second stream shares the trigger already there.
    UIExtensions::OnClickAsObservable(toggle);
    EXPECT_EQ(o->GetComponents<Quillmere::Core::ObservableClickTrigger>().size(), 1u);
    Platform::DestroyImmediate(o);
    EXPECT_TRUE(completed);
    int none = 0;
    auto nothing = UIExtensions::OnClickAsObservable(nullptr).Subscribe([&](const Platform::Unit&) { ++none; });
    EXPECT_EQ(none, 0);
}

}  // namespace
