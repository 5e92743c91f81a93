#pragma once

#include "platform/input/Gesture.h"

namespace Platform {

// One finger down and up again without moving more than `distanceLimit` pixels and within
// `timeLimit` seconds of real time; a second finger, a cancel or a long move fails it.
class TapGesture : public Cloneable<TapGesture, Gesture> {
public:
    float distanceLimit = 30.0f;
    float timeLimit = std::numeric_limits<float>::infinity();

    UiEvent<const glm::vec2&> tapped;  // the screen point

protected:
    void OnTouches(const std::vector<Touch>& mine, bool anyBegan, bool anyEnded, bool anyCancelled) override;

private:
    glm::vec2 _start{0.0f};
    double _startTime = 0.0;
    int _finger = -1;
    bool _failed = false;
};

}  // namespace Platform
