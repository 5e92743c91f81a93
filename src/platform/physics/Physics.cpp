/*
 * Passes ray queries and layer settings on to the PhysicsWorld of the current frame loop and keeps
 * no state itself; rays are filtered by their mask and the trigger flag, never by the layer
 * collision matrix.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace Platform {

bool Physics::queriesHitTriggers() { return PhysicsWorld::Instance().queriesHitTriggers; }
void Physics::setQueriesHitTriggers(bool hit) { PhysicsWorld::Instance().queriesHitTriggers = hit; }

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // Gathers and sorts every hit before taking the first, and leaves `hit` untouched on a miss.
    auto hits = PhysicsWorld::Instance().RaycastAll(ray, maxDistance, layerMask, queriesHitTriggers());
    if (hits.empty()) return false;
    hit = std::move(hits.front());
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return PhysicsWorld::Instance().RaycastAll(ray, maxDistance, layerMask, queriesHitTriggers());
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Instance().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Instance().LayersCollide(layer1, layer2);
}

int Physics::GetLayerCollisionMask(int layer) { return PhysicsWorld::Instance().CollisionMask(layer); }

}  // namespace Platform
