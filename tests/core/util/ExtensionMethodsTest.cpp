/*
 * Exercises the scene-object, component and transform helpers on a small object tree that is
 * rebuilt for each test. Every object in the fixture tree carries a renderer and one branch is
 * inactive, so the tests can tell a helper that skips inactive objects (visibility) from those
 * that reach them (layers, materials). Layer names are static state and are reset on both sides of
 * a test. Destroyed children go away at the end of a frame, so a loop step is needed before the
 * result shows.
 */
#include "core/util/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/util/SceneObjectExtension.h"
#include "core/util/TransformExtension.h"
#include "platform/log/Log.h"
#include "platform/loop/Loop.h"
#include "platform/render/Renderer.h"
#include "platform/scene/LayerMask.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEnvironment.h"

namespace {

using Platform::Renderer;
using Platform::SceneObject;

class ExtensionMethodsTest : public VoranthTest::LoopTest {
protected:
    // root(renderer) ─ shown(renderer) ─ inner(renderer)
    //                └ off (inactive, renderer)
    void SetUp() override {
        LoopTest::SetUp();
        Platform::LayerMask::Reset();
        root = SceneObject::Create("root");
        shown = SceneObject::Create("shown", root);
        inner = SceneObject::Create("inner", shown);
        off = SceneObject::Create("off", root);
        // The push order fixes the indices the tests rely on: 0 is root, 1 shown, 2 inner and 3
        // off.
        for (const auto& o : {root, shown, inner, off}) renderers.push_back(o->AddComponent<Renderer>());
        off->SetActive(false);
    }
    void TearDown() override {
        // Layer names defined by a test, such as number 9, would otherwise carry over into later
        // tests.
        Platform::LayerMask::Reset();
        LoopTest::TearDown();
    }

    std::shared_ptr<SceneObject> root, shown, inner, off;
    std::vector<std::shared_ptr<Renderer>> renderers;
};

TEST_F(ExtensionMethodsTest, SetVisibleSwitchesActiveRenderersAndLeavesObjectsActive) {
    ExtensionMethods::SetVisible(root, false);
    EXPECT_FALSE(renderers[0]->enabled());
    EXPECT_FALSE(renderers[1]->enabled());
    EXPECT_FALSE(renderers[2]->enabled());
    EXPECT_TRUE(renderers[3]->enabled());  // under an inactive object: untouched
    for (const auto& o : {root, shown, inner}) EXPECT_TRUE(o->activeSelf());
    // Passing a component works on the subtree of its object: starting at shown, renderers 1 and 2
    // come back on while the root's stays off.
    ExtensionMethods::SetVisible(std::static_pointer_cast<Platform::Component>(renderers[1]), true);
    EXPECT_FALSE(renderers[0]->enabled());
    EXPECT_TRUE(renderers[1]->enabled());
    EXPECT_TRUE(renderers[2]->enabled());
}

TEST_F(ExtensionMethodsTest, SetActiveOfAComponentSwitchesItsObject) {
    ExtensionMethods::SetActive(renderers[2], false);
    EXPECT_FALSE(inner->activeSelf());
    ExtensionMethods::SetActive(renderers[2], true);
    EXPECT_TRUE(inner->activeSelf());
    // A null argument has to be tolerated; the test passes if the call simply returns.
    ExtensionMethods::SetActive(nullptr, false);
}

TEST_F(ExtensionMethodsTest, DestroyAllChildrenTakesEffectAtTheEndOfTheFrame) {
    ExtensionMethods::DestroyAllChildren(root->transform());
    // The two direct children, shown and off, are still attached before the step; inner is a
    // grandchild and does not count.
    EXPECT_EQ(root->childCount(), 2);
    Platform::Loop::Instance().Step();
    EXPECT_EQ(root->childCount(), 0);
    // Only shown was a direct child, so inner goes down with its parent.
    EXPECT_TRUE(inner->destroyed());
    EXPECT_FALSE(root->destroyed());
}

TEST_F(ExtensionMethodsTest, SetLayerByNumberOrNameWithOrWithoutChildren) {
    Platform::LayerMask::SetLayerName(9, "Character");
    struct Case {
        const char* what;
        std::function<void()> set;
        int rootLayer;
        // Also the value expected for off, since both objects change only when children are
        // included.
        int innerLayer;
    };
    const Case cases[] = {
        {"number, alone", [&] { SceneObjectExtension::SetLayer(root, 3, false); }, 3, 0},
        {"number, children", [&] { SceneObjectExtension::SetLayer(root, 3, true); }, 3, 3},
        {"name, children", [&] { SceneObjectExtension::SetLayer(root, std::string("Character"), true); }, 9, 9},
        {"built-in name", [&] { SceneObjectExtension::SetLayer(root, std::string("UI"), false); }, 5, 0},
        {"undefined name", [&] { SceneObjectExtension::SetLayer(root, std::string("Nowhere"), true); }, 0, 0},
    };
    Platform::Log::SetStderrEnabled(false);
    for (const auto& c : cases) {
        // Starting each case from layer 0 makes an inner result of 0 mean that the call left the
        // children alone, not that an earlier case did.
        for (const auto& o : {root, shown, inner, off}) o->setLayer(0);
        c.set();
        EXPECT_EQ(root->layer(), c.rootLayer) << c.what;
        EXPECT_EQ(inner->layer(), c.innerLayer) << c.what;
        EXPECT_EQ(off->layer(), c.innerLayer) << c.what;  // inactive children too
    }
    Platform::Log::Reset();
    SceneObjectExtension::SetLayer(nullptr, 3, true);
    SceneObjectExtension::SetLayer(nullptr, std::string("UI"), true);
}

TEST_F(ExtensionMethodsTest, SetMaterialGivesEveryRendererTheMaterial) {
    auto plain = SceneObject::Create("plain", shown);  // no renderer
    // Checks that the walk carries on through an object without a renderer to the one beneath it.
    auto below = SceneObject::Create("below", plain)->AddComponent<Renderer>();
    auto glow = std::make_shared<Platform::Material>("glow");
    SceneObjectExtension::SetMaterial(shown, glow, false);
    EXPECT_EQ(renderers[1]->material(), glow);
    EXPECT_EQ(renderers[2]->material(), nullptr);
    SceneObjectExtension::SetMaterial(root, glow, true);
    // The list includes the renderer under the inactive object, so SetMaterial, unlike SetVisible,
    // reaches inactive branches.
    for (const auto& r : renderers) EXPECT_EQ(r->material(), glow);
    EXPECT_EQ(below->material(), glow);
    SceneObjectExtension::SetMaterial(nullptr, glow, true);
}

TEST_F(ExtensionMethodsTest, TransformSettersChangeOnlyWhatTheyName) {
    auto& t = inner->transform();
    // Moves the parent so that world and local positions differ: world (11, 1, 1) minus the
    // parent's 10 on x gives local (1, 1, 1).
    shown->transform().setLocalPosition({10.0f, 0.0f, 0.0f});
    struct Case {
        const char* what;
        std::function<void()> set;
        glm::vec3 local;
    };
    const Case cases[] = {
        {"local xyz", [&] { TransformExtension::SetLocalPosition(t, 1, 2, 3); }, {1, 2, 3}},
        {"local xy", [&] { TransformExtension::SetLocalPosition(t, 4, 5); }, {4, 5, 9}},
        {"local y", [&] { TransformExtension::SetLocalPositionY(t, 6); }, {7, 6, 9}},
        {"world", [&] { TransformExtension::SetPosition(t, 11, 1, 1); }, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        // Distinct starting values expose any component a setter should leave alone: setting x and
        // y keeps z at 9, setting y keeps x at 7 and z at 9.
        t.setLocalPosition({7, 8, 9});
        c.set();
        EXPECT_NEAR(glm::distance(t.localPosition(), c.local), 0.0f, 1e-5f) << c.what;
    }
    TransformExtension::SetLocalScale(t, 2, 3, 4);
    EXPECT_EQ(t.localScale(), glm::vec3(2, 3, 4));

    // Up along its own axis: turned 90 degrees about z, its up points along -x.
    t.setLocalPosition({0, 0, 0});
    TransformExtension::SetEulerAngles(t, 0, 0, 90);
    EXPECT_NEAR(t.eulerAngles().z, 90.0f, 1e-3f);
    TransformExtension::AddLocalPositionY(t, 2);
    // Two units along the object's own up move it to local (-2, 0, 0), and the parent's offset
    // makes that 10 - 2 = 8 in world x. Adding 2 to the local y coordinate instead would give (10,
    // 2, 0).
    EXPECT_NEAR(glm::distance(t.position(), glm::vec3(8, 0, 0)), 0.0f, 1e-4f);
}

}  // namespace
