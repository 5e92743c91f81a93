#pragma once

#include "platform/input/Gesture.h"

namespace Platform {

// What a transform step moved: the centre of the touches in pixels, the turn of a
// two-finger pair in degrees, and the ratio of their spread.
struct TransformStep {
    glm::vec2 deltaPosition{0.0f};
    float deltaRotation = 0.0f;
    float deltaScale = 1.0f;
    int activePointers = 0;
    glm::vec2 screenPosition{0.0f};
};

// One or two fingers moving: starts once they have moved `screenTransformThreshold`
// pixels, then reports each frame's movement until the fingers lift (completed) or
// the touch is cancelled.
class TransformGesture : public Cloneable<TransformGesture, Gesture> {
public:
    float screenTransformThreshold = 10.0f;
    int maxPointers = 2;

    UiEvent<> transformStarted;
    UiEvent<const TransformStep&> transformed;
    UiEvent<> transformCompleted;
    UiEvent<> cancelled;

    const TransformStep& lastStep() const { return _last; }
    int activePointers() const { return _count; }

protected:
    void OnTouches(const std::vector<Touch>& mine, bool anyBegan, bool anyEnded, bool anyCancelled) override;

private:
    void Measure(const std::vector<Touch>& live, glm::vec2& centre, float& angle, float& spread) const;

    TransformStep _last;
    int _count = 0;
    glm::vec2 _centre{0.0f}, _origin{0.0f};
    float _angle = 0.0f, _spread = 0.0f;
};

}  // namespace Platform
