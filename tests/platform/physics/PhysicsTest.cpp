/*
 * Casts rays at colliders and steps the loop over overlapping ones, checking what is hit, which
 * trigger messages are sent and in what order. Tests place objects through the fixture and attach
 * listeners that all write to one shared list. They then call Loop::Step and compare what Take
 * returns, which also empties the list for the next step. Layer pairs and the trigger query flag
 * are static settings of Physics, not of an object, so a value set for one case stays in force
 * until it is set again.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "../scene/SceneTestSupport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"

using namespace Platform;

namespace {

// Writes each trigger message it hears as "<object>.<method>:<other object>".
class TriggerLog : public Cloneable<TriggerLog> {
public:
    // Shared by all listeners of a test, so the order of messages across objects can be checked.
    // It must be set before the first trigger message, as OnMessage uses it without a check.
    std::shared_ptr<std::vector<std::string>> log;
    // Runs after the message is logged and while the physics step is still sending, which lets a
    // test change the scene in the middle of it.
    std::function<void()> onEnter;

protected:
    bool OnMessage(const std::string& method, const std::any& argument) override {
        // Matches the start of the name only; other messages are left unhandled.
        if (method.rfind("OnTrigger", 0) != 0) return false;
        // any_cast wants the exact type: the sender must pack a shared_ptr<Collider>, and a
        // pointer to a derived collider would throw.
        auto other = std::any_cast<std::shared_ptr<Collider>>(argument);
        // A "?" stands for a collider that is null or no longer has an object, as after the other
        // side was destroyed.
        log->push_back(object()->name() + "." + method + ":" + (other && other->object() ? other->object()->name() : "?"));
        if (method == "OnTriggerEnter" && onEnter) onEnter();
        return true;
    }
};

class PhysicsFixture : public SceneTest::SceneFixture {
protected:
    ObjectPtr Place(const std::string& name, glm::vec3 position, int layer = 0) {
        auto o = SceneObject::Create(name);
        o->transform().setPosition(position);
        o->setLayer(layer);
        return o;
    }
    // Clears the list in place and does not replace it, because the listeners hold pointers to
    // this very vector.
    std::vector<std::string> Take() {
        auto t = *triggers;
        triggers->clear();
        return t;
    }
    void Listen(const ObjectPtr& o) { o->AddComponent<TriggerLog>()->log = triggers; }
    std::shared_ptr<std::vector<std::string>> triggers = std::make_shared<std::vector<std::string>>();
};

}  // namespace

TEST_F(PhysicsFixture, RaycastMeetsEachShapeAtItsSurface) {
    struct Case {
        const char* name;
        std::function<void(const ObjectPtr&)> add;
        Ray ray;
        bool hits;
        float distance;
        glm::vec3 normal;
    };
    // Distances are measured from the ray's origin to the surface: from z = -10 to a sphere of
    // radius 1 at the centre is 9. Sizes are full widths, so ground of size 10 reaches 5 to each
    // side and a ray at x = 6 passes it. In the last case the surface is 99 away, past the limit
    // of 50 used below.
    const Case cases[] = {
        {"sphere", [](const ObjectPtr& o) { o->AddComponent<SphereCollider>()->radius = 1.0f; },
         Ray({0, 0, -10}, {0, 0, 1}), true, 9.0f, {0, 0, -1}},
        {"sphere missed beside", [](const ObjectPtr& o) { o->AddComponent<SphereCollider>()->radius = 1.0f; },
         Ray({1.5f, 0, -10}, {0, 0, 1}), false, 0, {}},
        {"sphere scaled by the object", [](const ObjectPtr& o) {
             // The largest scale axis sets the radius, here 2 in every direction. At x = 1.5 half
             // the chord is sqrt(4 - 2.25), about 1.323, so the hit is at about 8.677. An unscaled
             // sphere would be missed.
             o->transform().setLocalScale({2, 1, 1});
             o->AddComponent<SphereCollider>()->radius = 1.0f;
         }, Ray({1.5f, 0, -10}, {0, 0, 1}), true, 10.0f - std::sqrt(4.0f - 2.25f), {0.75f, 0, -0.6614378f}},
        {"capsule side", [](const ObjectPtr& o) {
             // The height includes both caps: 3 high with radius 0.5 leaves a straight part from y
             // = -1 to 1. The ray at y = 1 still meets the full radius, hence 9.5.
             auto c = o->AddComponent<CapsuleCollider>();
             c->radius = 0.5f;
             c->height = 3.0f;
         }, Ray({0, 1.0f, -10}, {0, 0, 1}), true, 9.5f, {0, 0, -1}},
        {"capsule cap from above", [](const ObjectPtr& o) {
             // The top is at y = 1.5, half the height, so a ray from y = 10 travels 8.5.
             auto c = o->AddComponent<CapsuleCollider>();
             c->radius = 0.5f;
             c->height = 3.0f;
         }, Ray({0, 10, 0}, {0, -1, 0}), true, 8.5f, {0, 1, 0}},
        {"capsule above its top", [](const ObjectPtr& o) {
             auto c = o->AddComponent<CapsuleCollider>();
             c->radius = 0.5f;
             c->height = 3.0f;
         }, Ray({0, 1.6f, -10}, {0, 0, 1}), false, 0, {}},
        {"box face", [](const ObjectPtr& o) { o->AddComponent<BoxCollider>()->size = {2, 2, 2}; },
         Ray({-10, 0.5f, 0.5f}, {1, 0, 0}), true, 9.0f, {-1, 0, 0}},
        {"box turned 45 degrees meets its edge", [](const ObjectPtr& o) {
             // The turned box shows its edge, half a diagonal or sqrt(2) from the centre. Two
             // faces meet there at the same distance; the expected normal is that of the box's own
             // -x face, so the choice between equals matters.
             o->transform().setRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
             o->AddComponent<BoxCollider>()->size = {2, 2, 2};
         }, Ray({-10, 0, 0}, {1, 0, 0}), true, 10.0f - std::sqrt(2.0f), {-0.7071068f, 0, 0.7071068f}},
        {"box offset by its centre", [](const ObjectPtr& o) {
             auto b = o->AddComponent<BoxCollider>();
             b->size = {2, 2, 2};
             // The centre is an offset from the object, so the ray has to be raised to y = 5 to
             // meet the box.
             b->center = {0, 5, 0};
         }, Ray({-10, 5, 0}, {1, 0, 0}), true, 9.0f, {-1, 0, 0}},
        {"ground from above", [](const ObjectPtr& o) { o->AddComponent<GroundCollider>()->size = {10, 10}; },
         Ray({2, 5, 2}, {0, -1, 0}), true, 5.0f, {0, 1, 0}},
        {"ground beyond its edge", [](const ObjectPtr& o) { o->AddComponent<GroundCollider>()->size = {10, 10}; },
         Ray({6, 5, 0}, {0, -1, 0}), false, 0, {}},
        {"mesh triangle", [](const ObjectPtr& o) {
             auto m = o->AddComponent<MeshCollider>();
             // The normal is expected to point up, towards the ray, although the right-handed
             // cross product of these edges, in index order, points down. Code that computes it
             // must keep this sign.
             m->vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}};
             m->triangles = {0, 1, 2};
         }, Ray({0, 3, 0}, {0, -1, 0}), true, 3.0f, {0, 1, 0}},
        {"mesh with a broken face hits the sound one", [](const ObjectPtr& o) {
             auto m = o->AddComponent<MeshCollider>();
             m->vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}};
             // Index 7 lies outside the three vertices. That face has to be skipped without
             // reading past the array, and the valid face after it must still be hit.
             m->triangles = {0, 1, 7, 0, 1, 2};
         }, Ray({0, 3, 0}, {0, -1, 0}), true, 3.0f, {0, 1, 0}},
        {"mesh outside its triangle", [](const ObjectPtr& o) {
             // At z = 0.9 the triangle is only 0.05 wide to each side, so x = 0.9 lies outside it
             // though still within its bounding box.
             auto m = o->AddComponent<MeshCollider>();
             m->vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}};
             m->triangles = {0, 1, 2};
         }, Ray({0.9f, 3, 0.9f}, {0, -1, 0}), false, 0, {}},
        {"beyond the distance", [](const ObjectPtr& o) { o->AddComponent<SphereCollider>()->radius = 1.0f; },
         Ray({0, 0, -100}, {0, 0, 1}), false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = Place(c.name, {0, 0, 0});
        c.add(o);
        RaycastHit hit;
        const bool hits = Physics::Raycast(c.ray, hit, 50.0f);
        EXPECT_EQ(hits, c.hits);
        // The details are compared only when both agree on a hit; after a miss the hit holds
        // nothing to compare.
        if (hits && c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
            EXPECT_NEAR(glm::length(hit.point - c.ray.GetPoint(c.distance)), 0.0f, 1e-3f);
            EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-3f);
            ASSERT_TRUE(hit.collider);
            EXPECT_EQ(hit.collider->object(), o);
        }
        // Every case sits at the origin, so a shape left behind would be hit by the rays of the
        // next one.
        DestroyImmediate(o);
    }
}

TEST_F(PhysicsFixture, MasksTriggersAndInactiveObjectsDecideWhatARaySees) {
    // Objects are made out of distance order on purpose: the expected lists run from nearest to
    // farthest, so they fail if results come in order of creation.
    auto near = Place("near", {0, 0, 5}, 8);
    near->AddComponent<SphereCollider>();
    auto trigger = Place("trigger", {0, 0, 3}, 0);
    trigger->AddComponent<SphereCollider>()->isTrigger = true;
    auto far = Place("far", {0, 0, 10}, 11);
    far->AddComponent<BoxCollider>();
    auto ignored = Place("ignored", {0, 0, 7}, Physics::kIgnoreRaycastLayer);
    ignored->AddComponent<BoxCollider>();
    auto hidden = Place("hidden", {0, 0, 1}, 8);
    hidden->AddComponent<BoxCollider>();
    // At z = 1 this would be the first thing hit, yet it is missing even from the list for every
    // layer: being inactive outweighs the mask.
    hidden->SetActive(false);
    const Ray ray({0, 0, -1}, {0, 0, 1});

    struct Case {
        const char* name;
        int mask;
        bool triggers;
        std::vector<std::string> all;
    };
    // A mask has one bit per layer, so 1 << 11 sees only objects on layer 11. Taking every layer
    // adds "ignored", which at z = 7 sorts between near at 5 and far at 10.
    const Case cases[] = {
        {"default layers", Physics::kDefaultRaycastLayers, true, {"trigger", "near", "far"}},
        {"every layer", Physics::kAllLayers, true, {"trigger", "near", "ignored", "far"}},
        {"one layer", 1 << 11, true, {"far"}},
        {"two layers", (1 << 8) | (1 << 11), true, {"near", "far"}},
        {"triggers left out", Physics::kDefaultRaycastLayers, false, {"near", "far"}},
        {"an empty mask", 0, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Physics::setQueriesHitTriggers(c.triggers);
        std::vector<std::string> names;
        for (const auto& h : Physics::RaycastAll(ray, 100.0f, c.mask)) names.push_back(h.collider->object()->name());
        EXPECT_EQ(names, c.all);
        RaycastHit hit;
        // The single cast must agree with the full list: it hits exactly when the list is not
        // empty, and then returns its first entry.
        EXPECT_EQ(Physics::Raycast(ray, hit, 100.0f, c.mask), !c.all.empty());
        if (!c.all.empty()) {
            EXPECT_EQ(hit.collider->object()->name(), c.all.front());
        }
    }
    Physics::setQueriesHitTriggers(true);
    RaycastHit hit;
    // From z = -1 to the sphere's front at 4.5, given its default radius of 0.5.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 3.0f, 1 << 8)) << "near is 5.5 away";
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -1}, {0, 0, 0}), hit, 100.0f, Physics::kAllLayers)) << "no direction";
}

TEST_F(PhysicsFixture, TriggersEnterStayAndExitOverFixedSteps) {
    auto zone = Place("zone", {0, 0, 0});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    zone->GetComponent<BoxCollider>()->size = {2, 2, 2};
    Listen(zone);
    auto walker = Place("walker", {-3, 0, 0});
    auto capsule = walker->AddComponent<CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 2.0f;
    // One body in the pair is enough; the zone has none.
    walker->AddComponent<Rigidbody>();
    Listen(walker);

    auto& loop = Loop::Instance();
    loop.Step();
    EXPECT_TRUE(Take().empty()) << "apart";
    // The side is now at -1.4 + 0.5 = -0.9, which is 0.1 past the box face at -1.
    walker->transform().setPosition({-1.4f, 0, 0});  // the capsule's side reaches into the box
    loop.Step();
    // The zone hears first because its collider was added first. The same order holds for stay and
    // exit.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone.OnTriggerEnter:walker", "walker.OnTriggerEnter:zone"}));
    loop.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone.OnTriggerStay:walker", "walker.OnTriggerStay:zone"}));
    walker->transform().setPosition({3, 0, 0});
    loop.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone.OnTriggerExit:walker", "walker.OnTriggerExit:zone"}));
    loop.Step();
    EXPECT_TRUE(Take().empty());

    // A frame with no fixed step sends nothing; one with two steps sends twice.
    walker->transform().setPosition({0, 0, 0});
    // The numbers fit a fixed step of 0.02 seconds. Two frames of 0.01 add up to one step, so the
    // enter messages come with the second frame. A frame of 0.04 holds two steps, and two stays
    // for each of two listeners make four.
    loop.setFrameSeconds(0.01);
    loop.Step();
    EXPECT_TRUE(Take().empty());
    loop.Step();
    EXPECT_EQ(Take().size(), 2u);
    loop.setFrameSeconds(0.04);
    loop.Step();
    EXPECT_EQ(Take().size(), 4u);

    // The pair ends when one side goes; the side still there hears of it.
    DestroyImmediate(walker);
    // Destroying sends nothing by itself; the exit comes with the next step, when the walker's
    // name can no longer be had.
    loop.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone.OnTriggerExit:?"}));
}

TEST_F(PhysicsFixture, TriggerPairsNeedABodyATriggerAndLayersThatMeet) {
    struct Case {
        const char* name;
        bool trigger;
        bool body;
        bool ignoreLayers;
        bool reports;
    };
    const Case cases[] = {
        {"trigger and body", true, true, false, true},
        {"no body on either side", true, false, false, false},
        {"two solid colliders", false, true, false, false},
        {"layers kept apart", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The spheres always overlap, 0.5 apart with radii of 0.5 each, so only the trigger, body
        // and layer rules decide whether anything is sent.
        auto a = Place("a", {0, 0, 0}, 10);
        a->AddComponent<SphereCollider>()->isTrigger = c.trigger;
        Listen(a);
        auto b = Place("b", {0.5f, 0, 0}, 11);
        b->AddComponent<SphereCollider>();
        if (c.body) b->AddComponent<Rigidbody>();
        // Set either way in each case, since the setting would otherwise carry over from the one
        // before.
        Physics::IgnoreLayerCollision(10, 11, c.ignoreLayers);
        // Asked with the layers swapped, because the rule holds for a pair in either order.
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(11, 10), c.ignoreLayers);
        // The mask works the other way round from the ignore flag: a set bit means that the two
        // layers do meet.
        EXPECT_EQ((Physics::GetLayerCollisionMask(10) >> 11) & 1, c.ignoreLayers ? 0 : 1);
        Loop::Instance().Step();
        EXPECT_EQ(!Take().empty(), c.reports);
        DestroyImmediate(a);
        DestroyImmediate(b);
        // Lets the physics forget the ended pair, and whatever it still sends is thrown away so
        // the next case starts with an empty list.
        Loop::Instance().Step();
        Take();
    }
}

TEST_F(PhysicsFixture, AHandlerThatDestroysTheOtherSideStopsNothingElse) {
    auto zone = Place("zone", {0, 0, 0});
    zone->AddComponent<SphereCollider>()->isTrigger = true;
    auto log = zone->AddComponent<TriggerLog>();
    log->log = triggers;
    auto first = Place("first", {0.2f, 0, 0});
    first->AddComponent<SphereCollider>();
    first->AddComponent<Rigidbody>();
    auto second = Place("second", {-0.2f, 0, 0});
    second->AddComponent<SphereCollider>();
    second->AddComponent<Rigidbody>();
    Listen(second);
    // The zone enters two pairs, so this runs for each; the check keeps it from destroying the
    // same object twice. The first call removes a collider while the step still has messages to
    // send.
    log->onEnter = [&] { if (IsAlive(first)) DestroyImmediate(first); };
    Loop::Instance().Step();
    auto got = Take();
    // The step must carry on to the second pair after losing an object in the first. Only this
    // message is required, leaving open what else is sent around the destroyed one.
    EXPECT_NE(std::find(got.begin(), got.end(), "second.OnTriggerEnter:zone"), got.end());
    EXPECT_TRUE(first->destroyed());
}

TEST_F(PhysicsFixture, TriggerPairsInACrowdAreThoseATestOfEveryPairFinds) {
    // Colliders strewn over a line and a patch, with a wide zone over all of them, a pair on
    // one spot, a thin box standing on another's edge, and one placed at no number at all.
    std::vector<std::shared_ptr<Collider>> colliders;
    unsigned seed = 3;
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same crowd on each
    // run, so a failure can be repeated and named pairs such as wide and c2 can be relied on.
    // Results lie from 0 up to but not including the range.
    auto next = [&](float range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) % 10000) / 10000.0f * range;
    };
    for (int i = 0; i < 120; ++i) {
        const bool line = i % 2 == 0;
        auto o = Place("c" + std::to_string(i), {next(line ? 60.0f : 6.0f), 0, line ? 0.0f : next(6.0f)}, i % 3 == 0 ? 11 : 10);
        std::shared_ptr<Collider> c;
        if (i % 4 == 1) {
            auto box = o->AddComponent<BoxCollider>();
            box->size = {next(2.0f) + 0.1f, 1, next(2.0f) + 0.1f};
            c = box;
        } else {
            auto sphere = o->AddComponent<SphereCollider>();
            sphere->radius = next(0.8f) + 0.05f;
            c = sphere;
        }
        // The divisors differ so that the traits mix: c10, for one, is solid and has no body,
        // while c2 is a trigger with a body.
        c->isTrigger = i % 3 != 1;
        if (i % 5 != 0) o->AddComponent<Rigidbody>();
        Listen(o);
        colliders.push_back(c);
    }
    auto wide = Place("wide", {30, 0, 0});
    auto wideBox = wide->AddComponent<BoxCollider>();
    wideBox->isTrigger = true;
    // Reaches from x = -5 to 65, so it overlaps colliders from one end of the line to the other.
    // It has no body and meets only those that do. Its layer is neither 10 nor 11, so the rule set
    // below leaves it alone.
    wideBox->size = {70, 1, 10};
    Listen(wide);
    colliders.push_back(wideBox);
    for (const char* name : {"twinA", "twinB"}) {
        auto o = Place(name, {12, 0, 3});
        colliders.push_back(o->AddComponent<SphereCollider>());
        colliders.back()->isTrigger = true;
        o->AddComponent<Rigidbody>();
        Listen(o);
    }
    // The box's side is at 12.99 - 0.5 = 12.49 and the spheres end at 12.5, an overlap of only
    // 0.01.
    auto edge = Place("edge", {12.99f, 0, 3});  // its side reaches just into the twins' spheres
    auto edgeBox = edge->AddComponent<BoxCollider>();
    edgeBox->size = {1.0f, 1, 1};
    edge->AddComponent<Rigidbody>();
    Listen(edge);
    colliders.push_back(edgeBox);
    auto lost = Place("lost", {std::numeric_limits<float>::quiet_NaN(), 0, 0});
    colliders.push_back(lost->AddComponent<SphereCollider>());
    colliders.back()->isTrigger = true;
    Listen(lost);
    // Cuts every third collider of the crowd, those on layer 11, off from the rest of it.
    Physics::IgnoreLayerCollision(10, 11, true);

    // Every pair in registration order, each side hearing of the other.
    std::vector<std::string> expected;
    // Tries all pairs with no shortcut, as the measure for whatever the physics step does to avoid
    // that. The order counts as well, because the two lists are compared entry by entry.
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            const auto& x = colliders[i];
            const auto& y = colliders[j];
            if (!x->isTrigger && !y->isTrigger) continue;
            if (!x->attachedRigidbody() && !y->attachedRigidbody()) continue;
            if (Physics::GetIgnoreLayerCollision(x->object()->layer(), y->object()->layer())) continue;
            const Bounds bx = x->bounds(), by = y->bounds();
            // The bounds get a little slack so that rounding does not drop a touching pair before
            // the exact shape test below decides.
            const glm::vec3 gap = glm::abs(bx.center - by.center) - (bx.extents + by.extents + glm::vec3(1e-5f));
            // Written as a negated "inside" test because comparisons with NaN are false: the lost
            // collider's gap fails it and is skipped. Testing for gap > 0 would let it through.
            if (!(gap.x <= 0 && gap.y <= 0 && gap.z <= 0)) continue;
            if (!ShapeMath::Overlap(x->WorldShape(), y->WorldShape())) continue;
            expected.push_back(x->object()->name() + ".OnTriggerEnter:" + y->object()->name());
            expected.push_back(y->object()->name() + ".OnTriggerEnter:" + x->object()->name());
        }
    // No pair existed before this first step, so enter messages are the only kind it can send.
    Loop::Instance().Step();
    const auto got = Take();
    EXPECT_EQ(got, expected);
    // Two empty lists would be equal too, so this makes sure the comparison had something to
    // compare.
    EXPECT_GT(expected.size(), 20u) << "the crowd has overlaps to find";
    for (const char* pair : {"twinA.OnTriggerEnter:twinB", "twinA.OnTriggerEnter:edge", "wide.OnTriggerEnter:c2"})
        EXPECT_NE(std::find(got.begin(), got.end(), pair), got.end()) << pair;
    // Searches the whole line, so the lost collider may appear neither as the listener nor as the
    // other side.
    for (const auto& line : got) EXPECT_EQ(line.find("lost"), std::string::npos) << line;
}
