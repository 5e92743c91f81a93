#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Platform {

enum class NavMeshPathStatus {
    PathComplete,  // ends at the target (or its nearest point on the surface)
    PathPartial,   // the target cannot be reached; ends at the reachable point nearest it
    PathInvalid,
};

// A path's turning points from start to end.
class NavMeshPath {
public:
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    float length() const {
        float total = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) total += glm::length(corners[i] - corners[i - 1]);
        return total;
    }
};

// The nearest point on the surface, as SamplePosition finds it.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

}  // namespace Platform
