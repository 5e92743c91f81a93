#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/loop/Loop.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

class Collider;
struct Ray;

// The colliders that are live in the frame loop, the layer matrix, and the trigger
// overlaps carried from one fixed step to the next. One per frame loop.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    bool queriesHitTriggers = true;

    uint64_t Add(const std::shared_ptr<Collider>& collider);
    void Remove(const Collider& collider);

    // Every hit within `maxDistance` on the layers of `mask`, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int mask, bool hitTriggers) const;

    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    int CollisionMask(int layer) const;

    // Finds the trigger overlaps of this step and sends "OnTriggerEnter", "OnTriggerStay"
    // and "OnTriggerExit" (with the other collider) to both sides. Runs every fixed step.
    void StepTriggers();

private:
    struct Entry {
        uint64_t id;
        std::weak_ptr<Collider> collider;
    };
    struct Pair {
        std::weak_ptr<Collider> a, b;
    };
    std::vector<std::shared_ptr<Collider>> LiveColliders() const;
    static void Deliver(const std::shared_ptr<Collider>& to, const char* method, const std::shared_ptr<Collider>& other);

    uint64_t _nextId = 1;
    std::vector<Entry> _colliders;
    std::array<uint32_t, 32> _matrix;  // bit b of row a: layers a and b meet
    std::map<std::pair<uint64_t, uint64_t>, Pair> _overlaps;
    HookHandle _hook;
};

}  // namespace Platform
