#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Quillmere::Core {

// Pinch-to-zoom for a grid of cells: two fingers scale the cells and their wrapper, and a
// released pinch outside the limited range glides back towards it.
class PinchScalingManager : public Platform::Cloneable<PinchScalingManager> {
public:
    struct RangeClass {
        float min = 0.0f;
        float max = 0.0f;
    };

    Platform::Ref<Platform::GridLayoutGroup> content;
    Platform::Ref<Platform::SceneObject> wrapper;
    float scale = 1.0f;
    RangeClass RangeScale;
    RangeClass RangeLimitedScale;
    float TweenSecond = 0.0f;
    bool isPinch = false;
    glm::vec3 center{0.0f};
    glm::vec2 defauldCellSize{0.0f};
    float max_distance = 0.0f;

protected:
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(content);
        map.Remap(wrapper);
    }
    void Start() override;
    void Update() override;

private:
    void ApplyScale();
    Platform::Routine Settle();

    Platform::Ref<Platform::RectTransform> contentRect;
};

}  // namespace Quillmere::Core
