/*
 * Sources add timed impulses to a per-loop manager, which sums those still running into one offset
 * on request. Start and age both come from the loop's time.
 */
#include "platform/camera/ImpulseSource.h"

#include <cmath>
#include <numbers>

#include "platform/loop/Loop.h"
#include "platform/scene/PerLoop.h"

namespace Platform {

void ImpulseSource::GenerateImpulse(const glm::vec3& velocity) {
    if (!isActiveAndEnabled()) return;
    ImpulseManager::Instance().Add(velocity * amplitudeGain, frequency, duration);
}

ImpulseManager& ImpulseManager::Instance() { return PerLoop<ImpulseManager>::Get(); }

void ImpulseManager::Add(const glm::vec3& velocity, float frequency, float duration) {
    // Written as a negation so that NaN is refused too; Offset divides by the duration.
    if (!(duration > 0.0f)) return;
    _impulses.push_back({velocity, frequency, duration, Loop::Instance().time()});
}

glm::vec3 ImpulseManager::Offset() {
    const double now = Loop::Instance().time();
    std::erase_if(_impulses, [&](const Impulse& i) { return now - i.start >= i.duration; });
    glm::vec3 sum(0.0f);
    for (const auto& i : _impulses) {
        const float t = static_cast<float>(now - i.start);
        const float fade = 1.0f - t / i.duration;
        // With frequency 10 and duration 0.2, at t = 0.1 the fade is 0.5 and the cosine 1: half
        // the velocity.
        sum += i.velocity * fade * std::cos(2.0f * std::numbers::pi_v<float> * i.frequency * t);
    }
    return sum;
}

}  // namespace Platform
