/*
 * Keeps the registered colliders of a frame loop, answers rays against them and reports trigger
 * overlaps on each fixed step. Both rays and steps begin with LiveColliders, which turns the weak
 * entries into strong references while the work lasts. Rays are filtered by the caller's mask,
 * while steps use the symmetric layer matrix. StepTriggers sweeps for touching pairs, compares
 * them with `_overlaps` from the step before to tell entered, stayed and exited apart, stores the
 * new set, and then sends the messages through Deliver.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/async/UnhandledError.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/PerLoop.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {
// After the components' own fixed updates, which move the bodies.
constexpr int kTriggerOrder = 100;

// The small margin counts boxes that miss each other only by rounding as touching, which leaves
// the decision to the shape test. A NaN in either box fails the comparisons.
bool BoundsTouch(const Bounds& a, const Bounds& b) {
    const glm::vec3 d = glm::abs(a.center - b.center);
    const glm::vec3 r = a.extents + b.extents + glm::vec3(1e-5f);
    return d.x <= r.x && d.y <= r.y && d.z <= r.z;
}

// Layers index 32 rows and shift 32-bit words, so anything outside 0 to 31 must be stopped before
// either.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

PhysicsWorld& PhysicsWorld::Instance() { return PerLoop<PhysicsWorld>::Get(); }

PhysicsWorld::PhysicsWorld() {
    // Every layer meets every layer until SetLayersCollide clears a pair.
    _matrix.fill(0xFFFFFFFFu);
    _hook = Loop::Instance().AddHook(Phase::FixedUpdate, [this] { StepTriggers(); }, kTriggerOrder);
}

uint64_t PhysicsWorld::Add(const std::shared_ptr<Collider>& collider) {
    const uint64_t id = _nextId++;
    // Adding a collider again replaces its entry, so it moves to the end under a new id and is
    // never listed twice; dead entries go in the same pass.
    std::erase_if(_colliders, [&](const Entry& e) { return e.collider.expired() || e.collider.lock() == collider; });
    _colliders.push_back({id, collider});
    return id;
}

void PhysicsWorld::Remove(const Collider& collider) {
    std::erase_if(_colliders, [&](const Entry& e) {
        auto c = e.collider.lock();
        return !c || c.get() == &collider;
    });
}

std::vector<std::shared_ptr<Collider>> PhysicsWorld::LiveColliders() const {
    std::vector<std::shared_ptr<Collider>> live;
    live.reserve(_colliders.size());
    for (const auto& e : _colliders)
        if (auto c = e.collider.lock(); c && c->isActiveAndEnabled()) live.push_back(std::move(c));
    return live;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int mask, bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    for (const auto& c : LiveColliders()) {
        if (c->isTrigger && !hitTriggers) continue;
        auto o = c->object();
        if (!o || !ValidLayer(o->layer()) || !(static_cast<uint32_t>(mask) & (1u << o->layer()))) continue;
        RaycastHit hit;
        if (c->Raycast(ray, hit, maxDistance)) hits.push_back(std::move(hit));
    }
    // Stable, so hits at equal distance stay in registration order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (_matrix[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    // Each pair is held twice to keep the matrix symmetric: for layers 3 and 5, bit 5 of row 3 and
    // bit 3 of row 5 change together, so LayersCollide may read either row.
    auto set = [&](int row, int bit) {
        auto& r = _matrix[static_cast<size_t>(row)];
        r = collide ? (r | (1u << bit)) : (r & ~(1u << bit));
    };
    set(a, b);
    set(b, a);
}

int PhysicsWorld::CollisionMask(int layer) const {
    return ValidLayer(layer) ? static_cast<int>(_matrix[static_cast<size_t>(layer)]) : 0;
}

void PhysicsWorld::Deliver(const std::shared_ptr<Collider>& to, const char* method, const std::shared_ptr<Collider>& other) {
    auto o = to->object();
    if (!o) return;
    UnhandledError::Call([&] {
        o->SendMessage(method, std::any(other));
        // A body above the collider hears of its colliders' overlaps too.
        if (auto body = to->attachedRigidbody()) {
            auto bodyObject = body->object();
            if (bodyObject && bodyObject != o) bodyObject->SendMessage(method, std::any(other));
        }
    });
}

void PhysicsWorld::StepTriggers() {
    const auto live = LiveColliders();
    struct Item {
        std::shared_ptr<Collider> collider;
        Shape shape;
        Bounds bounds;
        int layer;
        Rigidbody* body;
    };
    std::vector<Item> items;
    items.reserve(live.size());
    for (const auto& c : live) {
        auto* o = c->LiveObject();
        if (!o) continue;
        Shape s = c->WorldShape();
        auto body = c->attachedRigidbody();
        // A destroyed body counts as none, so a pair left without another body fails the test
        // below and exits.
        items.push_back({c, s, s.bounds(), o->layer(), body && !body->destroyed() ? body.get() : nullptr});
    }
    // Broad phase: sort and sweep along x. A pair needs a trigger, so each trigger sweeps
    // over every collider after it and each other collider over the triggers after it.
    // A box without a number for its x span touches nothing (its comparisons all fail).
    auto minX = [&](size_t i) { return items[i].bounds.center.x - items[i].bounds.extents.x; };
    auto maxX = [&](size_t i) { return items[i].bounds.center.x + items[i].bounds.extents.x; };
    // Ties on x fall back to the index, so no two items are equal; upper_bound then splits the
    // triggers exactly at `i`, and each pair is tested once.
    auto before = [&](size_t i, size_t j) { return minX(i) < minX(j) || (minX(i) == minX(j) && i < j); };
    std::vector<size_t> all, triggers;
    all.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (!std::isnan(minX(i)) && !std::isnan(maxX(i))) {
            all.push_back(i);
            if (items[i].collider->isTrigger) triggers.push_back(i);
        }
    std::sort(all.begin(), all.end(), before);
    std::sort(triggers.begin(), triggers.end(), before);
    std::vector<std::pair<size_t, size_t>> touching;
    auto test = [&](size_t i, size_t j) {
        const Item& x = items[i];
        const Item& y = items[j];
        // Two colliders without a body never report, even when one is a trigger.
        if (!x.body && !y.body) return;
        if (x.body && x.body == y.body) return;  // parts of one body
        if (!LayersCollide(x.layer, y.layer)) return;
        if (!BoundsTouch(x.bounds, y.bounds) || !ShapeMath::Overlap(x.shape, y.shape)) return;
        touching.emplace_back(std::min(i, j), std::max(i, j));
    };
    // A margin over the exact test's own, so rounding never drops a touching pair.
    auto reachOf = [&](size_t i) { return maxX(i) + 1e-3f + 1e-6f * std::abs(maxX(i)); };
    for (size_t k = 0; k < all.size(); ++k) {
        const size_t i = all[k];
        // With a right edge at 1000 the margin is 0.001 + 0.001, so the sweep runs to about
        // 1000.002; `test` then throws out the extra candidates.
        const float reach = reachOf(i);
        if (items[i].collider->isTrigger) {
            for (size_t m = k + 1; m < all.size() && minX(all[m]) <= reach; ++m) test(i, all[m]);
        } else {
            auto from = std::upper_bound(triggers.begin(), triggers.end(), i, before);
            for (auto t = from; t != triggers.end() && minX(*t) <= reach; ++t) test(i, *t);
        }
    }
    // Reported in the colliders' registration order, as a test of every pair would find them.
    std::sort(touching.begin(), touching.end());
    std::map<std::pair<uint64_t, uint64_t>, Pair> now;
    std::vector<std::pair<std::shared_ptr<Collider>, std::shared_ptr<Collider>>> entered, stayed;
    for (const auto& [i, j] : touching) {
        const Item& x = items[i];
        const Item& y = items[j];
        const uint64_t ix = x.collider->registrationId(), iy = y.collider->registrationId();
        // The smaller id comes first, so a pair has the same key in every step whatever the item
        // order.
        const std::pair<uint64_t, uint64_t> key{std::min(ix, iy), std::max(ix, iy)};
        const bool a = ix < iy;
        now[key] = Pair{a ? x.collider : y.collider, a ? y.collider : x.collider};
        (_overlaps.count(key) ? stayed : entered).emplace_back(now[key].a.lock(), now[key].b.lock());
    }
    // A pair also ends when a side is disabled or gone, as LiveColliders no longer lists it.
    std::vector<std::pair<std::shared_ptr<Collider>, std::shared_ptr<Collider>>> exited;
    for (const auto& [key, pair] : _overlaps)
        if (!now.count(key)) exited.emplace_back(pair.a.lock(), pair.b.lock());
    // Replaced before any message goes out, so handlers run against this step's overlaps.
    _overlaps = std::move(now);

    // A handler may destroy either side: each delivery checks its receiver is still there.
    auto send = [](const auto& list, const char* method) {
        // A side that no longer exists is null here; the other still gets its exit, with a null
        // collider as argument.
        for (const auto& [a, b] : list) {
            if (a && !a->destroyed()) Deliver(a, method, b);
            if (b && !b->destroyed()) Deliver(b, method, a);
        }
    };
    send(exited, "OnTriggerExit");
    send(entered, "OnTriggerEnter");
    send(stayed, "OnTriggerStay");
}

}  // namespace Platform
