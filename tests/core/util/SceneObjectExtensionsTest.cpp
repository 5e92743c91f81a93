#include "core/util/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include "core/util/ComponentExtensions.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using Platform::SceneObject;

class Marker : public Platform::Cloneable<Marker> {};

class SceneObjectExtensionsTest : public VoranthTest::LoopTest {
protected:
    // root ─ a ─ target(1)
    //      └ hidden (inactive) ─ target(2), deep
    //      └ target(3)
    void SetUp() override {
        LoopTest::SetUp();
        root = SceneObject::Create("root");
        auto a = SceneObject::Create("a", root);
        first = SceneObject::Create("target", a);
        hidden = SceneObject::Create("hidden", root);
        underHidden = SceneObject::Create("target", hidden);
        deep = SceneObject::Create("deep", hidden);
        last = SceneObject::Create("target", root);
        hidden->SetActive(false);
    }

    std::shared_ptr<SceneObject> root, first, hidden, underHidden, deep, last;
};

TEST_F(SceneObjectExtensionsTest, FindDeepWalksTheObjectFirstThenDepthFirst) {
    struct Case {
        const char* name;
        bool includeInactive;
        std::shared_ptr<SceneObject> expected;
    };
    const Case cases[] = {
        {"root", false, root}, {"target", false, first}, {"deep", false, nullptr}, {"deep", true, deep},
        {"hidden", true, hidden}, {"Target", true, nullptr}, {"", true, nullptr},
    };
    for (const auto& c : cases) {
        auto found = SceneObjectExtensions::FindDeep(root, c.name, c.includeInactive);
        EXPECT_EQ(found, c.expected) << c.name << " " << c.includeInactive;
    }
    EXPECT_EQ(SceneObjectExtensions::FindDeep(hidden, "target", true), underHidden);
    EXPECT_EQ(SceneObjectExtensions::FindDeep(nullptr, "root", true), nullptr);
}

TEST_F(SceneObjectExtensionsTest, FindDeepOfAComponentTypeMatchesTheObjectName) {
    auto onFirst = first->AddComponent<Marker>();
    auto onHidden = underHidden->AddComponent<Marker>();
    auto onLast = last->AddComponent<Marker>();
    root->AddComponent<Marker>();
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Marker>(root, "target", false), onFirst);
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Marker>(hidden, "target", false), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Marker>(hidden, "target", true), onHidden);
    first->SetActive(false);
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Marker>(root, "target", false), onLast);
    EXPECT_EQ(SceneObjectExtensions::FindDeep<Marker>(root, "a", true), nullptr);
}

TEST_F(SceneObjectExtensionsTest, FindDeepFromAComponentStartsAtItsObject) {
    auto marker = hidden->AddComponent<Marker>();
    EXPECT_EQ(ComponentExtensions::FindDeep(marker, "hidden", true), hidden);
    EXPECT_EQ(ComponentExtensions::FindDeep(marker, "deep", false), nullptr);
    EXPECT_EQ(ComponentExtensions::FindDeep(*marker, "deep", true), deep);
    EXPECT_EQ(ComponentExtensions::FindDeep(std::shared_ptr<Marker>(), "deep", true), nullptr);
}

}  // namespace
