/*
 * Averages target positions by weight and moves the group's object there; Radius measures from
 * that same centre, so both skip the same targets.
 */
#include "platform/camera/TargetGroup.h"

#include <algorithm>

namespace Platform {

bool TargetGroup::IsEmpty() const { return !Centre().has_value(); }

std::optional<glm::vec3> TargetGroup::Centre() const {
    glm::vec3 sum(0.0f);
    float weight = 0.0f;
    for (const auto& t : targets) {
        auto o = t.target.get();
        if (!o || !(t.weight > 0.0f)) continue;
        sum += o->transform().position() * t.weight;
        weight += t.weight;
    }
    if (weight <= 0.0f) return std::nullopt;
    // Weights 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3.
    return sum / weight;
}

float TargetGroup::Radius() const {
    auto c = Centre();
    if (!c) return 0.0f;
    float r = 0.0f;
    for (const auto& t : targets) {
        auto o = t.target.get();
        if (!o || !(t.weight > 0.0f)) continue;
        // Weight shifts the centre but does not scale a target's reach.
        r = std::max(r, glm::length(o->transform().position() - *c) + t.radius);
    }
    return r;
}

void TargetGroup::DoUpdate() {
    auto o = object();
    if (!o) return;
    if (auto c = Centre()) o->transform().setPosition(*c);
}

}  // namespace Platform
