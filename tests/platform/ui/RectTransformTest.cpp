/*
 * Checks how anchors, pivot, position and size turn into a rectangle, both in an element's own
 * space and on the canvas. The tests set these values on elements under a panel or the canvas and
 * compare the result with numbers worked out by hand, including what a scale on the canvas or a
 * parent does to it.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"

using namespace Platform;

namespace {
// Compares with a small tolerance, as anchors and scales are computed in floating point.
void ExpectRect(const UiRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
}  // namespace

class RectTransformTest : public UiTest::UiFixture {};

TEST_F(RectTransformTest, PlacesElementsByAnchorsPivotAndSize) {
    auto panel = Element("panel", 100, 100, 400, 200);
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        UiRect expected;  // in canvas units
    };
    const std::vector<Case> cases = {
        {"centred default", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {250, 150, 100, 100}},
        {"top-left pivot at top-left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}, {110, 270, 50, 20}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 120, 380, 160}},
        {"stretched width only", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 5}, {0, 30}, {100, 190, 400, 30}},
    };
    // The size is the anchors' span plus sizeDelta: the stretched case gets 400 - 20 by 200 - 40.
    // The pivot is then placed from the anchors: the top-left case puts its upper corner at (100 +
    // 10, 300 - 10), so its lower edge is at 290 - 20 = 270.
    for (const auto& c : cases) {
        auto o = SceneObject::Create(c.name, panel);
        auto rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        SCOPED_TRACE(c.name);
        const UiRect r = RectTransform::CanvasRect(*o);
        ExpectRect(r, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
        EXPECT_NEAR(rt->rect().width, c.expected.width, 1e-3f);
    }
}

TEST_F(RectTransformTest, OffsetsAndCornersFollowThePivot) {
    auto o = Element("cell", 0, 0, 200, 80);
    auto rt = o->GetComponent<RectTransform>();
    // Local coordinates start at the pivot: a quarter of 200 lies to its left and the whole 80
    // below it.
    rt->pivot = {0.25f, 1.0f};
    glm::vec2 corners[4];
    rt->GetLocalCorners(corners);
    EXPECT_EQ(corners[0], glm::vec2(-50, -80));  // bottom-left
    EXPECT_EQ(corners[1], glm::vec2(-50, 0));    // top-left
    EXPECT_EQ(corners[2], glm::vec2(150, 0));    // top-right
    EXPECT_EQ(corners[3], glm::vec2(150, -80));  // bottom-right
    // The offsets match the corners only because both anchors coincide and the anchored position
    // is zero.
    EXPECT_EQ(rt->offsetMin(), glm::vec2(-50, -80));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(150, 0));

    // Moving one corner must leave the opposite one in place, so the size takes up the change: 250
    // + 50 wide and 20 + 80 high.
    rt->setOffsetMax({250, 20});
    EXPECT_EQ(rt->sizeDelta, glm::vec2(300, 100));
    EXPECT_EQ(rt->offsetMin(), glm::vec2(-50, -80));
    rt->setOffsetMin({0, 0});
    EXPECT_EQ(rt->sizeDelta, glm::vec2(250, 20));
    EXPECT_EQ(rt->offsetMax(), glm::vec2(250, 20));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheStretch) {
    auto panel = Element("panel", 0, 0, 400, 300);
    auto o = Fill("fill", panel);
    auto rt = o->GetComponent<RectTransform>();
    // The anchors already give 300 of height, so a height of 100 needs a sizeDelta of 100 - 300 =
    // -200. The width stays with its anchors.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_EQ(rt->sizeDelta, glm::vec2(0, -200));
    EXPECT_NEAR(rt->rect().height, 100, 1e-3f);
    EXPECT_NEAR(rt->rect().width, 400, 1e-3f);
}

TEST_F(RectTransformTest, CanvasScaleShrinksTheCanvasAndScaledParentsScaleChildren) {
    canvas->scaleFactor = 2.0f;
    auto full = Fill("full");
    // 640 by 360 at a factor of 2 comes from a screen of 1280 by 720.
    ExpectRect(RectTransform::CanvasRect(*full), 0, 0, 640, 360);
    auto holder = Element("holder", 10, 10, 100, 100);
    holder->transform().setLocalScale({2, 2, 1});
    auto child = Element("child", 5, 5, 10, 10, holder);
    // The parent's scale counts for position and size alike: 10 + 5 * 2 = 20, and 10 * 2 = 20.
    ExpectRect(RectTransform::CanvasRect(*child), 20, 20, 20, 20);
    // Plain objects fill their parent.
    auto plain = SceneObject::Create("plain", holder);
    ExpectRect(RectTransform::CanvasRect(*plain), 10, 10, 200, 200);
}
