/*
 * Turns the movement of one or more fingers into per-frame steps of translation, rotation and
 * scale. OnTouches reduces the live fingers to a centre, angle and spread through Measure,
 * compares these with the previous frame's and raises the difference once the gesture has begun.
 */
#include "platform/input/TransformGesture.h"

#include <cmath>

namespace Platform {

// `live` must not be empty, as its size is the divisor. The centre averages all its touches, but
// angle and spread use the first two: (0,0) and (0,100) give centre (0,50), 90 degrees and spread
// 100.
void TransformGesture::Measure(const std::vector<Touch>& live, glm::vec2& centre, float& angle, float& spread) const {
    centre = glm::vec2(0.0f);
    for (const auto& t : live) centre += t.position;
    centre /= static_cast<float>(live.size());
    angle = 0.0f;
    spread = 0.0f;
    if (live.size() >= 2) {
        const glm::vec2 d = live[1].position - live[0].position;
        angle = glm::degrees(std::atan2(d.y, d.x));
        spread = glm::length(d);
    }
}

void TransformGesture::OnTouches(const std::vector<Touch>& mine, bool anyBegan, bool anyEnded, bool anyCancelled) {
    auto self = shared_from_this();  // listeners may destroy the gesture
    const bool running = state() == GestureState::Began || state() == GestureState::Changed;
    if (anyCancelled) {
        if (running || state() == GestureState::Possible) {
            SetState(GestureState::Cancelled);
            cancelled.Invoke();
        }
        // A zero count makes the next touches set fresh measures instead of stepping from old
        // ones.
        _count = 0;
        return;
    }
    std::vector<Touch> live;
    for (const auto& t : mine)
        if (t.phase != TouchPhase::Ended && static_cast<int>(live.size()) < maxPointers) live.push_back(t);
    if (live.empty()) {
        _count = 0;
        if (running) {
            SetState(GestureState::Ended);
            transformCompleted.Invoke();
        } else if (state() == GestureState::Possible) {
            SetState(GestureState::Idle);
        }
        if (state() == GestureState::Ended || state() == GestureState::Cancelled) SetState(GestureState::Idle);
        return;
    }
    glm::vec2 centre;
    float angle, spread;
    Measure(live, centre, angle, spread);
    if (state() == GestureState::Idle || state() == GestureState::Ended || state() == GestureState::Cancelled ||
        state() == GestureState::Failed) {
        SetState(GestureState::Possible);
        _origin = centre;
    }
    // A finger added or lifted starts the measures again, so the step does not jump.
    if (static_cast<int>(live.size()) != _count) {
        _count = static_cast<int>(live.size());
        _centre = centre;
        _angle = angle;
        _spread = spread;
        return;
    }
    TransformStep step;
    step.activePointers = _count;
    step.screenPosition = centre;
    step.deltaPosition = centre - _centre;
    if (_count >= 2) {
        float turn = angle - _angle;
        // The angle jumps at 180 degrees: from 170 to -170 the difference is -340, which becomes a
        // turn of 20.
        if (turn > 180.0f) turn -= 360.0f;
        if (turn <= -180.0f) turn += 360.0f;
        step.deltaRotation = turn;
        step.deltaScale = _spread > 0.0f ? spread / _spread : 1.0f;
    }
    _centre = centre;
    _angle = angle;
    _spread = spread;
    if (state() == GestureState::Possible) {
        // Distance is taken from _origin, not the last frame, so a slow drag also reaches the
        // threshold. Any turn or scaling starts the gesture at once.
        const bool moved = glm::length(centre - _origin) >= screenTransformThreshold || std::abs(step.deltaRotation) > 0.0f ||
                           std::abs(step.deltaScale - 1.0f) > 0.0f;
        if (!moved) return;
        SetState(GestureState::Began);
        transformStarted.Invoke();
        if (destroyed()) return;
    } else {
        SetState(GestureState::Changed);
    }
    _screenPosition = centre;
    _last = step;
    transformed.Invoke(step);
}

}  // namespace Platform
