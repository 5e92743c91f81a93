/*
 * Checks where a horizontal group puts children that are shown, hidden, scaled or left out of the
 * layout. One test builds a row, lets a frame lay it out, then shows the hidden child and calls
 * SetLayout itself.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

using namespace Platform;

class HorizontalLayoutGroupTest : public UiTest::UiFixture {};

TEST_F(HorizontalLayoutGroupTest, ShownChildrenStandInARowFromTheLeftEdgeByTheirScaledWidths) {
    auto row = Element("row", 0, 0, 200, 40);
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10.0f;
    auto child = [&](const char* name, float width, float scale) {
        auto o = SceneObject::Create(name, row);
        o->AddComponent<RectTransform>()->sizeDelta = {width, 40.0f};
        o->transform().setLocalScale({scale, scale, 1.0f});
        return o;
    };
    auto a = child("a", 40, 1.0f), hidden = child("hidden", 40, 1.0f), b = child("b", 100, 0.5f), c = child("c", 20, 1.0f);
    hidden->SetActive(false);
    c->AddComponent<LayoutElement>()->ignoreLayout = true;
    c->GetComponent<RectTransform>()->anchoredPosition = {77.0f, 5.0f};
    // Scale counts in the width: b is 100 * 0.5 = 50 wide, starts at -100 + 40 + 10 = -50 and so
    // has its centre at -25.
    Platform::Loop::Instance().Step();
    // From the row's centre: the left edge is at -100; each centre half its width further on.
    EXPECT_EQ(a->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(-80.0f, 0.0f));
    EXPECT_EQ(b->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(-25.0f, 0.0f)) << "after a and the spacing";
    EXPECT_EQ(c->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(77.0f, 5.0f)) << "left where it was";
    // Shown again, the hidden child takes its place in the row.
    hidden->SetActive(true);
    // No frame passes here. The hidden child now starts at -50, and its 40 plus one more spacing
    // of 10 push b from -25 to 25.
    group->SetLayout();
    EXPECT_EQ(hidden->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(-30.0f, 0.0f));
    EXPECT_EQ(b->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(25.0f, 0.0f));
}
