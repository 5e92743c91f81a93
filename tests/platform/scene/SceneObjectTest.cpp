/*
 * Exercises the scene tree itself: order and parentage of children, placement, lookup of
 * components, destruction, copying and messages by name. Top-level objects belong to a scene,
 * children to their parent, and a change to either can switch components on or off, which a shared
 * log of callbacks makes visible. Setup also writes to that log, so it is emptied before the step
 * under test. Shared pointers keep destroyed objects in memory, which lets the tests ask them
 * about their state afterwards.
 */
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "SceneTestSupport.h"
#include "platform/async/UnhandledError.h"
#include "platform/loop/Loop.h"
#include "platform/loop/RecordedErrors.h"

using namespace Platform;
using SceneTest::Log;

namespace {
// Carries a number so that a search result or a copy can be told from its neighbours.
class Marker : public Cloneable<Marker> {
public:
    int value = 0;
};
class Other : public Cloneable<Other> {};

// Holds references into its own template and outside it.
class Panel : public Cloneable<Panel> {
public:
    std::shared_ptr<Marker> label;
    Ref<SceneObject> icon;
    std::shared_ptr<Marker> shared;

protected:
    // Right after copying, the members still refer to what the template refers to. Remap switches
    // those that point into the copied tree to the matching copy and leaves outside ones alone.
    void OnCloned(const CloneMap& map) override {
        map.Remap(label);
        map.Remap(icon);
        map.Remap(shared);
    }
};

// Derives straight from Component without the cloning base, so it offers no way to copy itself.
class NotCopyable : public Component {};

// Turns a list of objects into names, so that order can be compared at once and failures are
// readable.
std::vector<std::string> Names(const std::vector<std::shared_ptr<SceneObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& o : objects) names.push_back(o->name());
    return names;
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

class SceneObjectTest : public SceneTest::SceneFixture {};

TEST_F(SceneObjectTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    auto root = SceneObject::Create("root");
    auto a = SceneObject::Create("a", root);
    auto b = SceneObject::Create("b", root);
    auto c = SceneObject::Create("c", root);
    EXPECT_EQ(Names(root->children()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(b->siblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(Names(root->children()), (std::vector<std::string>{"c", "a", "b"}));
    // Goes from c, a, b back to a, b, c. Moving a to index 1 then gives b, a, c: the index is the
    // place it ends up in once it has left its old one.
    c->SetAsLastSibling();
    a->SetSiblingIndex(1);
    EXPECT_EQ(Names(root->children()), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(root->GetChild(2), c);
    // Indexes past the end or below zero give null instead of failing.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);
    EXPECT_EQ(a->parent(), root);
    EXPECT_EQ(a->root(), root);
}

TEST_F(SceneObjectTest, FindChildFollowsPathsThroughInactiveChildren) {
    auto root = SceneObject::Create("root");
    auto panel = SceneObject::Create("Panel", root);
    // Looking up by path ignores the active state, so the inactive panel and its content must
    // still be found.
    panel->SetActive(false);
    auto text = SceneObject::Create("Text", panel);
    struct Case {
        std::string path;
        std::shared_ptr<SceneObject> expected;
    };
    // A path starts at the direct children and goes down one level per part. "Text" alone is a
    // grandchild of root and is therefore not found.
    for (const auto& c : std::vector<Case>{{"Panel", panel},
                                           {"Panel/Text", text},
                                           {"Text", nullptr},
                                           {"Panel/Missing", nullptr},
                                           {"", nullptr}}) {
        EXPECT_EQ(root->FindChild(c.path), c.expected) << c.path;
    }
}

TEST_F(SceneObjectTest, SetParentRefusesCyclesAndDestroyedParents) {
    auto a = SceneObject::Create("a");
    auto b = SceneObject::Create("b", a);
    auto c = SceneObject::Create("c", b);
    // c is below b, which is below a, so this would close a loop. An object is also refused as its
    // own parent.
    EXPECT_FALSE(a->SetParent(c));
    EXPECT_FALSE(a->SetParent(a));
    auto gone = SceneObject::Create("gone");
    DestroyImmediate(gone);
    EXPECT_FALSE(c->SetParent(gone));
    // The refused moves left the old parent in place.
    EXPECT_EQ(c->parent(), b);
    // Null is a valid parent here: it makes the object top-level, and it stays in the same scene.
    EXPECT_TRUE(c->SetParent(nullptr));
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(c->scene(), a->scene());
    EXPECT_EQ(b->childCount(), 0);
}

TEST_F(SceneObjectTest, ReparentingRunsTheActivationItChanges) {
    auto hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    auto o = SceneObject::Create("o");
    Record(o, "o");
    Take();
    // Nobody switches o off itself. It goes inactive because its new parent is, and comes back
    // when it leaves.
    o->SetParent(hidden);
    EXPECT_EQ(Take(), (Log{"o.OnDisable"}));
    o->SetParent(nullptr);
    EXPECT_EQ(Take(), (Log{"o.OnEnable"}));
}

TEST_F(SceneObjectTest, WorldPlacementFollowsTheParentChain) {
    auto parent = SceneObject::Create("parent");
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    parent->transform().setLocalScale({2, 2, 2});
    auto child = SceneObject::Create("child", parent);
    child->transform().setLocalPosition({1, 0, 0});
    // Rotating +x by 90 degrees about y gives -z; scaled by 2.
    ExpectNear(child->transform().position(), {10, 0, -2});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
    // The child has no turn of its own, so it faces the way its parent does.
    ExpectNear(child->transform().forward(), parent->transform().forward());

    // Setting a world position works back to the local one. Taking off the parent's (10, 0, 0)
    // leaves (0, 4, 0); the turn about y does not affect it, and halving for the scale gives (0,
    // 2, 0).
    child->transform().setPosition({10, 4, 0});
    ExpectNear(child->transform().localPosition(), {0, 2, 0});
    ExpectNear(parent->transform().InverseTransformPoint(parent->transform().TransformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(SceneObjectTest, SetParentKeepsWorldOrLocalPlacementAsAsked) {
    auto holder = SceneObject::Create("holder");
    holder->transform().setLocalPosition({5, 5, 5});
    holder->transform().setLocalScale({2, 2, 2});
    struct Case {
        bool worldStays;
        glm::vec3 local;
        glm::vec3 world;
    };
    // With the world kept, the local value becomes (1 - 5) / 2 = -2. With the local kept, the
    // world value becomes 5 + 2 * 1 = 7.
    for (const auto& c : std::vector<Case>{{true, {-2, -2, -2}, {1, 1, 1}}, {false, {1, 1, 1}, {7, 7, 7}}}) {
        auto o = SceneObject::Create("o");
        o->transform().setLocalPosition({1, 1, 1});
        o->SetParent(holder, c.worldStays);
        ExpectNear(o->transform().localPosition(), c.local);
        ExpectNear(o->transform().position(), c.world);
        // Keeping the world placement includes scale: the object stays at 1 under a holder of
        // scale 2, while keeping local values lets it grow to 2.
        ExpectNear(o->transform().lossyScale(), c.worldStays ? glm::vec3(1) : glm::vec3(2));
    }
}

TEST_F(SceneObjectTest, ComponentsAreFoundByTypeWithOrWithoutInactiveObjects) {
    auto root = SceneObject::Create("root");
    auto hidden = SceneObject::Create("hidden", root);
    auto shown = SceneObject::Create("shown", root);
    hidden->SetActive(false);
    // The hidden object is the first child, so a search that failed to skip it would return this
    // marker.
    auto inHidden = hidden->AddComponent<Marker>();
    inHidden->value = 1;
    auto inShown = shown->AddComponent<Marker>();
    inShown->value = 2;
    auto deep = SceneObject::Create("deep", shown)->AddComponent<Marker>();
    deep->value = 3;
    shown->AddComponent<Other>();

    // The plain lookup covers the object alone and does not descend to children.
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), inShown);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), inHidden);
    // Reduces the markers to their numbers, so both the set and its order are checked.
    auto values = [](const std::vector<std::shared_ptr<Marker>>& found) {
        std::vector<int> v;
        for (const auto& m : found) v.push_back(m->value);
        return v;
    };
    // An object comes before its own children: shown with 2, then deep below it with 3.
    EXPECT_EQ(values(root->GetComponentsInChildren<Marker>()), (std::vector<int>{2, 3}));
    EXPECT_EQ(values(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3}));
    // deep has no such component on its own object, so the search climbs to its parent.
    EXPECT_EQ(deep->GetComponentInParent<Other>(), shown->GetComponent<Other>());
    EXPECT_EQ(inShown->GetComponent<Other>(), shown->GetComponent<Other>());
    // The base type finds every component.
    EXPECT_EQ(shown->GetComponents<Component>().size(), shown->components().size());
    // An inactive object finds nothing in itself unless asked.
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(true), inHidden);
}

TEST_F(SceneObjectTest, DestroyedObjectReadsAsGoneThroughEveryHandle) {
    auto root = SceneObject::Create("root");
    auto child = SceneObject::Create("child", root);
    auto marker = child->AddComponent<Marker>();
    // The shared pointers keep the memory alive, while a Ref turns false as soon as its target is
    // destroyed. Both kinds are held to compare the two.
    Ref<SceneObject> rootRef = root;
    Ref<SceneObject> childRef = child;
    Ref<Marker> markerRef = marker;
    root->setTag("Player");

    // Only marks the object. Until the frame ends it counts as alive and searches still find its
    // children.
    Destroy(root);
    EXPECT_TRUE(rootRef);  // until the end of the frame
    EXPECT_EQ(scenes().Find("child"), child);
    Loop::Instance().Step();

    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_TRUE(root->destroyed());
    // The child was never destroyed by name; it goes with its parent, and its component with it.
    EXPECT_TRUE(child->destroyed());
    EXPECT_TRUE(marker->destroyed());
    EXPECT_FALSE(IsAlive(child));
    // The component no longer has an object. Asking for the object gives null, but the transform
    // has no null form to return, so that call throws.
    EXPECT_EQ(marker->object(), nullptr);
    EXPECT_THROW(marker->transform(), std::logic_error);
    EXPECT_EQ(child->GetComponent<Marker>(), nullptr);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(child->scene(), nullptr);
    EXPECT_EQ(scenes().Find("root"), nullptr);
    EXPECT_EQ(scenes().Find("child"), nullptr);
    EXPECT_EQ(scenes().FindWithTag("Player"), nullptr);
    // Adding to a destroyed object, or copying one, yields null rather than an exception.
    EXPECT_EQ(child->AddComponent<Marker>(), nullptr);
    EXPECT_EQ(Instantiate(root), nullptr);
    // Calls on a gone object do nothing.
    child->SetActive(true);
    Destroy(child);
    DestroyImmediate(child);
    Loop::Instance().Step();
}

TEST_F(SceneObjectTest, DestroyImmediateRunsCallbacksBeforeReturning) {
    auto root = SceneObject::Create("root");
    Record(root, "root");
    Record(SceneObject::Create("child", root), "child");
    Take();
    DestroyImmediate(root);
    // The whole tree is disabled before any of it is destroyed, with the parent ahead of its child
    // in both rounds.
    EXPECT_EQ(Take(), (Log{"root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
    EXPECT_TRUE(root->destroyed());
    // The object is out of the scene's list by the time the call returns, with no frame stepped.
    EXPECT_TRUE(scenes().activeScene()->rootObjects().empty());
}

TEST_F(SceneObjectTest, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopy) {
    auto outside = SceneObject::Create("outside")->AddComponent<Marker>();
    auto tmpl = SceneObject::Create("Dialog");
    tmpl->setTag("Window");
    tmpl->setLayer(5);
    tmpl->transform().setLocalPosition({1, 2, 3});
    // Gets three references: two into the template's own tree and one to a marker outside it. Only
    // the first two should change in the copy.
    auto panel = tmpl->AddComponent<Panel>();
    auto labelObject = SceneObject::Create("Label", tmpl);
    panel->label = labelObject->AddComponent<Marker>();
    panel->label->value = 7;
    // Switched off so that the copy can be checked for keeping the enabled state of a component.
    panel->label->setEnabled(false);
    auto icon = SceneObject::Create("Icon", tmpl);
    icon->SetActive(false);
    panel->icon = icon;
    panel->shared = outside;
    // Inactive at the time of copying; the copy must keep this setting even though its new parent
    // is active.
    tmpl->SetActive(false);

    auto parent = SceneObject::Create("parent");
    auto copy = Instantiate(tmpl, parent);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Dialog(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->tag(), "Window");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_FALSE(copy->activeSelf());
    ExpectNear(copy->transform().localPosition(), {1, 2, 3});
    // Only the top object gets the "(Clone)" suffix. Its children keep their names, which is why
    // the lookups by name below work.
    EXPECT_EQ(Names(copy->children()), (std::vector<std::string>{"Label", "Icon"}));

    auto copiedPanel = copy->GetComponent<Panel>();
    ASSERT_TRUE(copiedPanel);
    EXPECT_NE(copiedPanel, panel);
    // Must be the marker under the copy, with the value and the disabled state of the original.
    EXPECT_EQ(copiedPanel->label, copy->FindChild("Label")->GetComponent<Marker>());
    EXPECT_EQ(copiedPanel->label->value, 7);
    EXPECT_FALSE(copiedPanel->label->enabled());
    EXPECT_EQ(copiedPanel->icon.get(), copy->FindChild("Icon"));
    EXPECT_FALSE(copy->FindChild("Icon")->activeSelf());
    // Lies outside the template, so copy and original share the same marker.
    EXPECT_EQ(copiedPanel->shared, outside);
    // The template is untouched.
    EXPECT_EQ(panel->label, labelObject->GetComponent<Marker>());
    EXPECT_EQ(tmpl->name(), "Dialog");
}

TEST_F(SceneObjectTest, InstantiateWakesTheCopyOnceItIsPlaced) {
    auto tmpl = SceneObject::Create("Cell");
    Record(tmpl, "cell");
    tmpl->transform().setLocalPosition({4, 0, 0});
    Take();
    auto copy = Instantiate(tmpl);
    // The copied recorder writes into the same log. Exactly one wake-up and one enable appear,
    // both during the call and without a frame.
    EXPECT_EQ(Take(), (Log{"cell.Awake", "cell.OnEnable"}));
    // Without a parent argument the copy becomes a top-level object of the active scene.
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->scene(), scenes().activeScene());
    ExpectNear(copy->transform().position(), {4, 0, 0});
    EXPECT_EQ(copy->GetComponent<SceneTest::Recorder>()->label, "cell");
}

TEST_F(SceneObjectTest, InstantiateRefusesComponentsWithoutACopy) {
    auto tmpl = SceneObject::Create("t");
    tmpl->AddComponent<NotCopyable>();
    // Taken after the template was made, so any difference later could come only from the failed
    // copy.
    const auto before = scenes().activeScene()->rootCount();
    // The refusal is an exception, not a null result, and must leave no half-made copy in the
    // scene.
    EXPECT_THROW(Instantiate(tmpl), std::logic_error);
    EXPECT_EQ(scenes().activeScene()->rootCount(), before);
}

namespace {
// Answers "ButtonEvent" messages, recording the argument.
class Receiver : public Component {
public:
    std::vector<std::string> got;

protected:
    // Returns true only for the message it knows, which is how the sender learns whether anyone
    // answered. The argument must hold a std::string; for another type any_cast throws.
    bool OnMessage(const std::string& method, const std::any& argument) override {
        if (method != "ButtonEvent") return false;
        got.push_back(std::any_cast<std::string>(argument));
        return true;
    }
};
}  // namespace

namespace {
class ThrowingReceiver : public Component {
protected:
    // Fails only for the known message and declines others like an ordinary receiver.
    bool OnMessage(const std::string& method, const std::any&) override {
        if (method != "ButtonEvent") return false;
        throw std::runtime_error("receiver failed");
    }
};
}  // namespace

TEST_F(SceneObjectTest, AThrowingReceiverIsReportedAndTheOthersStillHearTheMessage) {
    // Collects errors that reach the unhandled-error handler, so the test can read their messages
    // at the end.
    VoranthTest::RecordedErrors reported(&UnhandledError::SetHandler);
    auto root = SceneObject::Create("actor");
    auto rootReceiver = root->AddComponent<Receiver>();
    auto model = SceneObject::Create("model", root);
    // Added before the second receiver and placed below root, so the failure happens ahead of both
    // remaining listeners: one on the same object, one further up.
    model->AddComponent<ThrowingReceiver>();
    auto after = model->AddComponent<Receiver>();

    // The result is still true, because other receivers answered although one threw.
    EXPECT_TRUE(model->SendMessageUpwards("ButtonEvent", std::string("Hit")));
    EXPECT_EQ(after->got, std::vector<std::string>{"Hit"});
    EXPECT_EQ(rootReceiver->got, std::vector<std::string>{"Hit"});
    EXPECT_EQ(reported.messages, std::vector<std::string>{"receiver failed"});
}

TEST_F(SceneObjectTest, MessagesByMethodNameReachTheObjectAndItsAncestors) {
    auto root = SceneObject::Create("actor");
    auto rootReceiver = root->AddComponent<Receiver>();
    auto model = SceneObject::Create("model", root);
    auto modelReceiver = model->AddComponent<Receiver>();
    modelReceiver->setEnabled(false);  // disabled components still take messages

    // Goes to this object alone; the root's list below has no "Attack".
    EXPECT_TRUE(model->SendMessage("ButtonEvent", std::string("Attack")));
    // Starts at the object itself and continues to its ancestors, so both receivers get "Win".
    EXPECT_TRUE(model->SendMessageUpwards("ButtonEvent", std::string("Win")));
    // Receivers are asked but none knows the name, so the result is false.
    EXPECT_FALSE(model->SendMessage("Unknown"));
    EXPECT_EQ(modelReceiver->got, (std::vector<std::string>{"Attack", "Win"}));
    EXPECT_EQ(rootReceiver->got, (std::vector<std::string>{"Win"}));

    model->SetActive(false);
    // An inactive object takes no messages, unlike a disabled component on an active one, and its
    // list stays at two entries.
    EXPECT_FALSE(model->SendMessage("ButtonEvent", std::string("Idle")));
    EXPECT_EQ(modelReceiver->got.size(), 2u);
}
