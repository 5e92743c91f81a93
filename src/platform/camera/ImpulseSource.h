#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {

// Sends a shake to every camera brain: a signal along the given velocity, scaled by
// `amplitudeGain`, oscillating at `frequency` and fading out linearly over `duration`
// seconds of scaled time.
class ImpulseSource : public Cloneable<ImpulseSource> {
public:
    float amplitudeGain = 1.0f;
    float frequency = 10.0f;
    float duration = 0.2f;
    glm::vec3 defaultVelocity{0.0f, -1.0f, 0.0f};

    void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
    void GenerateImpulse(const glm::vec3& velocity);
};

// The impulses under way, summed into one camera offset.
class ImpulseManager {
public:
    static ImpulseManager& Instance();
    void Add(const glm::vec3& velocity, float frequency, float duration);
    // The summed offset at the loop's current scaled time; finished impulses are dropped.
    glm::vec3 Offset();
    bool active() const { return !_impulses.empty(); }
    void Clear() { _impulses.clear(); }

private:
    struct Impulse {
        glm::vec3 velocity;
        float frequency;
        float duration;
        double start;
    };
    std::vector<Impulse> _impulses;
};

}  // namespace Platform
