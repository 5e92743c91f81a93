#pragma once

#include <optional>

#include "platform/camera/DollyPath.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"

namespace Platform {

// Puts the virtual camera on its object at `pathPosition` along a dolly path.
class TrackedDolly : public Cloneable<TrackedDolly> {
public:
    Ref<DollyPath> path;
    float pathPosition = 0.0f;
    glm::vec3 pathOffset{0.0f};

protected:
    void OnCloned(const CloneMap& map) override { map.Remap(path); }

public:
    // Nothing without a path.
    std::optional<glm::vec3> Position() const {
        auto p = path.get();
        if (!p) return std::nullopt;
        return p->EvaluatePosition(pathPosition) + pathOffset;
    }
};

}  // namespace Platform
