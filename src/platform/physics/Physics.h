#pragma once

#include <limits>
#include <vector>

#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

// Ray queries and the layer collision matrix of the running frame loop.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Whether rays hit trigger colliders (they do unless turned off).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);

    // The nearest hit within `maxDistance` on the layers of `layerMask`.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers) {
        return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
    }
    // Every hit within `maxDistance`, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers that meet `layer`, as a mask.
    static int GetLayerCollisionMask(int layer);
};

}  // namespace Platform
