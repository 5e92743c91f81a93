#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// A fixed number of slots of weighted targets; its object stands at their weighted centre
// (moved each late update), for a rig to follow or look at. Empty slots and targets of
// weight 0 or less count for nothing.
class TargetGroup : public Cloneable<TargetGroup> {
public:
    struct Target {
        Ref<SceneObject> target;
        float weight = 1.0f;
        float radius = 0.0f;
    };
    std::vector<Target> targets;

    explicit TargetGroup(size_t slots = 0) : targets(slots) {}
    bool IsEmpty() const;
    // Null when empty: the group then stays where it is.
    std::optional<glm::vec3> Centre() const;
    // The smallest sphere about the centre that holds every target with its radius.
    float Radius() const;
    void DoUpdate();

protected:
    void LateUpdate() override { DoUpdate(); }
    void OnCloned(const CloneMap& map) override {
        for (auto& t : targets) map.Remap(t.target);
    }
};

}  // namespace Platform
